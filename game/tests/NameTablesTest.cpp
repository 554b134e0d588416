/*
 * Checks the object names of five themes, in both languages, against fixed expectations. One test
 * pins how many entries each table holds; the other looks up six corrected names by theme and
 * card, then searches the five tables for the old spelling.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "game/NameTables.h"

namespace zuka {
namespace {

TEST(NameTablesTest, EveryThemeHasItsEntries) {
  const std::size_t sizes[] = {24, 24, 25, 18, 25};
  for (int theme = 0; theme < 5; ++theme) EXPECT_EQ(nameTable(theme).size(), sizes[theme]) << theme;
  // The index just past the last theme gives an empty table.
  EXPECT_TRUE(nameTable(5).empty());
}

// Names a child reads and hears are spelled right; the misspellings they replaced
// appear nowhere.
TEST(NameTablesTest, MendedNamesStandAtTheirCards) {
  struct Mend {
    int theme;
    int card;
    bool polish;
    std::string_view misspelled, mended;
  };
  const Mend mends[] = {
      {0, 10, true, "gąsiennica", "gąsienica"},
      {1, 22, true, "znak równośći", "znak równości"},
      {2, 19, false, "sassuage", "sausage"},
      {2, 25, false, "coffe", "coffee"},
      {3, 1, false, "philips screwdriver", "Phillips screwdriver"},
      {4, 20, false, "Argentine", "Argentina"},
  };
  for (const Mend& m : mends) {
    // Cards count from 1 and the table from 0, so card 25 of theme 2 is index 24, the last of its
    // 25 entries. A card number must stay within its theme's size.
    const ObjectName& n = nameTable(m.theme)[static_cast<std::size_t>(m.card) - 1];
    EXPECT_EQ(m.polish ? n.polish : n.english, m.mended) << m.theme << "/" << m.card;
    for (int theme = 0; theme < 5; ++theme)
      for (const ObjectName& any : nameTable(theme)) {
        // Both languages are searched whichever one was mended. Whole names are compared, so
        // "coffee" does not count as "coffe".
        EXPECT_NE(any.polish, m.misspelled);
        EXPECT_NE(any.english, m.misspelled);
      }
  }
}

}  // namespace
}  // namespace zuka
