#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "menus/tests/MainSceneTestBed.h"
#include "platform/core/DrawList.h"

namespace zuka::testing {
namespace {

int rateWrites(const MainSceneTestBed& t) {
  int n = 0;
  for (const auto& w : t.bed.h.store.writes()) n += w.key == "isRateLaunchFirstTime";
  return n;
}

// A later run of the app: the first menu's intro ends with the popup shown.
struct PopupBed : MainSceneTestBed {
  PopupBed() {
    bed.h.store.setBool("isRateLaunchFirstTime", true);
    bed.h.store.clearLog();
    openFirst();
    shownAt = stepUntil([this] { return menu->rateusShown(); });
    bed.h.audio.clear();  // the intro's sounds
  }
  double shownAt;
};

TEST(MainSceneRateus, FirstRunOfTheAppOnlyMarksItself) {
  MainSceneTestBed t;
  MainScene* menu = t.openFirst();
  t.bed.h.stepSeconds(8);
  EXPECT_FALSE(menu->rateusShown());
  ASSERT_EQ(rateWrites(t), 1);
  EXPECT_TRUE(t.bed.h.store.getBool("isRateLaunchFirstTime"));
  EXPECT_GE(t.bed.h.store.flushCount(), 1);
}

TEST(MainSceneRateus, LaterRunShowsThePopupOnceWhenTheStripsHaveArrived) {
  PopupBed t;
  EXPECT_NEAR(t.shownAt, 6.9, 1.0 / 60 + 1e-6);
  EXPECT_EQ(rateWrites(t), 0);
  EXPECT_FALSE(t.menu->holdPicture()->isVisible());
  // Drawn: the panel once (its holder is not), the star, the text and both buttons.
  DrawList list;
  t.bed.h.director.buildDrawList(list);
  std::map<std::string, int> drawn;
  for (const DrawQuad& q : list.quads)
    if (q.texture && q.v[0].color.a > 0) ++drawn[q.texture->name()];
  for (const char* piece : {"popup_v1.png", "rateusstar.png", "rateustext.png", "rateus.png", "x_v1.png"})
    EXPECT_EQ(drawn[piece], 1) << piece;

  MainScene* next = t.openLater();
  t.bed.h.stepSeconds(8);
  EXPECT_FALSE(next->rateusShown());
}

TEST(MainSceneRateus, HoldPictureStandsCentredHalfAButtonAboveTheRateButton) {
  PopupBed t;
  const Sprite& button = *t.menu->rateusButton();
  const Rect b =
      transformRect({0, 0, button.contentSize().width, button.contentSize().height}, button.nodeToWorldTransform());
  t.bed.h.press(MainSceneTestBed::centre(button));
  const Sprite& hold = *t.menu->holdPicture();
  EXPECT_TRUE(hold.isVisible());
  EXPECT_EQ(t.menu->holdTarget(), 1);
  const Vec2 lowerLeft = hold.convertToWorldSpace({});
  EXPECT_NEAR(lowerLeft.x + 0.5f * hold.contentSize().width, b.origin.x + 0.5f * b.size.width, 1e-3f);
  EXPECT_NEAR(lowerLeft.y, b.maxY() + 0.5f * b.size.height, 1e-3f);
  EXPECT_TRUE(t.bed.h.audio.effects().empty()) << "the rate button plays no click";
}

struct HoldCase {
  const char* name;
  double heldFor;
  std::vector<bool> litBeforeRelease;
  bool opens;
};

class RateHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(RateHold, OnlyAHoldUntilTheLastLightOpensTheStorePage) {
  const HoldCase& c = GetParam();
  PopupBed t;
  const Vec2 at = MainSceneTestBed::centre(*t.menu->rateusButton());
  t.bed.h.press(at);
  t.bed.h.moveTo({at.x + 200, at.y + 300});  // moving off the button does not cancel it
  t.bed.h.stepSeconds(c.heldFor);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(t.menu->timerFills()[k]->isVisible(), c.litBeforeRelease[k]) << "fill " << k;
  t.bed.h.release(at);
  t.bed.h.stepSeconds(1);
  EXPECT_EQ(t.bed.h.web.opened(),
            c.opens ? std::vector<std::string>{t.bed.config.storePage} : std::vector<std::string>{});
  EXPECT_FALSE(t.menu->holdPicture()->isVisible());
  for (Sprite* fill : t.menu->timerFills()) EXPECT_FALSE(fill->isVisible());
  EXPECT_TRUE(t.menu->rateusShown());
}

// Lights come at 0, 0.2, 0.4, 0.6 and 0.8 s; the gate completes, and hides, at 0.9 s.
INSTANTIATE_TEST_SUITE_P(Cases, RateHold,
                         ::testing::Values(HoldCase{"ReleasedAfterHalfASecond", 0.5, {1, 1, 1, 0, 0}, false},
                                           HoldCase{"HeldForNineTenths", 0.9, {0, 0, 0, 0, 0}, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MainSceneRateus, GateCompletesNineTenthsAfterThePress) {
  PopupBed t;
  t.bed.h.press(MainSceneTestBed::centre(*t.menu->rateusButton()));
  const double pressed = t.bed.h.director.time();
  const double opened = t.stepUntil([&] { return !t.bed.h.web.opened().empty(); }, pressed + 2);
  EXPECT_NEAR(opened - pressed, 0.9, 1.0 / 60 + 1e-6);
}

TEST(MainSceneRateus, SecondPressOnTheRateButtonStartsTheGateAgain) {
  PopupBed t;
  const Vec2 at = MainSceneTestBed::centre(*t.menu->rateusButton());
  t.bed.h.press(at, 0);
  t.bed.h.stepSeconds(0.5);
  t.bed.h.press(at, 1);
  const double second = t.bed.h.director.time();
  const double opened = t.stepUntil([&] { return !t.bed.h.web.opened().empty(); }, second + 2);
  EXPECT_NEAR(opened - second, 0.9, 1.0 / 60 + 1e-6);
  EXPECT_EQ(t.bed.h.web.opened().size(), 1u);
}

// The close button and the back key (Escape, Backspace, a pad's B) close the popup alike.
TEST(MainSceneRateus, CloseButtonOrBackKeyHidesThePopupAtOnceAndLocksInputFor0_4s) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the back key" : "the close button");
    PopupBed t;
    Sprite& close = *t.menu->rateusCloseButton();
    if (byKey)
      t.bed.h.backKey();
    else
      t.bed.h.press(MainSceneTestBed::centre(close));
    EXPECT_FALSE(t.menu->rateusShown());
    EXPECT_FALSE(t.bed.h.director.isInputEnabled());
    EXPECT_EQ(t.effectCount("common_menu_click.mp3"), 1);
    EXPECT_GT(close.numberOfRunningActions(), 0);
    const double pressed = t.bed.h.director.time();
    const double back = t.stepUntil([&] { return t.bed.h.director.isInputEnabled(); });
    EXPECT_NEAR(back - pressed, 0.4, 1.0 / 60 + 1e-6);
    if (!byKey) t.bed.h.release(MainSceneTestBed::centre(close));

    // The menu behind takes touches again, and the back key does nothing more.
    t.tap(t.pairsButton(4));
    EXPECT_EQ(t.bed.values.currentPairsNumber, 4);
    t.bed.h.backKey();
    EXPECT_TRUE(t.bed.h.director.isInputEnabled());
  }
}

// A finger still on the rate button when the back key closes the popup opens nothing
// behind it: the gate stops with the popup.
TEST(MainSceneRateus, TheBackKeyStopsAGateHeldOnTheRateButton) {
  PopupBed t;
  const Vec2 rate = MainSceneTestBed::centre(*t.menu->rateusButton());
  t.bed.h.press(rate);
  t.bed.h.stepSeconds(0.3);
  t.bed.h.backKey();
  EXPECT_FALSE(t.menu->holdPicture()->isVisible());
  t.bed.h.stepSeconds(1.5);
  t.bed.h.release(rate);
  EXPECT_TRUE(t.bed.h.web.opened().empty());
}

// The keyboard's ring comes to the popup's close button, not to the way to the store:
// when the first key comes with the popup up, and when the ring was already on the menu.
TEST(MainSceneRateus, TheFocusGoesToTheCloseButton) {
  for (const bool ringBefore : {false, true}) {
    SCOPED_TRACE(ringBefore ? "ring shown before" : "first key on the popup");
    MainSceneTestBed t;
    t.bed.h.store.setBool("isRateLaunchFirstTime", true);
    MainScene* menu = t.openFirst();
    t.bed.h.stepSeconds(6.5);
    ASSERT_FALSE(menu->rateusShown());
    if (ringBefore) t.bed.h.director.moveFocus(FocusMove::Down);
    t.stepUntil([&] { return menu->rateusShown(); });
    t.bed.h.stepFrames(1);
    if (!ringBefore) t.bed.h.director.moveFocus(FocusMove::Down);
    const auto at = t.bed.h.director.focusedTarget();
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->name, "close");
  }
}

// The close button, pressed by a second finger, hides the popup and locks input; the
// rate button's finger lifted inside that lock must still stop the gate.
TEST(MainSceneRateus, AFingerLiftedInsideTheCloseButtonsLockStopsTheGate) {
  PopupBed t;
  const Vec2 rate = MainSceneTestBed::centre(*t.menu->rateusButton());
  const Vec2 close = MainSceneTestBed::centre(*t.menu->rateusCloseButton());
  t.bed.h.press(rate, 0);
  t.bed.h.stepFrames(3);
  t.bed.h.press(close, 1);
  ASSERT_FALSE(t.bed.h.director.isInputEnabled());
  t.bed.h.stepFrames(3);
  t.bed.h.release(rate, 0);
  t.bed.h.release(close, 1);
  t.bed.h.stepSeconds(1.5);
  EXPECT_TRUE(t.bed.h.web.opened().empty());
  EXPECT_FALSE(t.menu->holdPicture()->isVisible());
}

TEST(MainSceneRateus, TouchesOutsideThePanelsButtonsReachNothing) {
  PopupBed t;
  MainScene* menu = t.menu;
  for (Vec2 p : {Vec2{10, 10}, MainSceneTestBed::centre(t.pairsButton(4)), MainSceneTestBed::centre(t.themeButton(1)),
                 MainSceneTestBed::centre(*menu->playButton()), MainSceneTestBed::centre(*menu->settingsButton())})
    t.bed.h.tap(p);
  // A drag begun on the pairs frame does not move it.
  const Vec2 frame = MainSceneTestBed::centre(*menu->pairsFrame());
  t.bed.h.press(frame);
  t.bed.h.moveTo({frame.x, frame.y + 150});
  t.bed.h.release({frame.x, frame.y + 150});
  t.bed.h.stepSeconds(1);
  EXPECT_TRUE(menu->rateusShown());
  EXPECT_EQ(t.bed.values.currentPairsNumber, 2);
  EXPECT_EQ(t.bed.values.currentThemeNumber, 0);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsFrame()), 284);
  EXPECT_TRUE(t.bed.replacements.empty());
  EXPECT_TRUE(t.bed.h.audio.effects().empty());
  EXPECT_TRUE(t.bed.h.web.opened().empty());
}

// A drag still going on when the popup comes up is not snapped by its release; the
// frame stays dragged and settles at the next touch end that reaches the menu.
TEST(MainSceneRateus, FrameDraggedAcrossThePopupsArrivalSettlesAfterTheClose) {
  MainSceneTestBed t;
  t.bed.h.store.setBool("isRateLaunchFirstTime", true);
  MainScene* menu = t.openFirst();
  t.bed.h.stepSeconds(6.5);
  const Vec2 frame = MainSceneTestBed::centre(*menu->pairsFrame());
  t.bed.h.press(frame);
  t.bed.h.moveTo({frame.x, frame.y + 40});
  ASSERT_EQ(t.bed.values.currentPairsNumber, 4);
  t.stepUntil([&] { return menu->rateusShown(); });
  t.bed.h.release({frame.x, frame.y + 40});
  t.bed.h.stepSeconds(0.5);
  EXPECT_FLOAT_EQ(MainScene::sceneY(*menu->pairsFrame()), frame.y + 40);
  EXPECT_EQ(menu->draggedFrame(), menu->pairsFrame());

  // The close tap's own end falls in the input lock, but the touch began before it: its
  // end still reaches the menu, now without the popup, and settles the frame.
  t.tap(*menu->rateusCloseButton());
  EXPECT_FALSE(t.bed.h.director.isInputEnabled());
  EXPECT_EQ(menu->draggedFrame(), nullptr);
  t.bed.h.stepSeconds(0.5);
  EXPECT_NEAR(MainScene::sceneY(*menu->pairsFrame()), MainScene::sceneY(t.pairsButton(4)), 1e-3f);
}

}  // namespace
}  // namespace zuka::testing
