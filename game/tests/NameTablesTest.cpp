#include <gtest/gtest.h>

#include "game/NameTables.h"

namespace zuka {
namespace {

TEST(NameTablesTest, EveryThemeHasItsEntries) {
  const std::size_t sizes[] = {24, 24, 25, 18, 25};
  for (int theme = 0; theme < 5; ++theme) EXPECT_EQ(nameTable(theme).size(), sizes[theme]) << theme;
  EXPECT_TRUE(nameTable(5).empty());
  EXPECT_EQ(nameTable(2)[18].english, "sassuage");
  EXPECT_EQ(nameTable(2)[24].english, "coffe");
  EXPECT_EQ(nameTable(1)[21].polish, "znak równośći");
  EXPECT_EQ(nameTable(3)[0].english, "philips screwdriver");
}

}  // namespace
}  // namespace zuka
