// Dealing and the rules of a turn as a state machine on given time: what each touch
// leads to, when, and what stopping a card cancels. The look of the board has tests of
// its own (game/tests/BoardViewTest.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "cards/Board.h"
#include "cards/tests/TouchGap.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using testing::kFramesPastTheGap;

// A hook's call: the frame it came in, what it was and the card or number it carried.
struct Heard {
  int frame;
  std::string what;
  int value;
  bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& h, std::ostream* os) {
  *os << "{frame " << h.frame << ", " << h.what << " " << h.value << "}";
}

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    auto card = [this](const cardTab_struct& c) { return static_cast<int>(&c - board.cardsTab.data()); };
    board.hooks.flipOpen = [=, this](cardTab_struct& c) { heard.push_back({frame, "open", card(c)}); };
    board.hooks.flipBack = [=, this](cardTab_struct& c) { heard.push_back({frame, "back", card(c)}); };
    board.hooks.playCardFlipSound = [this] { ++flipSounds; };
    board.hooks.setMovesLabel = [this] { movesShown.push_back(board.movesNumber); };
    board.hooks.setTimeLabel = [this] { secondsShown.push_back(board.timeSeconds); };
    board.hooks.newPair = [this](int number) { heard.push_back({frame, "pair", number}); };
    board.hooks.checkNewThemeLevel = [this] { heard.push_back({frame, "check", board.pairsFound}); };
  }

  void deal(int pairs) {
    values.currentPairsNumber = pairs;
    board.putCards();
  }
  double now() const { return frame * kFrame; }
  std::int64_t milliseconds() const { return std::llround(now() * 1000); }
  // Whole frames of play, the rules woken in each as the scene would.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      board.advanceTo(now());
    }
  }
  // A touch on `card`, as the game scene routes it.
  void touch(cardTab_struct& card) {
    if (board.acceptTouch(milliseconds())) board.turnCard(card, now());
  }
  // The first card of the deck after `skip` with the given number (or any other number).
  cardTab_struct& cardWith(int number, const cardTab_struct* skip = nullptr, bool other = false) {
    for (cardTab_struct& c : board.cardsTab)
      if (&c != skip && (c.cardNumber == number) != other) return c;
    ADD_FAILURE() << "no card numbered " << number;
    return board.cardsTab.front();
  }
  int indexOf(const cardTab_struct& c) const { return static_cast<int>(&c - board.cardsTab.data()); }
  std::vector<Heard> heardOf(const std::string& what) const {
    std::vector<Heard> out;
    for (const Heard& h : heard)
      if (h.what == what) out.push_back(h);
    return out;
  }

  ProcessValues values;
  testing::SeededRandom random{1};
  Board board{values, random, themes()[0]};
  int frame = 60;  // a second into the scene, past the first touch's gap
  std::vector<Heard> heard;
  int flipSounds = 0;
  std::vector<int> movesShown, secondsShown;
};

TEST_F(BoardTest, DealsFaceDownCardsIntoTheGridsCells) {
  deal(8);
  EXPECT_EQ(values.sliceNumber, 16);
  EXPECT_EQ(board.cardBackName, "tyl_karty1.png");
  EXPECT_EQ(board.rowsNumber, 5);
  EXPECT_EQ(board.colsNumber, 4);
  EXPECT_EQ(board.cardScale, 0.756f);
  EXPECT_EQ(board.cellNumber, 20);
  EXPECT_EQ(board.cardsCounter, 16);
  ASSERT_EQ(board.cardsTab.size(), 16u);
  ASSERT_EQ(board.places.size(), 16u);
  for (const cardTab_struct& c : board.cardsTab) EXPECT_EQ(c.showed, 0);
  // Cells 6 and 7 stay empty, so record 6 lies in cell 8: row 2, column 0.
  const struct {
    std::size_t record;
    CardPlace place;
  } cells[] = {{0, {0, 0}}, {5, {1, 1}}, {6, {2, 0}}, {9, {2, 3}}, {10, {3, 0}}, {12, {4, 0}}, {15, {4, 3}}};
  for (const auto& cell : cells) EXPECT_EQ(board.places[cell.record], cell.place) << "record " << cell.record;
}

TEST_F(BoardTest, ThemeChoosesTheBackAndUnknownSizesDealNothing) {
  values.currentPairsNumber = 2;
  Board flags{values, random, themes()[kFlagsTheme]};
  flags.putCards();
  EXPECT_EQ(flags.cardBackName, "tyl_karty3.png");
  EXPECT_EQ(flags.cardsTab.front().imageName.rfind("flags", 0), 0u);

  Board other{values, random, themes()[0]};
  values.currentPairsNumber = 5;
  other.putCards();
  EXPECT_EQ(other.rowsNumber, 0);
  EXPECT_EQ(other.colsNumber, 0);
  EXPECT_EQ(other.cardScale, 1.0f);
  EXPECT_TRUE(other.places.empty());
}

// A row made while the game runs (a family's own deck) deals like a compiled one: its
// pictures, its back, its own catalogue's stretch.
TEST_F(BoardTest, DealsARowMadeAtRunTime) {
  const std::string prefix = "family", back = "family_back.png";
  const std::vector<ObjectName> names = {{"mama", "mum"}, {"tata", "dad"}, {"babcia", "gran"}, {"dziadek", "grandad"}};
  const Theme family{-1,    "family", prefix.c_str(), back.c_str(), "family_face.png", "family_button.png", 0x123456, 1,
                     names, {}};
  values.currentPairsNumber = 2;
  Board own{values, random, family};
  own.putCards();
  EXPECT_EQ(own.cardBackName, back);
  ASSERT_EQ(own.cardsTab.size(), 4u);
  // Its own catalogue of 8 cards is too short to move on from its start.
  std::multiset<std::string> pictures;
  for (const cardTab_struct& c : own.cardsTab) pictures.insert(c.imageName);
  EXPECT_EQ(pictures, (std::multiset<std::string>{"family1.png", "family1.png", "family2.png", "family2.png"}));
  EXPECT_EQ(family.objectName(4)->english, "grandad");
}

TEST_F(BoardTest, MatchTimeline) {
  deal(2);
  cardTab_struct& a1 = board.cardsTab[0];
  cardTab_struct& a2 = cardWith(a1.cardNumber, &a1);
  touch(a1);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &a1);
  EXPECT_EQ(board.movesNumber, 0);
  EXPECT_TRUE(movesShown.empty());
  frames(30);
  EXPECT_FALSE(board.cardsBusy());

  const int t0 = frame;
  touch(a2);
  EXPECT_EQ(board.showedCards, 2);
  EXPECT_EQ(board.secondCard, &a2);
  EXPECT_EQ(board.movesNumber, 1);
  EXPECT_EQ(board.pairsFound, 1);
  EXPECT_TRUE(board.lastPairMatched);
  EXPECT_EQ(a2.showed, 1);
  EXPECT_EQ(movesShown, std::vector<int>{1});
  EXPECT_EQ(flipSounds, 2);

  frames(17);
  EXPECT_TRUE(heardOf("pair").empty());
  frames(1);  // 0.3 s: the second card has turned
  EXPECT_EQ(heardOf("pair"), (std::vector<Heard>{{t0 + 18, "pair", a1.cardNumber}}));
  frames(59);
  EXPECT_TRUE(heardOf("check").empty());
  EXPECT_TRUE(board.cardsBusy());
  frames(1);  // 1.3 s
  EXPECT_EQ(heardOf("check"), (std::vector<Heard>{{t0 + 78, "check", 1}}));
  EXPECT_FALSE(board.cardsBusy());
  frames(120);
  EXPECT_EQ(a1.showed + a2.showed, 2);
  EXPECT_EQ(board.showedCards, 2);
  EXPECT_EQ(heardOf("pair").size(), 1u);
  EXPECT_EQ(heardOf("check").size(), 1u);
  EXPECT_EQ(heardOf("open"), (std::vector<Heard>{{60, "open", indexOf(a1)}, {t0, "open", indexOf(a2)}}));
  EXPECT_TRUE(heardOf("back").empty());
}

TEST_F(BoardTest, MismatchTimeline) {
  deal(2);
  cardTab_struct& a = board.cardsTab[0];
  cardTab_struct& b = cardWith(a.cardNumber, nullptr, true);
  touch(a);
  frames(30);
  const int t0 = frame;
  touch(b);
  EXPECT_EQ(board.movesNumber, 1);
  EXPECT_EQ(board.pairsFound, 0);
  EXPECT_FALSE(board.lastPairMatched);
  EXPECT_FALSE(board.lastMasterCard);

  frames(59);
  EXPECT_TRUE(heardOf("back").empty());
  frames(1);  // 1.0 s: both start to turn back, the second first
  EXPECT_EQ(heardOf("back"), (std::vector<Heard>{{t0 + 60, "back", indexOf(b)}, {t0 + 60, "back", indexOf(a)}}));
  frames(17);
  EXPECT_EQ(a.showed + b.showed, 2);
  EXPECT_EQ(board.showedCards, 2);
  frames(1);  // 1.3 s
  EXPECT_EQ(a.showed, 0);
  EXPECT_EQ(b.showed, 0);
  EXPECT_EQ(board.showedCards, 0);
  EXPECT_FALSE(board.cardsBusy());
  EXPECT_TRUE(heardOf("pair").empty());

  // Touchable again: the next touch starts a new turn.
  touch(b);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &b);
  EXPECT_EQ(board.movesNumber, 1);
}

TEST_F(BoardTest, TouchesCloserThanTheGapAreDropped) {
  deal(4);
  cardTab_struct& a = board.cardsTab[0];
  cardTab_struct& b = board.cardsTab[1];
  const std::int64_t start = milliseconds();
  touch(a);
  const std::int64_t accepted = board.lastTouchTime;
  EXPECT_EQ(accepted, start);
  struct Case {
    std::int64_t after;
    bool accepted;
  };
  for (const Case c : {Case{kTouchGapMilliseconds * 3 / 4, false}, Case{kTouchGapMilliseconds, false},
                       Case{kTouchGapMilliseconds + 1, true}})
    EXPECT_EQ(board.acceptTouch(start + c.after), c.accepted) << c.after << " ms";
  EXPECT_EQ(board.lastTouchTime, accepted + kTouchGapMilliseconds + 1);
  board.turnCard(b, now());
  EXPECT_EQ(b.showed, 1);
  EXPECT_EQ(board.showedCards, 2);
}

TEST_F(BoardTest, AShownCardDoesNothing) {
  deal(2);
  cardTab_struct& a = board.cardsTab[0];
  touch(a);
  frames(kFramesPastTheGap);
  touch(a);
  EXPECT_EQ(board.lastTouchTime, milliseconds());  // an accepted touch, whatever it hits
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.movesNumber, 0);
  EXPECT_EQ(flipSounds, 1);
  EXPECT_EQ(heardOf("open").size(), 1u);
}

TEST_F(BoardTest, ThirdTouchAfterAMismatchTurnsTheWrongPairBackAtOnce) {
  deal(4);
  cardTab_struct& a = board.cardsTab[0];
  cardTab_struct& b = cardWith(a.cardNumber, nullptr, true);
  cardTab_struct& c = cardWith(a.cardNumber, &a);
  touch(a);
  frames(30);
  touch(b);
  frames(30);
  const int third = frame;
  touch(c);
  EXPECT_TRUE(board.lastMasterCard);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &c);
  EXPECT_EQ(board.movesNumber, 1);
  EXPECT_EQ(heardOf("back"), (std::vector<Heard>{{third, "back", indexOf(b)}, {third, "back", indexOf(a)}}));
  frames(18);
  EXPECT_EQ(a.showed, 0);
  EXPECT_EQ(b.showed, 0);
  EXPECT_FALSE(board.lastMasterCard);
  EXPECT_EQ(c.showed, 1);
  frames(60);  // past the moments the cancelled hiding was due
  EXPECT_EQ(heardOf("back").size(), 2u);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(c.showed, 1);

  // The cards are touchable again: c's partner makes a pair.
  touch(a);
  EXPECT_EQ(board.pairsFound, 1);
  EXPECT_EQ(board.movesNumber, 2);
}

TEST_F(BoardTest, ThirdTouchDuringTheAutomaticHidingCancelsItsCounting) {
  deal(4);
  cardTab_struct& a = board.cardsTab[0];
  cardTab_struct& b = cardWith(a.cardNumber, nullptr, true);
  cardTab_struct& c = cardWith(a.cardNumber, &a);
  touch(a);
  frames(30);
  touch(b);
  frames(66);  // 1.1 s: the pair is already turning back
  ASSERT_EQ(heardOf("back").size(), 2u);
  touch(c);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(heardOf("back").size(), 4u);  // the turns back start again from where they stand
  frames(40);
  // Had the automatic hiding gone on, its two decrements would have run too.
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(a.showed + b.showed, 0);
  EXPECT_EQ(c.showed, 1);
}

TEST_F(BoardTest, AutomaticHidingDoesNothingOnceAThirdCardHasTakenOver) {
  deal(2);
  cardTab_struct& a = board.cardsTab[0];
  cardTab_struct& b = cardWith(a.cardNumber, nullptr, true);
  touch(a);
  frames(30);
  touch(b);
  frames(30);
  board.lastMasterCard = true;
  frames(60);
  EXPECT_TRUE(heardOf("back").empty());
  EXPECT_EQ(a.showed + b.showed, 2);
  EXPECT_EQ(board.showedCards, 2);
}

TEST_F(BoardTest, MatchFollowedByAThirdTouch) {
  deal(4);
  cardTab_struct& a1 = board.cardsTab[0];
  cardTab_struct& a2 = cardWith(a1.cardNumber, &a1);
  cardTab_struct& b = cardWith(a1.cardNumber, nullptr, true);
  touch(a1);
  frames(30);
  touch(a2);
  const int t0 = frame;
  frames(30);
  touch(b);
  EXPECT_TRUE(board.lastMasterCard);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &b);
  EXPECT_EQ(board.movesNumber, 1);
  frames(120);
  EXPECT_EQ(a1.showed + a2.showed + b.showed, 3);
  EXPECT_TRUE(heardOf("back").empty());
  // The match's follow-ups belong to a2 and are not touched by the third card.
  EXPECT_EQ(heardOf("pair"), (std::vector<Heard>{{t0 + 18, "pair", a1.cardNumber}}));
  EXPECT_EQ(heardOf("check"), (std::vector<Heard>{{t0 + 78, "check", 1}}));
}

TEST_F(BoardTest, AnEarlierMatchsEndCheckFindsTheBoardComplete) {
  deal(2);
  cardTab_struct& a1 = board.cardsTab[0];
  cardTab_struct& a2 = cardWith(a1.cardNumber, &a1);
  cardTab_struct& b1 = cardWith(a1.cardNumber, nullptr, true);
  cardTab_struct& b2 = cardWith(b1.cardNumber, &b1);
  touch(a1);
  frames(kFramesPastTheGap);
  touch(a2);
  const int firstMatch = frame;
  frames(kFramesPastTheGap);
  touch(b1);
  frames(kFramesPastTheGap);
  touch(b2);
  const int lastMatch = frame;
  frames(90);
  EXPECT_EQ(heardOf("check"), (std::vector<Heard>{{firstMatch + 78, "check", 2}, {lastMatch + 78, "check", 2}}));
  EXPECT_EQ(heardOf("pair"),
            (std::vector<Heard>{{firstMatch + 18, "pair", a1.cardNumber}, {lastMatch + 18, "pair", b1.cardNumber}}));
  EXPECT_EQ(board.movesNumber, 2);
}

TEST_F(BoardTest, TimerStartsWithTheFirstCardTouchAndTicksEverySecond) {
  deal(2);
  board.acceptTouch(milliseconds());  // a touch on no card
  frames(120);
  EXPECT_FALSE(board.isTimerStarted);
  EXPECT_EQ(board.nextDue(), std::numeric_limits<double>::infinity());

  touch(board.cardsTab[0]);
  EXPECT_TRUE(board.isTimerStarted);
  frames(59);
  EXPECT_EQ(board.timeSeconds, 0);
  frames(1);
  EXPECT_EQ(board.timeSeconds, 1);
  EXPECT_EQ(secondsShown, std::vector<int>{1});
  frames(kFramesPastTheGap);
  touch(board.cardsTab[1]);  // a later touch does not restart the count
  frames(120 - kFramesPastTheGap);
  EXPECT_EQ(board.timeSeconds, 3);
  EXPECT_EQ(secondsShown, (std::vector<int>{1, 2, 3}));
  board.stopTimer();
  frames(120);
  EXPECT_EQ(board.timeSeconds, 3);
  EXPECT_EQ(board.nextDue(), std::numeric_limits<double>::infinity());
}

TEST_F(BoardTest, ALongStepRunsTheTurnsFirstSoAnEndCheckStopsTheTimerBeforeItsTick) {
  // The last match's check and a tick of the timer fall within one step: the check comes
  // first and stops the timer, so that tick is never counted.
  deal(2);
  board.hooks.checkNewThemeLevel = [this] {
    if (board.pairsFound == values.currentPairsNumber) board.stopTimer();
  };
  cardTab_struct& a1 = board.cardsTab[0];
  cardTab_struct& b1 = cardWith(a1.cardNumber, nullptr, true);
  touch(a1);  // the timer starts at 1.0 s: ticks at 2.0, 3.0, 4.0
  frames(kFramesPastTheGap);
  touch(cardWith(a1.cardNumber, &a1));
  frames(168 - kFramesPastTheGap - frame);
  EXPECT_EQ(board.timeSeconds, 1);
  touch(b1);
  frames(kFramesPastTheGap);
  ASSERT_EQ(frame, 168);
  touch(cardWith(b1.cardNumber, &b1));  // 2.8 s: the check that ends the board is due at 4.1
  board.advanceTo(3.5);
  EXPECT_EQ(board.timeSeconds, 2);
  board.advanceTo(4.2);  // one step over the tick at 4.0 and the check
  EXPECT_EQ(board.timeSeconds, 2);
  EXPECT_EQ(board.nextDue(), std::numeric_limits<double>::infinity());
}

TEST_F(BoardTest, CounterOutsideItsRangeCountsAsNoCardShown) {
  deal(4);
  const int odd[] = {-2, 3, -7};
  for (std::size_t i = 0; i < 3; ++i) {
    cardTab_struct& card = board.cardsTab[i];
    board.showedCards = odd[i];
    frames(kFramesPastTheGap);
    touch(card);
    EXPECT_EQ(board.showedCards, 1) << odd[i];
    EXPECT_EQ(board.firstCard, &card) << odd[i];
    EXPECT_EQ(board.movesNumber, 0) << odd[i];
  }
}

}  // namespace
}  // namespace zuka
