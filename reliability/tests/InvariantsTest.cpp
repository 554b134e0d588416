// The monkey's rules catch what they are meant to: each broken rule is reported, and a
// game that keeps to it is not.
#include <gtest/gtest.h>

#include <functional>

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
