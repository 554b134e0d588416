// Dealing onto the game layer and the rules of a turn, on virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "cards/Board.h"
#include "cards/Grid.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

constexpr int kFramesPerSecond = 60;

// A hook's call: the frame it came in and the number it carried.
struct Announced {
  int frame, value;
  bool operator==(const Announced&) const = default;
};

void PrintTo(const Announced& a, std::ostream* os) { *os << "{frame " << a.frame << ", " << a.value << "}"; }

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    h.assets.setSize("tyl_karty1.png", {100, 140});
    h.assets.setSize("tlo_karty_nature.png", {90, 130});
    auto scene = std::make_unique<Scene>();
    // Off the origin, so that a touch must be taken into the layer's space to hit.
    layer = scene->addChild(std::make_unique<Layer>(Size{640, 1136}), 1);
    layer->setPosition(12, 40);
    movesLabel = scene->addChild(std::make_unique<Label>(h.assets, "alamakota.ttf", 32, "Moves: 0"), 1);
    timeLabel = scene->addChild(std::make_unique<Label>(h.assets, "alamakota.ttf", 32, "Time: 0"), 1);
    h.director.runWithScene(std::move(scene));
    board.movesLabel = movesLabel;
    board.timeLabel = timeLabel;
    board.hooks.newPair = [this](int number) { pairsAnnounced.push_back({frame(), number}); };
    board.hooks.checkNewThemeLevel = [this] { endChecks.push_back({frame(), board.pairsFound}); };
  }

  void deal(int pairs, int theme = 0) {
    values.currentPairsNumber = pairs;
    values.currentThemeNumber = theme;
    board.putCards(*layer);
  }
  // Frames stepped since the director started.
  int frame() const { return static_cast<int>(std::lround(h.director.time() * kFramesPerSecond)); }
  void frames(int n) { h.stepFrames(n); }
  static Vec2 worldOf(const cardTab_struct& card) {
    return card.cardBack->parent()->convertToWorldSpace(card.cardBack->position());
  }
  void touch(const cardTab_struct& card) { board.cardTouched(worldOf(card)); }
  // The first card of the deck after `skip` with the given number (or any other number).
  cardTab_struct& cardWith(int number, const cardTab_struct* skip = nullptr, bool other = false) {
    for (cardTab_struct& c : board.cardsTab)
      if (&c != skip && (c.cardNumber == number) != other) return c;
    ADD_FAILURE() << "no card numbered " << number;
    return board.cardsTab.front();
  }
  bool faceUp(const cardTab_struct& c) const {
    return c.cardFront->scaleX() == board.cardScale && c.cardBack->scaleX() == 0;
  }
  bool faceDown(const cardTab_struct& c) const {
    return c.cardFront->scaleX() == 0 && c.cardBack->scaleX() == board.cardScale;
  }

  testing::Harness h;
  ProcessValues values;
  Board board{values, h.services()};
  Layer* layer = nullptr;
  Label* movesLabel = nullptr;
  Label* timeLabel = nullptr;
  std::vector<Announced> pairsAnnounced;
  std::vector<Announced> endChecks;
};

TEST_F(BoardTest, DealsFaceDownCardsOnTheGrid) {
  deal(8);
  EXPECT_EQ(values.sliceNumber, 16);
  EXPECT_EQ(board.cardBackName, "tyl_karty1.png");
  EXPECT_EQ(board.rowsNumber, 5);
  EXPECT_EQ(board.colsNumber, 4);
  EXPECT_EQ(board.cardScale, 0.756f);
  EXPECT_EQ(board.cellNumber, 20);
  EXPECT_EQ(board.cardsCounter, 16);
  ASSERT_EQ(board.cardsTab.size(), 16u);
  EXPECT_EQ(layer->children().size(), 32u);

  const float s = 0.756f;
  for (const cardTab_struct& c : board.cardsTab) {
    ASSERT_NE(c.cardFront, nullptr);
    ASSERT_NE(c.cardBack, nullptr);
    EXPECT_EQ(c.showed, 0);
    EXPECT_EQ(c.cardBack->parent(), layer);
    EXPECT_EQ(c.cardFront->parent(), layer);
    EXPECT_EQ(c.cardBack->name(), "tyl_karty1.png");
    EXPECT_EQ(c.cardFront->name(), "tlo_karty_nature.png");
    EXPECT_EQ(c.cardBack->zOrder(), 1);
    EXPECT_EQ(c.cardBack->tag(), kCardBackTag);
    EXPECT_EQ(c.cardFront->zOrder(), 0);
    EXPECT_EQ(c.cardBack->scaleX(), s);
    EXPECT_EQ(c.cardBack->scaleY(), s);
    EXPECT_EQ(c.cardFront->scaleX(), 0);
    EXPECT_EQ(c.cardFront->scaleY(), s);
    EXPECT_EQ(c.cardFront->position(), c.cardBack->position());
    ASSERT_EQ(c.cardFront->children().size(), 1u);
    const auto* picture = static_cast<const Sprite*>(c.cardFront->children().front().get());
    EXPECT_EQ(picture->name(), c.imageName);
    EXPECT_EQ(picture->position(), (Vec2{45, 65}));
  }
  // The back is drawn over the front.
  EXPECT_EQ(layer->children().back()->zOrder(), 1);

  // Cells 6 and 7 stay empty, so record 6 lies in cell 8: row 2, column 0.
  const Size card{s * 100, s * 140};
  const struct {
    std::size_t record;
    int row, column;
  } cells[] = {{0, 0, 0}, {5, 1, 1}, {6, 2, 0}, {9, 2, 3}, {10, 3, 0}, {12, 4, 0}, {15, 4, 3}};
  for (const auto& cell : cells) {
    const Vec2 expected = cardCentre(cell.row, cell.column, 5, 4, card);
    EXPECT_EQ(board.cardsTab[cell.record].cardBack->position(), expected) << "record " << cell.record;
  }
  EXPECT_NEAR(board.cardsTab[6].cardBack->position().x, 199.04f, 1e-3);
  EXPECT_NEAR(board.cardsTab[6].cardBack->position().y, 620.646f, 1e-3);
}

TEST_F(BoardTest, ThemeChoosesBackAndFaceAndUnknownSizesDealNothing) {
  deal(2, 4);
  EXPECT_EQ(board.cardBackName, "tyl_karty3.png");
  EXPECT_EQ(board.cardsTab.front().cardFront->name(), "tlo_karty_flagi.png");
  EXPECT_EQ(board.cardsTab.front().cardBack->name(), "tyl_karty3.png");
  EXPECT_EQ(board.cardsTab.front().imageName.rfind("flags", 0), 0u);

  Board other{values, h.services()};
  values.currentPairsNumber = 5;
  other.putCards(*layer);
  EXPECT_EQ(other.rowsNumber, 0);
  EXPECT_EQ(other.colsNumber, 0);
  EXPECT_EQ(other.cardScale, 1.0f);
  EXPECT_EQ(layer->children().size(), 8u);
}

TEST_F(BoardTest, MatchTimeline) {
  deal(2);
  cardTab_struct& a1 = board.cardsTab[0];
  cardTab_struct& a2 = cardWith(a1.cardNumber, &a1);
  touch(a1);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &a1);
  EXPECT_EQ(board.movesNumber, 0);
  frames(30);
  EXPECT_TRUE(faceUp(a1));

  const int t0 = frame();
  touch(a2);
  EXPECT_EQ(board.showedCards, 2);
  EXPECT_EQ(board.secondCard, &a2);
  EXPECT_EQ(board.movesNumber, 1);
  EXPECT_EQ(board.pairsFound, 1);
  EXPECT_TRUE(board.lastPairMatched);
  EXPECT_EQ(a2.showed, 1);
  EXPECT_EQ(movesLabel->text(), "Moves: 1");
  EXPECT_EQ(h.audio.effects().size(), 2u);
  EXPECT_EQ(h.audio.effects().back().file, "click_fingers.mp3");

  frames(9);  // 0.15 s: the back has shrunk to nothing, the front starts to grow
  EXPECT_EQ(a2.cardBack->scaleX(), 0);
  EXPECT_EQ(a2.cardBack->scaleY(), board.cardScale);
  EXPECT_EQ(a2.cardFront->scaleX(), 0);
  frames(1);
  EXPECT_GT(a2.cardFront->scaleX(), 0);
  frames(7);
  EXPECT_TRUE(pairsAnnounced.empty());
  frames(1);  // 0.3 s
  EXPECT_TRUE(faceUp(a2));
  EXPECT_EQ(pairsAnnounced, (std::vector<Announced>{{t0 + 18, a1.cardNumber}}));
  frames(59);
  EXPECT_TRUE(endChecks.empty());
  frames(1);  // 1.3 s
  EXPECT_EQ(endChecks, (std::vector<Announced>{{t0 + 78, 1}}));
  frames(120);
  EXPECT_TRUE(faceUp(a1));
  EXPECT_TRUE(faceUp(a2));
  EXPECT_EQ(board.showedCards, 2);
  EXPECT_EQ(pairsAnnounced.size(), 1u);
  EXPECT_EQ(endChecks.size(), 1u);
}

TEST_F(BoardTest, MismatchTimeline) {
  deal(2);
  cardTab_struct& a = board.cardsTab[0];
  cardTab_struct& b = cardWith(a.cardNumber, nullptr, true);
  touch(a);
  frames(30);
  touch(b);
  EXPECT_EQ(board.movesNumber, 1);
  EXPECT_EQ(board.pairsFound, 0);
  EXPECT_FALSE(board.lastPairMatched);
  EXPECT_FALSE(board.lastMasterCard);

  frames(9);
  EXPECT_EQ(b.cardBack->scaleX(), 0);
  frames(9);  // 0.3 s: both shown
  EXPECT_TRUE(faceUp(a));
  EXPECT_TRUE(faceUp(b));
  frames(41);
  EXPECT_EQ(a.cardFront->numberOfRunningActions() + b.cardFront->numberOfRunningActions(), 0);
  frames(1);  // 1.0 s: both start to turn back
  EXPECT_EQ(a.cardFront->numberOfRunningActions(), 1);
  EXPECT_EQ(b.cardFront->numberOfRunningActions(), 1);
  frames(9);  // 1.15 s: the fronts are gone, the backs start to grow
  EXPECT_EQ(a.cardFront->scaleX(), 0);
  EXPECT_EQ(b.cardFront->scaleX(), 0);
  EXPECT_EQ(b.cardBack->scaleX(), 0);
  frames(8);
  EXPECT_EQ(a.showed, 1);
  EXPECT_EQ(board.showedCards, 2);
  frames(1);  // 1.3 s
  EXPECT_TRUE(faceDown(a));
  EXPECT_TRUE(faceDown(b));
  EXPECT_EQ(a.showed, 0);
  EXPECT_EQ(b.showed, 0);
  EXPECT_EQ(board.showedCards, 0);
  EXPECT_TRUE(pairsAnnounced.empty());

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
  touch(a);
  const std::int64_t accepted = board.lastTouchTime;
  EXPECT_EQ(accepted, h.clock.nowMilliseconds());
  h.step(0.150);
  touch(b);
  h.step(0.040);  // 190 ms after the accepted touch
  touch(b);
  EXPECT_EQ(b.showed, 0);
  EXPECT_EQ(board.lastTouchTime, accepted);
  EXPECT_EQ(board.showedCards, 1);
  h.step(0.001);  // 191 ms
  touch(b);
  EXPECT_EQ(b.showed, 1);
  EXPECT_EQ(board.lastTouchTime, accepted + 191);
  EXPECT_EQ(board.showedCards, 2);
}

TEST_F(BoardTest, ShownCardsAndEmptySpaceOnlyMoveTheTouchTime) {
  deal(2);
  cardTab_struct& a = board.cardsTab[0];
  touch(a);
  frames(20);
  touch(a);
  EXPECT_EQ(board.lastTouchTime, h.clock.nowMilliseconds());
  frames(20);
  board.cardTouched({5, 5});
  EXPECT_EQ(board.lastTouchTime, h.clock.nowMilliseconds());
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.movesNumber, 0);
  EXPECT_EQ(h.audio.effects().size(), 1u);
  // The hit test works in the game layer's space, which the layer's offset moves away
  // from world space. A card in the left column has nothing to its left.
  cardTab_struct* left = nullptr;
  for (cardTab_struct& c : board.cardsTab)
    if (&c != &a && (!left || c.cardBack->position().x < left->cardBack->position().x)) left = &c;
  const Rect box = left->cardBack->boundingBox();
  const Vec2 offset = layer->position();
  const float y = left->cardBack->position().y;
  const Vec2 misses[] = {{box.minX() + 1, y}, {box.minX() - 1 + offset.x, y + offset.y}};
  for (const Vec2 p : misses) {
    frames(20);
    board.cardTouched(p);
    EXPECT_EQ(left->showed, 0) << p.x;
  }
  frames(20);
  board.cardTouched({box.minX() + 1 + offset.x, y + offset.y});
  EXPECT_EQ(left->showed, 1);
}

TEST_F(BoardTest, GiftStarTakesTouchesBeforeTheCards) {
  deal(2);
  bool starActive = true;
  std::vector<Vec2> starTouches;
  board.hooks.giftStarTakesTouch = [&](Vec2 p) {
    starTouches.push_back(p);
    return starActive;
  };
  cardTab_struct& a = board.cardsTab[0];
  touch(a);
  EXPECT_EQ(a.showed, 0);
  EXPECT_EQ(board.lastTouchTime, h.clock.nowMilliseconds());
  EXPECT_EQ(starTouches, std::vector<Vec2>{worldOf(a)});
  frames(6);  // within the gap the star is not asked either
  touch(a);
  EXPECT_EQ(starTouches.size(), 1u);
  starActive = false;
  frames(6);
  touch(a);
  EXPECT_EQ(a.showed, 1);
  EXPECT_EQ(starTouches.size(), 2u);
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
  touch(c);
  EXPECT_TRUE(board.lastMasterCard);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &c);
  EXPECT_EQ(board.movesNumber, 1);
  // The pending automatic hiding was queued on b's back; it is gone.
  EXPECT_EQ(b.cardBack->numberOfRunningActions(), 0);
  EXPECT_EQ(a.cardFront->numberOfRunningActions(), 1);
  EXPECT_EQ(b.cardFront->numberOfRunningActions(), 1);
  frames(18);
  EXPECT_TRUE(faceDown(a));
  EXPECT_TRUE(faceDown(b));
  EXPECT_EQ(a.showed, 0);
  EXPECT_EQ(b.showed, 0);
  EXPECT_FALSE(board.lastMasterCard);
  EXPECT_TRUE(faceUp(c));
  frames(60);  // past the moments the cancelled hiding was due
  EXPECT_TRUE(faceUp(c));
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
  ASSERT_EQ(a.cardFront->numberOfRunningActions(), 1);
  touch(c);
  EXPECT_EQ(board.showedCards, 1);
  frames(40);
  // Had the automatic hiding gone on, its two decrements would have run too.
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_TRUE(faceDown(a));
  EXPECT_TRUE(faceDown(b));
  EXPECT_EQ(a.showed + b.showed, 0);
  EXPECT_TRUE(faceUp(c));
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
  EXPECT_TRUE(faceUp(a));
  EXPECT_TRUE(faceUp(b));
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
  const int t0 = frame();
  frames(30);
  touch(b);
  EXPECT_TRUE(board.lastMasterCard);
  EXPECT_EQ(board.showedCards, 1);
  EXPECT_EQ(board.firstCard, &b);
  EXPECT_EQ(board.movesNumber, 1);
  frames(120);
  EXPECT_TRUE(faceUp(a1));
  EXPECT_TRUE(faceUp(a2));
  EXPECT_TRUE(faceUp(b));
  EXPECT_EQ(a1.showed + a2.showed + b.showed, 3);
  // The match's follow-ups belong to a2 and are not touched by the third card.
  EXPECT_EQ(pairsAnnounced, (std::vector<Announced>{{t0 + 18, a1.cardNumber}}));
  EXPECT_EQ(endChecks, (std::vector<Announced>{{t0 + 78, 1}}));
}

TEST_F(BoardTest, AnEarlierMatchsEndCheckFindsTheBoardComplete) {
  deal(2);
  cardTab_struct& a1 = board.cardsTab[0];
  cardTab_struct& a2 = cardWith(a1.cardNumber, &a1);
  cardTab_struct& b1 = cardWith(a1.cardNumber, nullptr, true);
  cardTab_struct& b2 = cardWith(b1.cardNumber, &b1);
  touch(a1);
  frames(12);
  touch(a2);
  const int firstMatch = frame();
  frames(12);
  touch(b1);
  frames(12);
  touch(b2);
  const int lastMatch = frame();
  frames(90);
  EXPECT_EQ(endChecks, (std::vector<Announced>{{firstMatch + 78, 2}, {lastMatch + 78, 2}}));
  EXPECT_EQ(pairsAnnounced,
            (std::vector<Announced>{{firstMatch + 18, a1.cardNumber}, {lastMatch + 18, b1.cardNumber}}));
  EXPECT_EQ(board.movesNumber, 2);
}

TEST_F(BoardTest, TimerStartsWithTheFirstCardTouchAndTicksEverySecond) {
  deal(2);
  board.cardTouched({1, 1});
  frames(120);
  EXPECT_FALSE(board.isTimerStarted);
  EXPECT_EQ(board.timeSeconds, 0);

  touch(board.cardsTab[0]);
  EXPECT_TRUE(board.isTimerStarted);
  frames(59);
  EXPECT_EQ(timeLabel->text(), "Time: 0");
  frames(1);
  EXPECT_EQ(board.timeSeconds, 1);
  EXPECT_EQ(timeLabel->text(), "Time: 1");
  touch(board.cardsTab[1]);  // a later touch does not restart the count
  frames(120);
  EXPECT_EQ(board.timeSeconds, 3);
  EXPECT_EQ(timeLabel->text(), "Time: 3");
  board.stopTimer();
  frames(120);
  EXPECT_EQ(board.timeSeconds, 3);
}

TEST_F(BoardTest, HudTextsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char *moves, *time;
  };
  const Case cases[] = {
      {"english", "Moves: 1", "Time: 1"},
      {"polish", "Ruchy: 1", "Czas: 1"},
      {"Polish", "Moves: 0", "Time: 0"},
      {"", "Moves: 0", "Time: 0"},
  };
  for (const Case& c : cases) {
    movesLabel->setText("Moves: 0");
    timeLabel->setText("Time: 0");
    values.language = c.language;
    board.movesNumber = 0;
    board.timeSeconds = 0;
    board.setMovesLabel();
    ++board.movesNumber;
    board.setMovesLabel();
    board.updateTimer(1.0f);
    EXPECT_EQ(movesLabel->text(), c.moves) << c.language;
    EXPECT_EQ(timeLabel->text(), c.time) << c.language;
    EXPECT_EQ(board.timeSeconds, 1) << c.language;
  }
}

TEST_F(BoardTest, CounterOutsideItsRangeCountsAsNoCardShown) {
  deal(4);
  const int odd[] = {-2, 3, -7};
  for (std::size_t i = 0; i < 3; ++i) {
    cardTab_struct& card = board.cardsTab[i];
    board.showedCards = odd[i];
    frames(12);
    touch(card);
    EXPECT_EQ(board.showedCards, 1) << odd[i];
    EXPECT_EQ(board.firstCard, &card) << odd[i];
    EXPECT_EQ(board.movesNumber, 0) << odd[i];
  }
}

// A whole board of every size, played by touch to its last pair after one wrong turn.
TEST_F(BoardTest, EverySizePlaysToItsLastPair) {
  for (const Grid& grid : grids()) {
    SCOPED_TRACE(::testing::Message() << grid.pairs << " pairs");
    testing::Harness local;
    ProcessValues localValues;
    localValues.currentPairsNumber = grid.pairs;
    localValues.currentThemeNumber = grid.pairs / 2 % 5;
    auto scene = std::make_unique<Scene>();
    Layer* gameLayer = scene->addChild(std::make_unique<Layer>(Size{640, 1136}));
    gameLayer->setPosition(0, 105);
    local.director.runWithScene(std::move(scene));
    Board play{localValues, local.services()};
    std::multiset<int> announced;
    int checks = 0;
    bool complete = false;
    play.hooks.newPair = [&](int n) { announced.insert(n); };
    play.hooks.checkNewThemeLevel = [&] {
      ++checks;
      complete = complete || play.pairsFound == localValues.currentPairsNumber;
    };
    play.putCards(*gameLayer);
    ASSERT_EQ(play.cardsTab.size(), static_cast<std::size_t>(2 * grid.pairs));

    auto touchCard = [&](const cardTab_struct& c) {
      play.cardTouched(c.cardBack->parent()->convertToWorldSpace(c.cardBack->position()));
      local.stepFrames(12);
    };
    auto partnerOf = [&](const cardTab_struct& c) -> cardTab_struct& {
      for (cardTab_struct& other : play.cardsTab)
        if (&other != &c && other.cardNumber == c.cardNumber) return other;
      return play.cardsTab.front();
    };
    cardTab_struct& first = play.cardsTab.front();
    for (cardTab_struct& c : play.cardsTab)
      if (c.cardNumber != first.cardNumber) {
        touchCard(first);
        touchCard(c);
        break;
      }
    local.stepFrames(90);
    ASSERT_EQ(play.showedCards, 0);

    for (cardTab_struct& c : play.cardsTab)
      if (c.showed == 0) {
        touchCard(c);
        touchCard(partnerOf(c));
      }
    local.stepFrames(90);

    EXPECT_EQ(play.pairsFound, grid.pairs);
    EXPECT_EQ(play.movesNumber, grid.pairs + 1);
    EXPECT_EQ(checks, grid.pairs);
    EXPECT_TRUE(complete);
    std::multiset<int> dealt;
    for (const cardTab_struct& c : play.cardsTab) {
      EXPECT_EQ(c.showed, 1);
      EXPECT_EQ(c.cardFront->scaleX(), play.cardScale);
      EXPECT_EQ(c.cardBack->scaleX(), 0);
      dealt.insert(c.cardNumber);
    }
    std::multiset<int> expected;
    for (int n : dealt)
      if (expected.count(n) == 0) expected.insert(n);
    EXPECT_EQ(announced, expected);
  }
}

}  // namespace
}  // namespace zuka
