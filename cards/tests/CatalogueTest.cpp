// The catalogues and the theme table: rules that hold for every row, and the flags'
// catalogue that breaks the plain rule.
#include <gtest/gtest.h>

#include <set>

#include "cards/Catalogue.h"
#include "cards/Grid.h"
#include "cards/Theme.h"

namespace zuka {
namespace {

// Every theme fills the largest board with distinct objects: a shorter catalogue would
// deal a stretch cut short, or the same object twice over.
TEST(CatalogueTest, EveryObjectIsTwoConsecutiveCardsInEveryRun) {
  const int largest = grids().back().pairs;
  for (const Theme& t : themes()) {
    SCOPED_TRACE(t.filePrefix);
    EXPECT_GE(t.objects(), largest);
    const CardList cards = catalogueOf(t);
    const std::size_t run = static_cast<std::size_t>(2 * t.objects());
    ASSERT_EQ(cards.size(), run * static_cast<std::size_t>(t.catalogueRuns));
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const int n = static_cast<int>(i % run / 2) + 1;
      EXPECT_EQ(cards[i], (cardTab_struct{t.pictureName(n), n})) << i;
    }
  }
}

// The spelling the files are shipped under, at the edges of the largest catalogue.
TEST(CatalogueTest, FlagsRepeatTheirFirstHalfNumbersIncluded) {
  const CardList flags = getFlagsCards();
  ASSERT_EQ(flags.size(), 100u);
  for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(flags[i + 50], flags[i]) << i;
  const std::pair<std::size_t, int> probes[] = {{0, 1}, {50, 1}, {48, 25}, {49, 25}, {98, 25}, {99, 25}};
  for (const auto& [index, number] : probes)
    EXPECT_EQ(flags[index], (cardTab_struct{"flags" + std::to_string(number) + ".png", number})) << index;
  EXPECT_EQ(getMechanicsCards().size(), 36u) << "the largest board uses every mechanics object";
}

TEST(CatalogueTest, BuildersAreTheirRowsCataloguesAndEachCallANewList) {
  CardList (*const builders[])() = {getNatureCards, getNumbersCards, getFoodCards, getMechanicsCards, getFlagsCards};
  for (std::size_t k = 0; k < std::size(builders); ++k) EXPECT_EQ(builders[k](), catalogueOf(themes()[k])) << k;
  CardList first = getFoodCards();
  first[0].showed = 1;
  EXPECT_EQ(getFoodCards()[0].showed, 0);
}

// What a row must be for the menu, the board and the files to tell themes apart.
TEST(CatalogueTest, RowsAreNumberedInOrderAndTellThemesApart) {
  std::set<std::string> prefixes, faces, buttons, names;
  std::set<unsigned> colours;
  for (std::size_t k = 0; k < themes().size(); ++k) {
    const Theme& t = themes()[k];
    EXPECT_EQ(t.number, static_cast<int>(k));
    EXPECT_TRUE(isTheme(t.number));
    EXPECT_EQ(&themeFor(t.number), &t);
    EXPECT_GE(t.catalogueRuns, 1) << t.filePrefix;
    EXPECT_TRUE(prefixes.insert(t.filePrefix).second) << t.filePrefix;
    EXPECT_TRUE(faces.insert(t.faceBackground).second) << t.faceBackground;
    EXPECT_TRUE(buttons.insert(t.menuPicture).second) << t.menuPicture;
    EXPECT_TRUE(names.insert(t.name).second) << t.name;
    EXPECT_TRUE(colours.insert(t.colour).second) << t.filePrefix;
  }
  const int count = static_cast<int>(themes().size());
  for (const int outside : {-1, count, count + 4}) {
    EXPECT_FALSE(isTheme(outside));
    EXPECT_EQ(&themeFor(outside), &themes()[kFlagsTheme]) << outside;
  }
  std::vector<std::string> inOrder;
  for (const Theme& t : themes()) inOrder.emplace_back(t.name);
  EXPECT_EQ(themesNames(), inOrder);
  // There are fewer backs than themes: flags keep food's, and their analytics name is
  // not their files'.
  EXPECT_STREQ(themes()[kFlagsTheme].cardBack, themes()[2].cardBack);
  EXPECT_STREQ(themes()[kFlagsTheme].name, "flagi");
}

TEST(CatalogueTest, FileNamesOfACard) {
  const Theme& nature = themes()[0];
  EXPECT_EQ(nature.pictureName(7), "nature7.png");
  EXPECT_EQ(nature.soundName(7, "PL"), "nature7PL.mp3");
  EXPECT_EQ(nature.soundName(25, ""), "nature25.mp3");
}

}  // namespace
}  // namespace zuka
