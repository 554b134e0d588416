// The monkey's rules catch what they are meant to: each broken rule is reported, and a
// game that keeps to it is not.
#include <gtest/gtest.h>

#include <functional>

#include "menus/tests/SettingSceneTestBed.h"
#include "platform/testing/Harness.h"
#include "reliability/Invariants.h"

namespace zuka {
namespace {

// A bare scene watched by the rules.
struct Watched {
  testing::Harness h;
  ProcessValues values;
  AppConfig config;
  Invariants rules{h.director, values, config, h.audio, h.web, h.store};

  Watched() {
    values.isMusicOn = 0.8f;
    values.isSoundOn = 0.8f;
    h.director.runWithScene(std::make_unique<Scene>());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      h.stepFrames(1);
      rules.afterFrame(testing::Harness::kFrame);
    }
  }
};

TEST(InvariantsTest, AQuietGameKeepsEveryRule) {
  Watched t;
  t.h.store.setFloat("isMusicOn", 0.8f);
  t.h.store.setString("language", "polish");
  t.h.director.setInputEnabled(false);
  t.frames(36);  // a 0.6 s lock
  t.h.director.setInputEnabled(true);
  t.frames(60);
  EXPECT_TRUE(t.rules.faults().empty()) << t.rules.faults().front();
}

TEST(InvariantsTest, EachBrokenRuleIsReported) {
  struct Case {
    const char* what;
    std::function<void(Watched&)> breakIt;
  };
  const Case cases[] = {
      {"a foreign store key", [](Watched& t) { t.h.store.setBool("cheat", true); }},
      {"a loud volume", [](Watched& t) { t.h.audio.setMusicVolume(1.5f); }},
      {"a negative level", [](Watched& t) { t.values.isSoundOn = -0.1f; }},
      {"input off too long", [](Watched& t) { t.h.director.setInputEnabled(false); }},
      {"a page without a hold", [](Watched& t) { t.h.web.open(t.config.privacyPolicyPage); }},
      {"an unknown page", [](Watched& t) { t.h.web.open("file:///etc/passwd"); }},
      {"two changes at once",
       [](Watched& t) {
         t.h.director.replaceScene(std::make_unique<Scene>(), 0.8);
         t.h.director.replaceScene(std::make_unique<Scene>(), 0.8);
       }},
  };
  for (const Case& c : cases) {
    Watched t;
    c.breakIt(t);
    t.frames(60);
    EXPECT_FALSE(t.rules.faults().empty()) << c.what;
  }
}

// The rules follow the fingers as they are, input on or off: a page that opens after its
// link's finger was lifted inside a lock, or a slider holding a touch whose finger is up,
// breaks them; the same with the finger down does not.
TEST(InvariantsTest, FingersLiftedWhileInputIsOffStillCount) {
  struct Case {
    const char* name;
    std::function<void(testing::SettingSceneTestBed&, SettingScene&)> act;
    bool broken;
    bool page = false;  // a page opens 0.9 s after the press, by the gate or, where it was stopped, by force
  };
  auto link = [](testing::SettingSceneTestBed& t, SettingScene& s) { return t.centre(*s.storeLink()); };
  const Case cases[] = {
      {"a page with the link held", [&](auto& t, auto& s) { t.bed.h.press(link(t, s)); }, false, true},
      {"a page after the link's finger was lifted inside a lock",
       [&](auto& t, auto& s) {
         t.bed.h.press(link(t, s));
         t.bed.h.director.setInputEnabled(false);
         t.bed.h.release(link(t, s));
       },
       true, true},
      {"a slider held by its finger",
       [](auto& t, auto& s) { t.bed.h.press(testing::SettingSceneTestBed::along(*s.soundSlider(), 0.5f)); }, false},
      {"a slider holding a touch no finger is on",
       [](auto&, auto& s) {
         s.scene()->dispatchTouches(TouchPhase::Began,
                                    {{5, testing::SettingSceneTestBed::along(*s.soundSlider(), 0.5f)}});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::SettingSceneTestBed t;
    SettingScene* s = t.open();
    Invariants rules(t.bed.h.director, t.bed.values, t.bed.config, t.bed.h.audio, t.bed.h.web, t.bed.h.store);
    c.act(t, *s);
    for (int i = 0; i < 54; ++i) {
      t.bed.h.stepFrames(1);
      if (c.page && i == 53 && t.bed.h.web.opened().empty()) t.bed.h.web.open(t.bed.config.developerPage);
      rules.afterFrame(testing::Harness::kFrame);
    }
    t.bed.h.director.setInputEnabled(true);
    EXPECT_EQ(!rules.faults().empty(), c.broken) << (rules.faults().empty() ? "" : rules.faults().front());
  }
}

// Frames stepped in the background do not count towards a lock.
TEST(InvariantsTest, TheBackgroundDoesNotCountAsLockedTime) {
  Watched t;
  t.h.director.setInputEnabled(false);
  t.frames(30);
  t.h.director.stopAnimation();
  t.frames(600);
  t.h.director.startAnimation();
  t.frames(5);
  t.h.director.setInputEnabled(true);
  t.frames(1);
  EXPECT_TRUE(t.rules.faults().empty()) << t.rules.faults().front();
}

}  // namespace
}  // namespace zuka
