// The game scene on virtual time: a board played to its end with the rewards'
// timeline, the gift star's touch rule, the names in both languages, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "cards/Grid.h"
#include "cards/tests/TouchGap.h"
#include "game/GameScene.h"
#include "platform/core/Focus.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Logged {
  double at;
  std::string what;
};

class GameSceneTest : public ::testing::Test {
 protected:
  void open(int pairs = 2, int theme = 2) {
    bed.values.currentPairsNumber = pairs;
    bed.values.currentThemeNumber = theme;
    for (int i = 1; i <= 4; ++i) bed.h.assets.setSize("tyl_karty" + std::to_string(i) + ".png", {150, 186});
    bed.h.assets.setSize("gwiazda1.png", {300, 290});
    game = bed.open<GameScene>();
    ASSERT_NE(game, nullptr);
  }

  // Steps whole frames, noting when each effect and analytics event happened.
  void run(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      bed.h.stepFrames(1);
      collect();
    }
  }
  void collect() {
    const auto& effects = bed.h.audio.effects();
    for (; seenEffects < effects.size(); ++seenEffects) log.push_back({now(), effects[seenEffects].file});
    const auto& calls = bed.h.host.calls();
    for (; seenCalls < calls.size(); ++seenCalls) log.push_back({now(), calls[seenCalls].args.at(0)});
  }
  double now() const { return bed.h.director.time(); }
  double when(const std::string& what) const {
    for (const Logged& l : log)
      if (l.what == what) return l.at;
    return -1;
  }

  Vec2 centreOf(const cardTab_struct& c) const {
    return game->gameLayer()->convertToWorldSpace(c.cardBack->position());
  }
  // The two cards of the deck with `number`.
  std::pair<const cardTab_struct*, const cardTab_struct*> pairOf(int number) const {
    const cardTab_struct* first = nullptr;
    for (const auto& c : game->board().cardsTab)
      if (c.cardNumber == number) {
        if (first) return {first, &c};
        first = &c;
      }
    return {first, nullptr};
  }
  std::vector<int> numbers() const {
    std::vector<int> n;
    for (const auto& c : game->board().cardsTab)
      if (std::find(n.begin(), n.end(), c.cardNumber) == n.end()) n.push_back(c.cardNumber);
    return n;
  }
  void tap(Vec2 p) {
    bed.h.press(p);
    run(kFrame);
    bed.h.release(p);
  }
  // A 2-pair nature board played to its end, until the gift star has come.
  void playToTheGiftStar() {
    open(2, 0);
    run(0.5);
    const auto n = numbers();
    matchPair(n[0]);
    run(testing::kSecondsPastTheGap);
    matchPair(n[1]);
    for (int i = 0; i < 600 && !game->giftStar(); ++i) run(kFrame);
  }
  // Touches both cards of pair `number`, the second as soon as the gap lets it through.
  void matchPair(int number) {
    auto [a, b] = pairOf(number);
    tap(centreOf(*a));
    run(testing::kSecondsPastTheGap - kFrame);
    tap(centreOf(*b));
  }

  testing::ScreenBed bed;
  GameScene* game = nullptr;
  std::vector<Logged> log;
  std::size_t seenEffects = 0, seenCalls = 0;
};

TEST_F(GameSceneTest, BoardPlayedToItsEndFollowsTheRewardTimeline) {
  open(2, 2);
  collect();
  EXPECT_EQ(when("StartPlaying"), 0);
  EXPECT_EQ(bed.h.host.calls()[0].args,
            (std::vector<std::string>{"StartPlaying", "GameScene",
                                      "start playing game with card numbers : 2 and theme : food"}));
  run(0.5);
  const auto n = numbers();
  matchPair(n[0]);
  run(2.0);
  matchPair(n[1]);
  const double lastTouch = now();
  const double t0 = lastTouch + 0.3;  // the last pair is announced
  run(1.5);
  // The end check stopped the timer; the scene is still this board's.
  EXPECT_EQ(game->board().timeSeconds, static_cast<int>(std::floor(t0 + 1.0 - 0.5 + 1e-9)));
  EXPECT_EQ(game->movesLabel()->text(), "Moves: 2");
  run(7.5);  // past the next board's fade: `game` is gone

  const std::string name = "food" + std::to_string(n[1]) + ".mp3";
  EXPECT_NEAR(when(name), t0, kFrame + 1e-9);
  double praise = -1;
  for (const Logged& l : log)
    if (l.what.rfind("good", 0) == 0) praise = l.at;
  EXPECT_NEAR(praise, t0 + 2.2, kFrame + 1e-9);
  EXPECT_NEAR(when("starAppears.mp3"), t0 + 2.2, kFrame + 1e-9);
  EXPECT_NEAR(when("starLaugh.mp3"), t0 + 4.9, 2 * kFrame + 1e-9);
  EXPECT_NEAR(when("SuccessLevel"), t0 + 6.4, 2 * kFrame + 1e-9);
  ASSERT_EQ(bed.replacements.size(), 1u);
  EXPECT_EQ(bed.replacements[0].to, "GameScene");
  EXPECT_EQ(bed.replacements[0].fade, 0.8);
}

// What a player sees of the board, for whoever plays it by its touch targets (the demo
// player): a card turned up shows its picture and cannot be turned again, and the board
// has settled only once the turn and what follows a found pair are over.
TEST_F(GameSceneTest, ATurnedCardShowsItsPictureAndTheBoardSettlesAfterWhatFollows) {
  open(2, 2);
  run(0.5);
  auto [a, b] = pairOf(numbers()[0]);
  auto card = [&](const cardTab_struct* c) {
    TouchTargets targets;
    game->touchTargets(targets);
    const std::string name = "card " + std::to_string(c - game->board().cardsTab.data());
    for (const TouchTarget& t : targets)
      if (t.name == name) return t;
    ADD_FAILURE() << "no " << name;
    return TouchTarget{};
  };
  EXPECT_TRUE(game->isSettled());
  EXPECT_EQ(card(a).shows, "");
  tap(centreOf(*a));
  EXPECT_EQ(card(a).shows, a->imageName);
  EXPECT_FALSE(card(a).enabled);
  EXPECT_EQ(card(b).shows, "");
  EXPECT_FALSE(game->isSettled());
  run(0.3);
  EXPECT_TRUE(game->isSettled());
  tap(centreOf(*b));
  run(1.2);
  EXPECT_FALSE(game->isSettled()) << "the end check is still to come";
  run(0.15);
  EXPECT_TRUE(game->isSettled());
  EXPECT_EQ(card(b).shows, b->imageName);
}

TEST_F(GameSceneTest, GiftStarFliesWhenTouchedAtRestOnly) {
  playToTheGiftStar();
  ASSERT_NE(game->giftStar(), nullptr);
  const Vec2 star = game->gameLayer()->convertToWorldSpace(game->giftStarRestPosition());
  // During its appear animation the touch goes to the cards (all shown): nothing.
  run(0.3);
  tap(star);
  EXPECT_EQ(when("starLaugh.mp3"), -1);
  run(0.5);  // the smile phase has begun
  ASSERT_TRUE(game->isGiftStarActive());
  const double touched = now();
  tap(star);
  EXPECT_NEAR(when("starLaugh.mp3"), touched, kFrame + 1e-9);  // logged after the frame
  run(0.3);
  tap(star);  // flying: ignored
  run(1.5);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const Logged& l) { return l.what == "starLaugh.mp3"; }), 1);
  EXPECT_NEAR(when("SuccessLevel"), touched + 1.5, kFrame + 1e-9);
}

TEST_F(GameSceneTest, WhileTheGiftStarIsActiveItTakesTheTouchesTheGapLetsThrough) {
  playToTheGiftStar();
  for (int i = 0; i < 60 && !game->isGiftStarActive(); ++i) run(kFrame);
  ASSERT_TRUE(game->isGiftStarActive());
  const Vec2 star = game->gameLayer()->convertToWorldSpace(game->giftStarRestPosition());
  auto clicks = [&] {
    return std::count_if(log.begin(), log.end(), [](const Logged& l) { return l.what == "click_fingers.mp3"; });
  };
  const auto clicksBefore = clicks();

  // A card that is face down again still never turns: the touch is the star's.
  cardTab_struct& card = game->board().cardsTab[0];
  card.showed = 0;
  const std::int64_t accepted = bed.h.clock.nowMilliseconds();
  tap(centreOf(card));
  EXPECT_EQ(card.showed, 0);
  EXPECT_EQ(clicks(), clicksBefore);
  EXPECT_EQ(game->board().lastTouchTime, accepted);
  // In the gap's last frame after it the star is not asked either; in the first frame
  // past the gap it flies.
  run(testing::kSecondsPastTheGap - 2 * kFrame);
  tap(star);
  EXPECT_EQ(when("starLaugh.mp3"), -1);
  tap(star);
  EXPECT_NE(when("starLaugh.mp3"), -1);
}

TEST_F(GameSceneTest, NameAndRecordingFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* text;
    const char* suffix;
  };
  // A language the game does not know reads and speaks English, and counts in it.
  const Case cases[] = {
      {"polish", "kiełbasa", "PL"}, {"english", "sausage", ""}, {"", "sausage", ""}, {"klingon", "sausage", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    testing::ScreenBed b;
    b.values.language = c.language;
    b.values.currentThemeNumber = 2;
    auto* g = b.open<GameScene>();
    EXPECT_EQ(g->getTextForThemeAndCardNumber(themes()[2], 19), c.text);
    g->playProperPairSound(themes()[2], 19);
    EXPECT_EQ(b.h.audio.effects().back().file, std::string("food19") + c.suffix + ".mp3");
    EXPECT_EQ(g->getTextForThemeAndCardNumber(themes()[2], 20), "pizza");
    EXPECT_EQ(g->getTextForThemeAndCardNumber(themes()[4], 17), "Australia");
    EXPECT_EQ(g->movesLabel()->text(), std::string(c.suffix) == "PL" ? "Ruchy: 0" : "Moves: 0");
    g->playFanfareSound();
    EXPECT_EQ(b.h.audio.effects().back().file.substr(5), std::string(c.suffix) + ".mp3");
  }
}

TEST_F(GameSceneTest, SpeechOffKeepsStarsAndPraiseButNoName) {
  bed.values.speech = false;
  open(2, 1);
  run(0.5);
  const auto n = numbers();
  matchPair(n[0]);
  run(0.5);
  EXPECT_EQ(game->nameLabel()->opacity(), 0);
  const auto stars = std::count_if(game->gameLayer()->children().begin(), game->gameLayer()->children().end(),
                                   [](const auto& c) { return c->zOrder() == 100; });
  EXPECT_EQ(stars, 3);
  matchPair(n[1]);
  run(3.0);
  for (const Logged& l : log) EXPECT_EQ(l.what.rfind("numbers", 0), std::string::npos) << l.what;
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const Logged& l) { return l.what.rfind("good", 0) == 0; }));
}

TEST_F(GameSceneTest, SecondNameCutsTheFirstOff) {
  open(4, 2);
  run(0.5);
  const auto n = numbers();
  matchPair(n[0]);
  run(0.3);  // the first name is fading in
  EXPECT_EQ(game->nameLabel()->text(), game->getTextForThemeAndCardNumber(themes()[2], n[0]));
  run(0.45);
  matchPair(n[1]);
  run(0.3 + kFrame);
  EXPECT_EQ(game->nameLabel()->text(), game->getTextForThemeAndCardNumber(themes()[2], n[1]));
  EXPECT_LT(game->nameLabel()->opacity(), 64);  // fading in again from nothing
}

TEST_F(GameSceneTest, BackButtonGivesFeedbackLocksInputAndLeaves) {
  open();
  run(0.5);
  Sprite* back = game->backButton();
  tap(back->position());
  EXPECT_EQ(bed.h.audio.effects().back().file, "common_menu_click.mp3");
  EXPECT_FALSE(bed.h.director.isInputEnabled());
  run(0.2);
  EXPECT_NEAR(back->scaleX(), 1.1f, 0.02);
  ASSERT_EQ(bed.replacements.size(), 1u);
  EXPECT_EQ(bed.replacements[0].to, "MainScene");
  EXPECT_EQ(bed.replacements[0].fade, 0.8);
  run(0.4);
  EXPECT_TRUE(bed.h.director.isInputEnabled());
  EXPECT_EQ(back->scaleX(), 1.0f);
  // The mend: a second tap and the back key inside the fade ask for nothing more.
  tap(back->position());
  bed.h.backKey();
  run(0.3);
  EXPECT_EQ(bed.replacements.size(), 1u);
  collect();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const Logged& l) { return l.what == "StopPlaying"; }), 1);
}

TEST_F(GameSceneTest, BackKeyLeavesWithoutTheButtonsFeedback) {
  open();
  bed.h.backKey();
  collect();
  EXPECT_EQ(when("StopPlaying"), 0);
  EXPECT_EQ(when("common_menu_click.mp3"), -1);
  EXPECT_EQ(game->backButton()->numberOfRunningActions(), 0);
  EXPECT_EQ(bed.replacements.at(0).to, "MainScene");
}

TEST_F(GameSceneTest, BackButtonDuringTheFadeLeavesInputOnForTheMenu) {
  open();
  bed.h.backKey();
  run(0.65);  // the back key's lock is over, the fade is not
  ASSERT_TRUE(bed.h.director.isInputEnabled());
  tap(game->backButton()->position());
  run(1.0);  // the game scene is gone, and any re-enable it had scheduled with it
  EXPECT_TRUE(bed.h.director.isInputEnabled());
  EXPECT_EQ(bed.replacements.size(), 1u);
}

TEST_F(GameSceneTest, LeavingRightAfterTheEndSendsStopPlayingOnly) {
  open(2, 3);
  run(0.5);
  const auto n = numbers();
  matchPair(n[0]);
  run(testing::kSecondsPastTheGap);
  matchPair(n[1]);
  run(1.5);
  ASSERT_TRUE(game->isLevelFinished());
  bed.h.backKey();
  run(8.0);  // the star would have flown and ended the board long ago
  EXPECT_EQ(when("SuccessLevel"), -1);
  EXPECT_NE(when("StopPlaying"), -1);
  ASSERT_EQ(bed.replacements.size(), 1u);
  EXPECT_EQ(bed.replacements[0].to, "MainScene");
}

// The arrows on every board, on the frames the layouts are drawn for: from each card,
// a move goes to the nearest card in its row or column that way, over empty cells, and
// where there is none in line it goes to the same element on every frame (so an exact
// tie, right from card 5 of 8 pairs, is broken alike on all of them).
TEST(GameSceneArrows, MoveAlongTheGridsRowsAndColumnsOnEveryBoardAndFrame) {
  const Size frames[] = {{640, 1136}, {1080, 2340}, {1536, 2048}, {720, 1280}};
  const FocusMove moves[] = {FocusMove::Up, FocusMove::Down, FocusMove::Left, FocusMove::Right};
  const char* names[] = {"up", "down", "left", "right"};
  for (const Grid& grid : grids()) {
    std::map<std::string, std::string> first;  // "card N up" -> where the first frame went
    for (const Size frame : frames) {
      SCOPED_TRACE(std::to_string(grid.pairs) + " pairs on " + std::to_string(int(frame.width)) + "x" +
                   std::to_string(int(frame.height)));
      testing::ScreenBed b(frame);
      b.values.currentPairsNumber = grid.pairs;
      for (int i = 1; i <= 4; ++i) b.h.assets.setSize("tyl_karty" + std::to_string(i) + ".png", {150, 186});
      auto* g = b.open<GameScene>();
      TouchTargets targets;
      Focus::targetsOf(g, b.h.director.visibleSize(), targets);
      // Each card's row and column, by the rank of its place among the cards'.
      std::vector<float> xs, ys;
      std::map<std::string, std::pair<int, int>> cell;
      for (const TouchTarget& t : targets)
        if (t.name.starts_with("card ")) xs.push_back(t.point.x), ys.push_back(t.point.y);
      auto rank = [](std::vector<float> v, float at, bool down) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end(), [](float a, float c) { return std::fabs(a - c) < 1; }), v.end());
        const int r = static_cast<int>(std::count_if(v.begin(), v.end(), [&](float x) { return x < at - 1; }));
        return down ? static_cast<int>(v.size()) - 1 - r : r;
      };
      for (const TouchTarget& t : targets)
        if (t.name.starts_with("card ")) cell[t.name] = {rank(ys, t.point.y, true), rank(xs, t.point.x, false)};
      ASSERT_EQ(static_cast<int>(cell.size()), 2 * grid.pairs);
      for (std::size_t from = 0; from < targets.size(); ++from) {
        if (!cell.count(targets[from].name)) continue;
        const auto [row, column] = cell[targets[from].name];
        for (int m = 0; m < 4; ++m) {
          Focus focus;
          focus.reveal(targets);
          for (std::size_t k = 0; k < from; ++k) focus.move(targets, FocusMove::Next);
          ASSERT_EQ(focus.name(), targets[from].name);
          focus.move(targets, moves[m]);
          const std::string key = targets[from].name + " " + names[m];
          // The nearest card in line that way, if any.
          const int dr = m == 0 ? -1 : m == 1 ? 1 : 0, dc = m == 2 ? -1 : m == 3 ? 1 : 0;
          std::string inLine;
          for (int step = 1; step < 9 && inLine.empty(); ++step) {
            for (const auto& [name, rc] : cell)
              if (rc.first == row + dr * step && rc.second == column + dc * step) inLine = name;
          }
          if (!inLine.empty()) {
            EXPECT_EQ(focus.name(), inLine) << key;
          }
          if (!first.count(key)) first[key] = focus.name();
          EXPECT_EQ(focus.name(), first[key]) << key;
        }
      }
    }
  }
}

TEST_F(GameSceneTest, LayoutOnATallPhone) {
  testing::ScreenBed tall({1080, 2340});
  auto* g = tall.open<GameScene>();
  EXPECT_NEAR(g->backButton()->position().y, 1081 * 1386.667f / 1136 - 50, 0.05);
  const Rect moves = g->movesLabel()->boundingBox();
  EXPECT_NEAR(moves.maxY(), 1113.28f * 1386.667f / 1136 - 50, 0.05);
  EXPECT_NEAR(g->gameLayer()->position().y, 125.33f, 0.01);
}

}  // namespace
}  // namespace zuka
