// Which stretch of a catalogue each board gets, and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/Dealing.h"
#include "cards/Grid.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::ScriptedRandom;
using testing::SeededRandom;

// The card numbers of `cards`, sorted, so that a shuffled deck compares with its stretch.
std::vector<int> numbersOf(const CardList& cards) {
  std::vector<int> n;
  // Numbers are kept with their repeats, so a deck that lost one card of a pair does not equal its
  // stretch.
  for (const cardTab_struct& c : cards) n.push_back(c.cardNumber);
  std::sort(n.begin(), n.end());
  return n;
}

// The sorted numbers of `pairs` consecutive objects, each twice: (3, 2) gives 3, 3, 4, 4. Already
// ascending, so it compares directly with numbersOf.
std::vector<int> objectsFrom(int firstObject, int pairs) {
  std::vector<int> n;
  for (int i = 0; i < pairs; ++i) n.insert(n.end(), 2, firstObject + i);
  return n;
}

TEST(DealingTest, SuccessiveBoardsOfOneThemeAndSize) {
  // The slice moves on before a board is dealt, so the first start listed is one board's cards
  // past 0, not 0 itself, unless that step already wraps.
  struct Case {
    int theme, pairs;
    std::vector<int> starts;  // of the boards after launch, in order
  };
  // For 2 pairs of nature the start after 40 is 0, not 44: card 44 would open object 23, which no
  // nature board reaches.
  const Case cases[] = {
      {0, 2, {4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 0, 4}},
      {0, 4, {8, 16, 24, 32, 0, 8}},
      {2, 6, {12, 24, 0, 12}},
      {1, 8, {16, 0, 16}},
      {0, 10, {20, 0, 20}},
      {1, 10, {20, 0, 20}},
      {0, 12, {0, 0}},
      {1, 18, {0, 0}},
      {3, 8, {16, 0, 16}},
      {3, 10, {0, 0}},
      {3, 18, {0, 0}},
      {4, 16, {32, 64, 0, 32}},
      {4, 18, {36, 0, 36}},
  };
  SeededRandom random(7);
  for (const Case& c : cases) {
    const CardList catalogue = catalogueOf(themes()[static_cast<std::size_t>(c.theme)]);
    // Each case begins as after launch; within a case the slice carries over from board to board,
    // which is what makes the starts a sequence.
    int sliceNumber = 0;
    for (std::size_t board = 0; board < c.starts.size(); ++board) {
      const CardList deck = getCardsByTab(catalogue, 2 * c.pairs, sliceNumber, random);
      const int start = c.starts[board];
      EXPECT_EQ(sliceNumber, start) << "theme " << c.theme << ", " << c.pairs << " pairs, board " << board;
      const CardList stretch(catalogue.begin() + start, catalogue.begin() + start + 2 * c.pairs);
      EXPECT_EQ(numbersOf(deck), numbersOf(stretch)) << "theme " << c.theme << ", board " << board;
    }
  }
}

TEST(DealingTest, WorkedBoards) {
  SeededRandom random(3);
  int sliceNumber = 0;
  // The first 2-pair nature board after launch holds objects 3 and 4, the next 5 and 6.
  EXPECT_EQ(numbersOf(getCardsByTab(getNatureCards(), 4, sliceNumber, random)), objectsFrom(3, 2));
  EXPECT_EQ(numbersOf(getCardsByTab(getNatureCards(), 4, sliceNumber, random)), objectsFrom(5, 2));

  // From 40 the next 2-pair start wraps to 0, so objects 1 and 2 come round again.
  sliceNumber = 40;
  EXPECT_EQ(numbersOf(getCardsByTab(getNatureCards(), 4, sliceNumber, random)), objectsFrom(1, 2));
  EXPECT_EQ(sliceNumber, 0);

  // 18 pairs of flags straddle the seam: flags 19 to 25 and 1 to 11, all distinct.
  sliceNumber = 0;
  // The slice goes from 0 to 36. Cards 36 to 49 are flags 19 to 25, and cards 50 to 71 are flags 1
  // to 11 of the second run.
  std::vector<int> seam = objectsFrom(19, 7);
  const std::vector<int> head = objectsFrom(1, 11);
  seam.insert(seam.end(), head.begin(), head.end());
  // The stretch runs 19 to 25 and then 1 to 11, while numbersOf sorts, so the expected list must
  // be sorted too.
  std::sort(seam.begin(), seam.end());
  EXPECT_EQ(numbersOf(getCardsByTab(getFlagsCards(), 36, sliceNumber, random)), seam);
  EXPECT_EQ(numbersOf(getCardsByTab(getFlagsCards(), 36, sliceNumber, random)), objectsFrom(1, 18));

  // 18 pairs of mechanics use the whole catalogue every time.
  EXPECT_EQ(numbersOf(getCardsByTab(getMechanicsCards(), 36, sliceNumber, random)), objectsFrom(1, 18));
}

TEST(DealingTest, TheSliceIsSharedByAllThemes) {
  SeededRandom random(5);
  int sliceNumber = 0;
  // Only the slice matters here: three boards of 4 cards take it to 4, 8 and 12. Nature then
  // starts at card 16, which is object 9.
  for (int theme : {4, 2, 3}) getCardsByTab(catalogueOf(themeFor(theme)), 4, sliceNumber, random);
  EXPECT_EQ(sliceNumber, 12);
  EXPECT_EQ(numbersOf(getCardsByTab(getNatureCards(), 4, sliceNumber, random)), objectsFrom(9, 2));
  EXPECT_EQ(sliceNumber, 16);
}

// Every start the slice can reach from launch, over every mix of board sizes.
std::set<int> reachableStarts(int catalogueSize) {
  // `seen` holds every start found and `open` those whose successors are still to be tried. A
  // start enters `open` only when it is new to `seen`, so the search ends although the slice goes
  // round in circles.
  std::set<int> seen{0};
  std::vector<int> open{0};
  while (!open.empty()) {
    const int s = open.back();
    open.pop_back();
    for (const Grid& g : grids()) {
      const int next = nextSliceStart(catalogueSize, 2 * g.pairs, s);
      if (seen.insert(next).second) open.push_back(next);
    }
  }
  return seen;
}

TEST(DealingTest, TheLastObjectsOfACatalogueAreNeverDealt) {
  struct Case {
    int theme;
    std::set<int> neverDealt;
    std::set<int> onlyOn18Pairs;
  };
  // Mechanics objects 17 and 18 turn up only when 18 pairs take the whole catalogue.
  const Case cases[] = {
      {0, {23, 24, 25}, {}}, {1, {23, 24}, {}}, {2, {23, 24, 25}, {}}, {3, {}, {17, 18}}, {4, {}, {}},
  };
  ScriptedRandom random({});
  for (const Case& c : cases) {
    const CardList catalogue = catalogueOf(themes()[static_cast<std::size_t>(c.theme)]);
    std::set<int> dealt, dealtBelow18;
    for (const int start : reachableStarts(static_cast<int>(catalogue.size()))) {
      for (const Grid& g : grids()) {
        // Dealing advances the slice it is given, so each grid gets its own copy of the start.
        int slice = start;
        for (const cardTab_struct& card : getCardsByTab(catalogue, 2 * g.pairs, slice, random)) {
          dealt.insert(card.cardNumber);
          if (g.pairs < 18) dealtBelow18.insert(card.cardNumber);
        }
      }
    }
    const int objects = catalogue.back().cardNumber;
    for (int n = 1; n <= objects; ++n) {
      // A number missing from the case's sets must be dealt, so the test fails both when an
      // unreachable object turns up and when a reachable one is lost.
      EXPECT_EQ(dealt.count(n) == 0, c.neverDealt.count(n) == 1) << "theme " << c.theme << " object " << n;
      EXPECT_EQ(dealtBelow18.count(n) == 0, c.neverDealt.count(n) + c.onlyOn18Pairs.count(n) == 1)
          << "theme " << c.theme << " object " << n;
    }
  }
}

TEST(DealingTest, ShuffleDrawsOncePerRecordFromTheBack) {
  struct Case {
    std::vector<std::uint32_t> draws;
    std::vector<int> order;  // card numbers after the shuffle of 1, 2, 3, 4
  };
  // The draw is taken modulo the records still unplaced, and the record there swaps with the last
  // of them. With 0, 0, 0, 0: 1 2 3 4 becomes 4 2 3 1, then 3 2 4 1, then 2 3 4 1.
  const Case cases[] = {
      {{1, 5, 7, 9}, {1, 4, 3, 2}},
      {{0, 0, 0, 0}, {2, 3, 4, 1}},
      // An unsigned draw: 2^32 - 1 is 3 mod 4, 0 mod 3 and 1 mod 2.
      {{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {3, 2, 1, 4}},
  };
  for (const Case& c : cases) {
    CardList cards;
    // `showed` alternates between 1 and 0, so the whole-record comparison below covers that field
    // as well.
    for (int n = 1; n <= 4; ++n) cards.push_back({"nature" + std::to_string(n) + ".png", n, n % 2});
    ScriptedRandom random(c.draws);
    const CardList out = shuffle(cards, random);
    EXPECT_EQ(random.drawn(), 4u);
    ASSERT_EQ(out.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(out[i].cardNumber, c.order[i]) << "draw " << c.draws[0] << ", place " << i;
      // Whole records move, not just their numbers.
      EXPECT_EQ(out[i], cards[static_cast<std::size_t>(c.order[i] - 1)]);
    }
  }
}

TEST(DealingTest, ShuffleOfOneOrNoRecord) {
  ScriptedRandom one({12345});
  const CardList single{{"food1.png", 1}};
  EXPECT_EQ(shuffle(single, one), single);
  // A lone record cannot move but still uses up a draw.
  EXPECT_EQ(one.drawn(), 1u);

  ScriptedRandom none({});
  EXPECT_TRUE(shuffle({}, none).empty());
  EXPECT_EQ(none.drawn(), 0u);
}

}  // namespace
}  // namespace zuka
