#include <gtest/gtest.h>

#include <vector>

#include "menus/tests/MainSceneTestBed.h"

namespace zuka::testing {
namespace {

constexpr float kEps = 1e-3f;

// Where the pairs inner bar ends after a tap: sharing the move with the frame, or held
// at one of its bounds while the frame goes the rest of the way.
enum class Stop { Shared, Lowest, Highest };

struct PairsTapCase {
  const char* name;
  std::vector<int> before;  // taps that set the scene up, each left to finish
  int tapped;
  Stop stop;
};

class PairsTap : public ::testing::TestWithParam<PairsTapCase> {};

TEST_P(PairsTap, FrameEndsOverTheTappedButtonAndTheStripStaysInBounds) {
  const PairsTapCase& c = GetParam();
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  for (int pairs : c.before) {
    t.tap(t.pairsButton(pairs));
    t.bed.h.stepSeconds(0.35);
  }
  Node& bar = *menu->pairsInnerBar();
  Sprite& frame = *menu->pairsFrame();
  Sprite& tapped = t.pairsButton(c.tapped);
  const float y0 = MainScene::sceneY(bar);
  const float f0 = MainScene::sceneY(frame);
  const float d = MainScene::sceneY(t.pairsButton(t.bed.values.currentPairsNumber)) - MainScene::sceneY(tapped);
  const float offsetInBar = tapped.position().y;
  const int clicks = t.effectCount("click_fingers.mp3");

  t.bed.h.press(MainSceneTestBed::centre(tapped));
  EXPECT_EQ(t.bed.values.currentPairsNumber, c.tapped);
  EXPECT_EQ(t.effectCount("click_fingers.mp3"), clicks + 1);

  const float T = t.bed.values.layout.ViewResolutionSize.height;
  const float barEnd = c.stop == Stop::Shared   ? y0 + 0.7f * d
                       : c.stop == Stop::Lowest ? T - 1136
                                                : MainSceneTestBed::kPairsBarMax;
  const float frameEnd = barEnd + offsetInBar;
  // Plain moves: halfway in time is halfway in place.
  t.bed.h.stepFrames(9);
  EXPECT_NEAR(MainScene::sceneY(frame), 0.5f * (f0 + frameEnd), kEps);
  EXPECT_NEAR(MainScene::sceneY(bar), 0.5f * (y0 + barEnd), kEps);
  t.bed.h.stepFrames(9);
  t.bed.h.release(MainSceneTestBed::centre(tapped));
  EXPECT_NEAR(MainScene::sceneY(bar), barEnd, kEps);
  EXPECT_NEAR(MainScene::sceneY(frame), MainScene::sceneY(tapped), kEps);
  EXPECT_GE(MainScene::sceneY(bar), T - 1136 - kEps);
  EXPECT_LE(MainScene::sceneY(bar), menu->pairsInnerBarMaxY() + kEps);
}

INSTANTIATE_TEST_SUITE_P(Cases, PairsTap,
                         ::testing::Values(PairsTapCase{"UpOneShared", {}, 4, Stop::Shared},
                                           PairsTapCase{"UpThreeStopsAtLowest", {}, 8, Stop::Lowest},
                                           PairsTapCase{"UpWhenAlreadyLowestMovesOnlyTheFrame", {8}, 10, Stop::Lowest},
                                           PairsTapCase{"DownOneShared", {8}, 6, Stop::Shared},
                                           PairsTapCase{"DownOneSharedNearTheTop", {8, 6}, 4, Stop::Shared},
                                           PairsTapCase{"DownToTwoStopsAtHighest", {8}, 2, Stop::Highest},
                                           PairsTapCase{"TwoFromEighteenScrolledDown", {8, 18}, 2, Stop::Highest}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MainSceneStrips, PairsBoundsAreTheScreenTopAndTheTwoPairButtonUnderTheFrame) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  EXPECT_FLOAT_EQ(menu->pairsInnerBarMaxY(), MainSceneTestBed::kPairsBarMax);
  // Already at its lowest place, the strip does not move at all: the frame goes the
  // whole way, 121 up.
  t.tap(t.pairsButton(8));
  t.bed.h.stepSeconds(0.35);
  ASSERT_FLOAT_EQ(MainScene::sceneY(*menu->pairsInnerBar()), 0);
  const float f0 = MainScene::sceneY(*menu->pairsFrame());
  t.tap(t.pairsButton(10));
  t.bed.h.stepSeconds(0.35);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsInnerBar()), 0);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsFrame()), f0 + MainSceneTestBed::kPairsPitch);
}

// On a tall screen the strip's lowest place (T - H) lies above its highest (M): every tap
// then holds the strip at one of them, and the frame must still end over the button.
TEST(MainSceneStrips, OnATallScreenTheFrameStillEndsOverTheTappedButton) {
  MainSceneTestBed t({1080, 2340});
  MainScene* menu = t.openLater();
  const float T = t.bed.values.layout.ViewResolutionSize.height;
  ASSERT_GT(T - 1136, menu->pairsInnerBarMaxY());
  for (int pairs : {12, 4, 18, 2}) {
    t.tap(t.pairsButton(pairs));
    t.bed.h.stepSeconds(0.35);
    EXPECT_NEAR(MainScene::sceneY(*menu->pairsFrame()), MainScene::sceneY(t.pairsButton(pairs)), kEps) << pairs;
    EXPECT_EQ(t.bed.values.currentPairsNumber, pairs);
  }
}

TEST(MainSceneStrips, TapOnTheChosenButtonChangesNothing) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  for (Sprite* chosen : {&t.pairsButton(2), &t.themeButton(0)}) {
    t.tap(*chosen);
    t.bed.h.stepSeconds(0.35);
  }
  EXPECT_EQ(t.bed.values.currentPairsNumber, 2);
  EXPECT_EQ(t.bed.values.currentThemeNumber, 0);
  EXPECT_TRUE(t.bed.h.audio.effects().empty());
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsFrame()), 284);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsInnerBar()), MainSceneTestBed::kPairsBarMax);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->themeFrame()), 284);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->themeInnerBar()), 284);
}

// The board is dealt for the choices when play is pressed; a tap or a drag during the
// fade must not change what it then reads (its pairs to find, its names).
TEST(MainSceneStrips, ChoicesStayOnceTheMenuIsLeaving) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  t.bed.h.press(MainSceneTestBed::centre(*menu->themeFrame()), 0);
  t.bed.h.press(MainSceneTestBed::centre(*menu->playButton()), 1);
  ASSERT_TRUE(menu->isLeaving());
  t.bed.h.stepFrames(1);
  t.bed.h.moveTo(MainSceneTestBed::centre(t.themeButton(3)), 0);
  t.bed.h.release(MainSceneTestBed::centre(t.themeButton(3)), 0);
  t.tap(t.pairsButton(8));
  t.tap(t.themeButton(2));
  EXPECT_EQ(t.bed.values.currentPairsNumber, 2);
  EXPECT_EQ(t.bed.values.currentThemeNumber, 0);
}

TEST(MainSceneStrips, ThemeTapTwoButtonsDownMovesFrameAndStripOneButtonEach) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  t.tap(t.themeButton(3));
  t.bed.h.stepSeconds(0.35);
  const float f0 = MainScene::sceneY(*menu->themeFrame());
  const float b0 = MainScene::sceneY(*menu->themeInnerBar());
  const float pitch = MainSceneTestBed::kThemePitch;

  t.tap(t.themeButton(1));
  EXPECT_EQ(t.bed.values.currentThemeNumber, 1);
  EXPECT_EQ(t.effectCount("click_fingers.mp3"), 2);
  t.bed.h.stepFrames(8);  // 0.15 s since the press
  EXPECT_NEAR(MainScene::sceneY(*menu->themeFrame()), f0 - 0.5f * pitch, kEps);
  EXPECT_NEAR(MainScene::sceneY(*menu->themeInnerBar()), b0 + 0.5f * pitch, kEps);
  t.bed.h.stepFrames(9);
  EXPECT_NEAR(MainScene::sceneY(*menu->themeFrame()), f0 - pitch, kEps);
  EXPECT_NEAR(MainScene::sceneY(*menu->themeInnerBar()), b0 + pitch, kEps);
  EXPECT_NEAR(MainScene::sceneY(*menu->themeFrame()), MainScene::sceneY(t.themeButton(1)), kEps);
}

struct DragCase {
  const char* name;
  int before;  // a tap that sets the scene up, or 0
  float to;    // the finger moves from the frame in steps of 10 to here
  float frameY, barY;
  int pairs, clicks;
};

class PairsDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(PairsDrag, FrameFollowsOnlyBetweenTheEndButtonsAndTheChoiceFollowsTheFinger) {
  const DragCase& c = GetParam();
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  if (c.before) {
    t.tap(t.pairsButton(c.before));
    t.bed.h.stepSeconds(0.35);
  }
  const int clicks = t.effectCount("click_fingers.mp3");
  const Vec2 from = MainSceneTestBed::centre(*menu->pairsFrame());
  t.bed.h.press(from);
  ASSERT_EQ(menu->draggedFrame(), menu->pairsFrame());
  const float step = c.to > from.y ? 10.0f : -10.0f;
  for (float y = from.y + step; step > 0 ? y <= c.to : y >= c.to; y += step) {
    const float x = from.x;
    t.bed.h.moveTo({x, y});
    t.bed.h.stepFrames(1);
  }
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsFrame()), c.frameY);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsInnerBar()), c.barY);
  EXPECT_EQ(t.bed.values.currentPairsNumber, c.pairs);
  EXPECT_EQ(t.effectCount("click_fingers.mp3") - clicks, c.clicks);
}

// Upwards the strip scrolls down twice as fast as the finger until its top meets the
// screen's; the step that gets there overshoots by 11. The band between the 2- and
// 18-pair centres then ends at scene y 1012, so the frame stops at 1004 while the
// choice reaches 18. Downwards from 8 pairs (strip at 0, frame at 418) the strip rises
// until it has passed its highest place 229, to 240; the band then starts at 295.
INSTANTIATE_TEST_SUITE_P(Cases, PairsDrag,
                         ::testing::Values(DragCase{"PastTheLastButton", 0, 1104, 1004, -11, 18, 8},
                                           DragCase{"BelowTheFirstButton", 0, 150, 284, 229, 2, 0},
                                           DragCase{"DownPastTheFirstButton", 8, 248, 298, 240, 2, 3}),
                         [](const auto& row) { return std::string(row.param.name); });

struct SnapCase {
  const char* name;
  bool pairs;
  float dragTo;
  int choice;
  float frameY, barY;  // after the snap
};

class Snap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snap, ReleasedFrameSettlesOnTheChosenButtonIn0_1s) {
  const SnapCase& c = GetParam();
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  Sprite& frame = c.pairs ? *menu->pairsFrame() : *menu->themeFrame();
  Node& bar = c.pairs ? *menu->pairsInnerBar() : *menu->themeInnerBar();
  const float x = MainSceneTestBed::centre(frame).x;
  t.bed.h.press({x, 284});
  t.bed.h.moveTo({x, c.dragTo});
  t.bed.h.stepFrames(1);
  const float f0 = MainScene::sceneY(frame), b0 = MainScene::sceneY(bar);
  EXPECT_FLOAT_EQ(f0, c.dragTo);
  t.bed.h.release({x, c.dragTo});
  EXPECT_EQ(menu->draggedFrame(), nullptr);
  t.bed.h.stepFrames(3);
  EXPECT_NEAR(MainScene::sceneY(frame), 0.5f * (f0 + c.frameY), kEps);
  EXPECT_NEAR(MainScene::sceneY(bar), 0.5f * (b0 + c.barY), kEps);
  t.bed.h.stepFrames(3);
  EXPECT_NEAR(MainScene::sceneY(frame), c.frameY, kEps);
  EXPECT_NEAR(MainScene::sceneY(bar), c.barY, kEps);
  EXPECT_EQ(c.pairs ? t.bed.values.currentPairsNumber : t.bed.values.currentThemeNumber, c.choice);
  const Sprite& chosen = c.pairs ? t.pairsButton(c.choice) : t.themeButton(c.choice);
  EXPECT_NEAR(MainScene::sceneY(frame), MainScene::sceneY(chosen), kEps);
}

// Pairs: the frame takes a third of the way back, the strip two thirds; theme: halves.
INSTANTIATE_TEST_SUITE_P(Cases, Snap,
                         ::testing::Values(SnapCase{"PairsBackToTwo", true, 300, 2, 284, 229},
                                           SnapCase{"PairsOnToEight", true, 400, 8, 405, -13},
                                           SnapCase{"ThemeBackToNature", false, 300, 0, 284, 284},
                                           SnapCase{"ThemeOnToMechanics", false, 450, 3, 473.75f, 94.25f}),
                         [](const auto& row) { return std::string(row.param.name); });

// The ring walks the pairs strip by keys alone: each button it comes to stands wholly
// in view, the strip and its frame scrolling together within the strip's bounds, so that
// the buttons past the screen's top are reached up to 18; the choice stays 2 and the
// frame stays over it. The theme strip, all in view, does not move.
TEST(MainSceneStrips, TheRingScrollsTheStripToShowItsButton) {
  MainSceneTestBed t;
  MainScene* menu = t.openLater();
  Director& d = t.bed.h.director;
  const float top = d.visibleSize().height;
  const float themeBar = MainScene::sceneY(*menu->themeInnerBar());
  d.moveFocus(FocusMove::Down);  // shows the ring, on play
  d.moveFocus(FocusMove::Next);
  d.moveFocus(FocusMove::Next);  // round the end, from settings
  for (int pairs = 2; pairs <= 18; pairs += 2) {
    SCOPED_TRACE(pairs);
    ASSERT_EQ(d.focusedTarget()->name, "pairs " + std::to_string(pairs));
    const Rect box = d.focusedTarget()->box;
    EXPECT_GE(box.minY(), 0);
    EXPECT_LE(box.maxY(), top);
    EXPECT_NEAR(MainScene::sceneY(*menu->pairsFrame()), MainScene::sceneY(t.pairsButton(2)), 1e-3);
    const float bar = MainScene::sceneY(*menu->pairsInnerBar());
    EXPECT_GE(bar, top - 1136 - 1e-3);
    EXPECT_LE(bar, MainSceneTestBed::kPairsBarMax + 1e-3);
    d.moveFocus(FocusMove::Up);
  }
  EXPECT_EQ(d.focusedTarget()->name, "pairs 18") << "nothing above 18";
  EXPECT_EQ(t.bed.values.currentPairsNumber, 2);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->themeInnerBar()), themeBar);
  // And back down to the 2-pair button, which stays in view all the way.
  for (int k = 0; k < 8; ++k) d.moveFocus(FocusMove::Down);
  EXPECT_EQ(d.focusedTarget()->name, "pairs 2");
  EXPECT_GE(d.focusedTarget()->box.minY(), 0);
}

// Coming back to the menu with the ring shown (the back key on a board, the settings'
// back button), the ring lands on play, not on a strip's button at the screen's edge.
TEST(MainSceneStrips, TheRingComesBackToTheMenuOnPlay) {
  MainSceneTestBed t;
  t.openLater();
  Director& d = t.bed.h.director;
  d.moveFocus(FocusMove::Down);
  d.moveFocus(FocusMove::Next);
  d.moveFocus(FocusMove::Next);
  ASSERT_EQ(d.focusedTarget()->name, "pairs 2");
  t.openLater();
  t.bed.h.stepFrames(1);
  ASSERT_TRUE(t.bed.h.director.focusedTarget().has_value());
  EXPECT_EQ(t.bed.h.director.focusedTarget()->name, "play");
}

}  // namespace
}  // namespace zuka::testing
