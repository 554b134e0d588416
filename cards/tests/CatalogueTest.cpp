// The five catalogues and the theme table.
#include <gtest/gtest.h>

#include "cards/Catalogue.h"
#include "cards/Theme.h"

namespace zuka {
namespace {

// Holds each theme's catalogue to its length, order, picture names and numbers, and the theme
// table to its texts. The expected values are written out here, not read from the table, so a
// changed row fails a test. Theme numbers with no row must lead to flags in both the catalogue and
// the table lookup.
TEST(CatalogueTest, EveryObjectIsTwoConsecutiveCards) {
  struct Case {
    int theme;
    const char* prefix;
    int objects;
  };
  const Case cases[] = {{0, "nature", 25}, {1, "numbers", 24}, {2, "food", 25}, {3, "mechanics", 18}};
  for (const Case& c : cases) {
    const CardList cards = catalogueForTheme(c.theme);
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(2 * c.objects)) << c.prefix;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // Cards 0 and 1 are object 1, cards 48 and 49 object 25.
      const int n = static_cast<int>(i / 2) + 1;
      // Leaving out the other fields gives showed 0 and null sprites, so equality also demands an
      // undealt record.
      EXPECT_EQ(cards[i], (cardTab_struct{std::string(c.prefix) + std::to_string(n) + ".png", n})) << i;
    }
  }
}

TEST(CatalogueTest, FlagsRepeatTheirFirstHalfNumbersIncluded) {
  const CardList flags = getFlagsCards();
  ASSERT_EQ(flags.size(), 100u);
  for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(flags[i + 50], flags[i]) << i;
  // Indexes 49 and 50 stand at the seam: flag 25, then flag 1 again instead of a 26.
  const std::pair<std::size_t, int> probes[] = {{0, 1}, {50, 1}, {48, 25}, {49, 25}, {98, 25}, {99, 25}};
  for (const auto& [index, number] : probes)
    EXPECT_EQ(flags[index], (cardTab_struct{"flags" + std::to_string(number) + ".png", number})) << index;
}

TEST(CatalogueTest, BuildersAndThemeLookupAgree) {
  EXPECT_EQ(catalogueForTheme(0), getNatureCards());
  EXPECT_EQ(catalogueForTheme(1), getNumbersCards());
  EXPECT_EQ(catalogueForTheme(2), getFoodCards());
  EXPECT_EQ(catalogueForTheme(3), getMechanicsCards());
  EXPECT_EQ(catalogueForTheme(4), getFlagsCards());
  // Neither 9 nor -1 is a row of the table, so both sides of the range fall back to flags.
  EXPECT_EQ(catalogueForTheme(9), getFlagsCards());
  EXPECT_EQ(catalogueForTheme(-1), getFlagsCards());
}

TEST(CatalogueTest, ThemeTable) {
  struct Case {
    int number;
    const char *name, *back, *face;
  };
  const Case cases[] = {
      {0, "nature", "tyl_karty1.png", "tlo_karty_nature.png"},
      {1, "numbers", "tyl_karty2.png", "tlo_karty_numbers.png"},
      {2, "food", "tyl_karty3.png", "tlo_karty_food.png"},
      {3, "mechanics", "tyl_karty4.png", "tlo_karty_mechanics.png"},
      {4, "flagi", "tyl_karty3.png", "tlo_karty_flagi.png"},
      {5, "flagi", "tyl_karty3.png", "tlo_karty_flagi.png"},
  };
  for (const Case& c : cases) {
    const Theme& t = themeFor(c.number);
    EXPECT_STREQ(t.name, c.name) << c.number;
    EXPECT_STREQ(t.cardBack, c.back) << c.number;
    EXPECT_STREQ(t.faceBackground, c.face) << c.number;
  }
  EXPECT_EQ(themesNames(), (std::vector<std::string>{"nature", "numbers", "food", "mechanics", "flagi"}));
}

}  // namespace
}  // namespace zuka
