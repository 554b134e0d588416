// The board's look on virtual time: the cards laid onto the game layer, their turns on
// screen in step with the rules, the hit test in the layer's space, the HUD texts, and
// a board of every size played by touch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "cards/Grid.h"
#include "cards/tests/TouchGap.h"
#include "game/BoardView.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

// A game layer in a scene, with the rules and their look, as the game scene has them.
struct Table {
  explicit Table(testing::Harness& harness, Vec2 layerAt = {12, 40}, const Theme& theme = themes()[0])
      : h(harness), board(values, h.random, theme) {
    auto scene = std::make_unique<Scene>();
    // Off the origin, so that a touch must be taken into the layer's space to hit.
    layer = scene->addChild(std::make_unique<Layer>(Size{640, 1136}), 1);
    layer->setPosition(layerAt);
    view.movesLabel = scene->addChild(std::make_unique<Label>(h.assets, "alamakota.ttf", 32, "Moves: 0"), 1);
    view.timeLabel = scene->addChild(std::make_unique<Label>(h.assets, "alamakota.ttf", 32, "Time: 0"), 1);
    h.director.runWithScene(std::move(scene));
  }
  void deal(int pairs) {
    values.currentPairsNumber = pairs;
    view.putCards(*layer);
  }
  static Vec2 worldOf(const cardTab_struct& card) {
    return card.cardBack->parent()->convertToWorldSpace(card.cardBack->position());
  }
  // A touch at `p`, as the game scene routes it.
  void touchAt(Vec2 p) {
    if (board.acceptTouch(h.clock.nowMilliseconds())) view.turnCardsAt(p);
  }
  void touch(const cardTab_struct& card) { touchAt(worldOf(card)); }
  cardTab_struct& partnerOf(const cardTab_struct& c, bool other = false) {
    for (cardTab_struct& d : board.cardsTab)
      if (&d != &c && (d.cardNumber == c.cardNumber) != other) return d;
    ADD_FAILURE() << "no partner";
    return board.cardsTab.front();
  }
  bool faceUp(const cardTab_struct& c) const {
    return c.cardFront->scaleX() == board.cardScale && c.cardBack->scaleX() == 0;
  }
  bool faceDown(const cardTab_struct& c) const {
    return c.cardFront->scaleX() == 0 && c.cardBack->scaleX() == board.cardScale;
  }

  testing::Harness& h;
  ProcessValues values;
  Board board;
  BoardView view{board, values, h.assets, h.audio};
  Layer* layer = nullptr;
};

class BoardViewTest : public ::testing::Test {
 protected:
  BoardViewTest() {
    h.assets.setSize("tyl_karty1.png", {100, 140});
    h.assets.setSize("tlo_karty_nature.png", {90, 130});
  }
  void frames(int n) { h.stepFrames(n); }
  // A 2-pair board with a wrong pair touched, the second card just now; a is the first.
  std::pair<cardTab_struct&, cardTab_struct&> touchAWrongPair() {
    t.deal(2);
    cardTab_struct& a = t.board.cardsTab[0];
    cardTab_struct& b = t.partnerOf(a, true);
    frames(testing::kFramesPastTheGap);
    t.touch(a);
    frames(30);
    EXPECT_TRUE(t.faceUp(a));
    t.touch(b);
    return {a, b};
  }

  testing::Harness h;
  Table t{h};
};

TEST_F(BoardViewTest, DealsFaceDownCardsOnTheGrid) {
  t.deal(8);
  ASSERT_EQ(t.board.cardsTab.size(), 16u);
  EXPECT_EQ(t.layer->children().size(), 32u);

  const float s = 0.756f;
  for (const cardTab_struct& c : t.board.cardsTab) {
    ASSERT_NE(c.cardFront, nullptr);
    ASSERT_NE(c.cardBack, nullptr);
    EXPECT_EQ(c.cardBack->parent(), t.layer);
    EXPECT_EQ(c.cardFront->parent(), t.layer);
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
  EXPECT_EQ(t.layer->children().back()->zOrder(), 1);

  // Each card at the centre of its cell; record 6 lies in cell 8 (row 2, column 0).
  const Size card{s * 100, s * 140};
  for (std::size_t i = 0; i < t.board.cardsTab.size(); ++i) {
    const CardPlace at = t.board.places[i];
    EXPECT_EQ(t.board.cardsTab[i].cardBack->position(), cardCentre(at.row, at.column, 5, 4, card)) << "record " << i;
  }
  EXPECT_NEAR(t.board.cardsTab[6].cardBack->position().x, 199.04f, 1e-3);
  EXPECT_NEAR(t.board.cardsTab[6].cardBack->position().y, 620.646f, 1e-3);
}

TEST_F(BoardViewTest, ThemeChoosesBackAndFaceAndUnknownSizesLayNothing) {
  testing::Harness local;
  Table flags{local, {12, 40}, themes()[kFlagsTheme]};
  flags.deal(2);
  EXPECT_EQ(flags.board.cardsTab.front().cardFront->name(), "tlo_karty_flagi.png");
  EXPECT_EQ(flags.board.cardsTab.front().cardBack->name(), "tyl_karty3.png");

  Board board{t.values, h.random, themes()[0]};
  BoardView other{board, t.values, h.assets, h.audio};
  t.values.currentPairsNumber = 5;
  other.putCards(*t.layer);
  EXPECT_TRUE(t.layer->children().empty());
}

TEST_F(BoardViewTest, ATurnOnScreenEndsInTheFrameTheRulesSayItHasEnded) {
  auto [a, b] = touchAWrongPair();
  EXPECT_EQ(t.view.movesLabel->text(), "Moves: 1");
  EXPECT_EQ(h.audio.effects().size(), 2u);
  EXPECT_EQ(h.audio.effects().back().file, "click_fingers.mp3");

  frames(9);  // 0.15 s: the back has shrunk to nothing, the front starts to grow
  EXPECT_EQ(b.cardBack->scaleX(), 0);
  EXPECT_EQ(b.cardBack->scaleY(), t.board.cardScale);
  EXPECT_EQ(b.cardFront->scaleX(), 0);
  frames(1);
  EXPECT_GT(b.cardFront->scaleX(), 0);
  frames(8);  // 0.3 s: both shown
  EXPECT_TRUE(t.faceUp(a));
  EXPECT_TRUE(t.faceUp(b));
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
  EXPECT_FALSE(t.faceDown(a));
  EXPECT_EQ(a.showed, 1);
  frames(1);  // 1.3 s: drawn face down and touchable in the same frame
  EXPECT_TRUE(t.faceDown(a));
  EXPECT_TRUE(t.faceDown(b));
  EXPECT_EQ(a.showed + b.showed, 0);
}

TEST_F(BoardViewTest, ATurnCutShortStartsAgainFromWhereItStands) {
  // A third card touched while the wrong pair is already turning back.
  t.deal(4);
  cardTab_struct& a = t.board.cardsTab[0];
  cardTab_struct& b = t.partnerOf(a, true);
  cardTab_struct& c = t.partnerOf(a);
  frames(testing::kFramesPastTheGap);
  t.touch(a);
  frames(30);
  t.touch(b);
  frames(66);  // 1.1 s
  ASSERT_GT(a.cardFront->scaleX(), 0);
  ASSERT_LT(a.cardFront->scaleX(), t.board.cardScale);
  t.touch(c);
  EXPECT_EQ(b.cardBack->numberOfRunningActions(), 0);
  EXPECT_EQ(a.cardFront->numberOfRunningActions(), 1);
  EXPECT_EQ(b.cardFront->numberOfRunningActions(), 1);
  frames(18);
  EXPECT_TRUE(t.faceDown(a));
  EXPECT_TRUE(t.faceDown(b));
  EXPECT_TRUE(t.faceUp(c));
  frames(60);
  EXPECT_TRUE(t.faceDown(a));
  EXPECT_TRUE(t.faceUp(c));
}

TEST_F(BoardViewTest, TheBoardStandsStillWhileTheGameIsInTheBackground) {
  auto [a, b] = touchAWrongPair();
  frames(30);  // 0.5 s after the second touch: both shown, and the timer's first tick
  ASSERT_EQ(t.board.timeSeconds, 1);
  h.director.stopAnimation();
  frames(120);
  h.director.startAnimation();
  EXPECT_EQ(a.showed + b.showed, 2);
  EXPECT_EQ(t.board.timeSeconds, 1);
  frames(29);
  EXPECT_TRUE(t.faceUp(a));
  EXPECT_EQ(a.cardFront->numberOfRunningActions(), 0);
  frames(1);  // 1.0 s of the scene's own time after the second touch
  EXPECT_EQ(a.cardFront->numberOfRunningActions(), 1);
  frames(18);
  EXPECT_TRUE(t.faceDown(a));
  EXPECT_EQ(a.showed, 0);
  EXPECT_EQ(t.board.timeSeconds, 1);
  frames(12);  // 2.0 s after the first touch
  EXPECT_EQ(t.board.timeSeconds, 2);
  EXPECT_EQ(t.view.timeLabel->text(), "Time: 2");
}

TEST_F(BoardViewTest, TheHitTestWorksInTheGameLayersSpace) {
  t.deal(2);
  frames(testing::kFramesPastTheGap);
  // The layer's offset moves it away from world space. A card in the left column has
  // nothing to its left.
  cardTab_struct* left = &t.board.cardsTab[0];
  for (cardTab_struct& c : t.board.cardsTab)
    if (c.cardBack->position().x < left->cardBack->position().x) left = &c;
  const Rect box = left->cardBack->boundingBox();
  const Vec2 offset = t.layer->position();
  const float y = left->cardBack->position().y;
  const Vec2 misses[] = {{box.minX() + 1, y}, {box.minX() - 1 + offset.x, y + offset.y}, {5, 5}};
  std::int64_t lastMiss = 0;
  for (const Vec2 p : misses) {
    lastMiss = h.clock.nowMilliseconds();
    t.touchAt(p);
    frames(testing::kFramesPastTheGap);
    EXPECT_EQ(left->showed, 0) << p.x;
  }
  EXPECT_EQ(t.board.lastTouchTime, lastMiss);  // the misses were accepted touches
  EXPECT_TRUE(h.audio.effects().empty());
  t.touchAt({box.minX() + 1 + offset.x, y + offset.y});
  EXPECT_EQ(left->showed, 1);
}

TEST_F(BoardViewTest, HudTextsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char *moves, *time;
  };
  const Case cases[] = {
      {"english", "Moves: 1", "Time: 1"},
      {"polish", "Ruchy: 1", "Czas: 1"},
      // A language the game does not know counts in English, not frozen at 0.
      {"Polish", "Moves: 1", "Time: 1"},
      {"", "Moves: 1", "Time: 1"},
  };
  for (const Case& c : cases) {
    t.view.movesLabel->setText("Moves: 0");
    t.view.timeLabel->setText("Time: 0");
    t.values.language = c.language;
    t.board.movesNumber = 1;
    t.board.timeSeconds = 1;
    t.view.setMovesLabel();
    t.view.setTimeLabel();
    EXPECT_EQ(t.view.movesLabel->text(), c.moves) << c.language;
    EXPECT_EQ(t.view.timeLabel->text(), c.time) << c.language;
  }
}

// A whole board of every size, played by touch to its last pair after one wrong turn.
TEST(BoardViewPlayTest, EverySizePlaysToItsLastPair) {
  for (const Grid& grid : grids()) {
    SCOPED_TRACE(::testing::Message() << grid.pairs << " pairs");
    testing::Harness local;
    Table play{local, {0, 105}, themes()[static_cast<std::size_t>(grid.pairs / 2) % themes().size()]};
    std::multiset<int> announced;
    int checks = 0;
    bool complete = false;
    play.board.hooks.newPair = [&](int n) { announced.insert(n); };
    play.board.hooks.checkNewThemeLevel = [&] {
      ++checks;
      complete = complete || play.board.pairsFound == play.values.currentPairsNumber;
    };
    play.deal(grid.pairs);
    ASSERT_EQ(play.board.cardsTab.size(), static_cast<std::size_t>(2 * grid.pairs));

    auto touchCard = [&](const cardTab_struct& c) {
      local.stepFrames(testing::kFramesPastTheGap);
      play.touch(c);
    };
    cardTab_struct& first = play.board.cardsTab.front();
    touchCard(first);
    touchCard(play.partnerOf(first, true));
    local.stepFrames(90);
    ASSERT_EQ(play.board.showedCards, 0);

    for (cardTab_struct& c : play.board.cardsTab)
      if (c.showed == 0) {
        touchCard(c);
        touchCard(play.partnerOf(c));
      }
    local.stepFrames(90);

    EXPECT_EQ(play.board.pairsFound, grid.pairs);
    EXPECT_EQ(play.board.movesNumber, grid.pairs + 1);
    EXPECT_EQ(checks, grid.pairs);
    EXPECT_TRUE(complete);
    std::multiset<int> dealt;
    for (const cardTab_struct& c : play.board.cardsTab) {
      EXPECT_EQ(c.showed, 1);
      EXPECT_TRUE(play.faceUp(c));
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
