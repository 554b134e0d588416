#include <gtest/gtest.h>

#include "menus/tests/SettingSceneTestBed.h"

namespace zuka::testing {
namespace {

std::vector<bool> litPattern(const SettingScene& s) {
  std::vector<bool> lit;
  for (const Sprite* fill : s.timerFills()) lit.push_back(fill->isVisible());
  return lit;
}

TEST(SettingSceneGate, ReleasedEarlyLeavesTheAppClosed) {
  SettingSceneTestBed t;
  SettingScene* s = t.open();
  const Vec2 link = t.centre(*s->storeLink());
  t.bed.h.press(link);
  t.bed.h.stepSeconds(0.5);
  EXPECT_TRUE(s->holdPicture()->isVisible());
  EXPECT_EQ(litPattern(*s), (std::vector<bool>{true, true, true, false, false}));

  t.bed.h.release(link);
  EXPECT_FALSE(s->holdPicture()->isVisible());
  EXPECT_EQ(s->litFills(), 0);
  t.bed.h.stepSeconds(1);
  EXPECT_EQ(s->litFills(), 0);
  EXPECT_TRUE(t.bed.h.web.opened().empty());
  EXPECT_EQ(t.outsideCalls(), (std::vector<std::string>{"event Our other games tapped"}));
  // The store link gives no click feedback and takes no input lock.
  EXPECT_TRUE(t.bed.h.audio.effects().empty());
  EXPECT_TRUE(t.bed.h.director.isInputEnabled());
}

// Held to the end, each link leads to its page: the store link reports the passed gate
// before it closes the gate and opens the developer page; the privacy policy opens its
// page while the gate still shows, and reports nothing.
TEST(SettingSceneGate, HeldToTheEndOpensThePage) {
  struct Case {
    bool storeLink;
    int holdTarget;
    std::vector<std::string> calls;
    std::vector<bool> gateShownAtEach;
    int clicks;
  };
  AppConfig config;
  const std::vector<Case> cases{
      {true,
       SettingScene::kOtherGames,
       {"event Our other games tapped", "event parental gateway passed", "open " + config.developerPage},
       {false, true, false},
       0},
      {false, SettingScene::kPrivacyPolicy, {"open " + config.privacyPolicyPage}, {true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storeLink ? "store link" : "privacy policy");
    SettingSceneTestBed t;
    SettingScene* s = t.open();
    Node& link = c.storeLink ? static_cast<Node&>(*s->storeLink()) : *s->privacyButton();
    t.bed.h.press(t.centre(link));
    EXPECT_EQ(s->holdTarget(), c.holdTarget);
    t.bed.h.stepSeconds(0.85);
    EXPECT_EQ(s->litFills(), 5);
    EXPECT_TRUE(t.bed.h.web.opened().empty());
    t.bed.h.stepSeconds(0.05);

    EXPECT_EQ(t.outsideCalls(), c.calls);
    std::vector<bool> shown;
    for (const auto& e : t.outside.log) shown.push_back(e.gateShown);
    EXPECT_EQ(shown, c.gateShownAtEach);
    EXPECT_FALSE(s->holdPicture()->isVisible());
    EXPECT_EQ(s->litFills(), 0);
    EXPECT_EQ(static_cast<int>(t.bed.h.audio.effects().size()), c.clicks);
    for (const auto& call : t.bed.h.host.calls()) {
      EXPECT_EQ(call.className, config.analyticsClass);
      EXPECT_EQ(call.method, "addAnalyticsData1");
      EXPECT_EQ(call.args.at(0), "OtherGames");
      EXPECT_EQ(call.args.at(1), "SettingScene");
    }
    // The finger lifted after the page has opened only hides what is already hidden.
    t.bed.h.release(t.centre(link));
    t.bed.h.stepSeconds(1);
    EXPECT_EQ(t.outsideCalls(), c.calls);
  }
}

// The gate stands next to the link it guards, by the link's own place and size.
TEST(SettingSceneGate, StandsNextToItsLink) {
  SettingSceneTestBed t({1080, 2340});
  SettingScene* s = t.open();
  const Size gate = s->holdPicture()->contentSize();

  t.bed.h.tap(t.centre(*s->storeLink()));
  const Node& panel = *s->panel();
  const Vec2 expectedAtLink{panel.position().x - 0.5f * gate.width,
                            panel.position().y + 0.3f * panel.contentSize().height};
  EXPECT_EQ(s->holdPicture()->position(), expectedAtLink);

  t.bed.h.tap(t.centre(*s->privacyButton()));
  const Sprite& privacy = *s->privacyButton();
  const Vec2 expectedAtPrivacy{privacy.position().x - 0.3f * gate.width,
                               privacy.position().y + 0.3f * privacy.contentSize().height};
  EXPECT_EQ(s->holdPicture()->position(), expectedAtPrivacy);
}

// A finger that wanders off the link leaves the gate running to its end; a touch the
// system cancels (the app sent away and back) stops it, or a tap and a trip away would
// open the page.
TEST(SettingSceneGate, MovingOffDoesNotStopItACancelDoes) {
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "moved off");
    SettingSceneTestBed t;
    SettingScene* s = t.open();
    const Vec2 link = t.centre(*s->storeLink());
    t.bed.h.press(link);
    t.bed.h.stepSeconds(0.3);
    t.bed.h.moveTo({600, 1100});
    if (cancelled) t.bed.h.cancel({600, 1100});
    t.bed.h.stepSeconds(0.7);
    EXPECT_EQ(t.bed.h.web.opened().size(), cancelled ? 0u : 1u);
    EXPECT_FALSE(s->holdPicture()->isVisible());
  }
}

// A second finger on a language button locks input; the gate's finger lifted inside that
// lock must still stop the gate, or two quick fingers would open a page with no hold.
TEST(SettingSceneGate, AFingerLiftedInsideAnotherFingersLockStopsIt) {
  for (const bool storeLink : {true, false}) {
    SCOPED_TRACE(storeLink ? "store link" : "privacy policy");
    SettingSceneTestBed t;
    SettingScene* s = t.open();
    const Vec2 link = t.centre(storeLink ? static_cast<Node&>(*s->storeLink()) : *s->privacyButton());
    const Vec2 polish = t.centre(*s->polishButton());
    t.bed.h.press(link, 0);
    t.bed.h.stepFrames(3);
    t.bed.h.press(polish, 1);
    ASSERT_FALSE(t.bed.h.director.isInputEnabled());
    t.bed.h.stepFrames(3);
    t.bed.h.release(link, 0);
    EXPECT_FALSE(s->holdPicture()->isVisible());
    t.bed.h.stepFrames(3);
    t.bed.h.release(polish, 1);
    t.bed.h.stepSeconds(1.5);
    EXPECT_TRUE(t.bed.h.web.opened().empty());
    EXPECT_EQ(s->litFills(), 0);
  }
}

// A new start abandons the running gate and counts from the first light again.
TEST(SettingSceneGate, ANewStartBeginsAgain) {
  SettingSceneTestBed t;
  SettingScene* s = t.open();
  const Vec2 link = t.centre(*s->storeLink());
  t.bed.h.press(link, 0);
  t.bed.h.stepSeconds(0.5);
  t.bed.h.press(link, 1);
  t.bed.h.stepSeconds(0.85);
  EXPECT_TRUE(t.bed.h.web.opened().empty());
  t.bed.h.stepSeconds(0.05);
  EXPECT_EQ(t.bed.h.web.opened().size(), 1u);
}

}  // namespace
}  // namespace zuka::testing
