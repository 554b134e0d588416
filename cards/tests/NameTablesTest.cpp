/*
 * Checks the object names that the themes give out. One test walks card numbers 1 to objects() in
 * each theme and expects a name in both languages, with null just outside that range. The other
 * holds six corrected spellings to their cards and searches the names of all themes for the old
 * ones.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "cards/Theme.h"

namespace zuka {
namespace {

TEST(NameTablesTest, EveryObjectOfEveryThemeHasANameInEachLanguage) {
  for (const Theme& t : themes()) {
    for (int n = 1; n <= t.objects(); ++n) {
      const ObjectName* name = t.objectName(n);
      // The assertion ends the test on a null name, because the next line dereferences it.
      ASSERT_NE(name, nullptr) << t.number << "/" << n;
      EXPECT_FALSE(name->polish.empty() || name->english.empty()) << t.number << "/" << n;
    }
    EXPECT_EQ(t.objectName(0), nullptr);
    EXPECT_EQ(t.objectName(t.objects() + 1), nullptr);
  }
  // The nature catalogue's last object lies past its table.
  EXPECT_EQ(themes()[0].objects(), 25);
  EXPECT_EQ(themes()[0].objectName(25)->english, "frog");
}

// Names a child reads and hears are spelled right; the misspellings they replaced
// appear nowhere.
TEST(NameTablesTest, MendedNamesStandAtTheirCards) {
  struct Mend {
    // theme is an index from 0 but card counts from 1, so {2, 19} is the nineteenth object of the
    // third theme.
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
    const ObjectName& n = *themes()[m.theme].objectName(m.card);
    EXPECT_EQ(m.polish ? n.polish : n.english, m.mended) << m.theme << "/" << m.card;
    for (const Theme& t : themes())
      for (const ObjectName& any : t.names) {
        EXPECT_NE(any.polish, m.misspelled);
        EXPECT_NE(any.english, m.misspelled);
      }
  }
}

}  // namespace
}  // namespace zuka
