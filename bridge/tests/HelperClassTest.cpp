// HelperClass's analytics and clock, and the host's volume callbacks.
#include <gtest/gtest.h>

#include <chrono>

#include "bridge/HelperClass.h"
#include "bridge/JniExports.h"
#include "globals/AudioLevels.h"
#include "globals/SceneContext.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

// Binds the process-wide singleton to this fixture's own services for one test and unbinds it
// afterwards, so no test inherits another's binding.
class HelperClassTest : public ::testing::Test {
 protected:
  HelperClassTest() {
    // Set before bind, which copies the name; a later change to `config` would not reach the
    // singleton.
    config.analyticsClass = "org/example/Stats";
    HelperClass::getInstance().bind(h.host, h.clock, h.audio, values, config);
  }
  // The destructor body runs before the members are destroyed, so the singleton lets go of its
  // pointers while the services still exist.
  ~HelperClassTest() override { HelperClass::getInstance().unbind(); }

  testing::Harness h;
  ProcessValues values;
  AppConfig config;
  // Declared last because it is built from `values` and `h`, and members are initialised in order
  // of declaration.
  AudioLevels levels{values, h.store, h.audio};
};

TEST_F(HelperClassTest, AnalyticsGoToTheConfiguredClass) {
  HelperClass::getInstance().addAnalyticsData1("OtherGames", "SettingScene", "Our other games tapped");
  ASSERT_EQ(h.host.calls().size(), 1u);
  const auto& call = h.host.calls()[0];
  EXPECT_EQ(call.className, "org/example/Stats");
  EXPECT_EQ(call.method, "addAnalyticsData1");
  EXPECT_EQ(call.signature, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  EXPECT_EQ(call.args, (std::vector<std::string>{"OtherGames", "SettingScene", "Our other games tapped"}));
}

TEST_F(HelperClassTest, ClockFollowsTheBoundClock) {
  HelperClass& helper = HelperClass::getInstance();
  const std::int64_t start = helper.getCurrentTime1();
  EXPECT_EQ(start, h.clock.nowMilliseconds());
  // A quarter of a second on the harness is 250 ms on the bound clock; the exact comparison works
  // because that clock is virtual.
  h.step(0.25);
  EXPECT_EQ(helper.getCurrentTime1(), start + 250);
}

TEST_F(HelperClassTest, UnboundItCallsNobodyAndReadsTheWallClock) {
  HelperClass& helper = HelperClass::getInstance();
  // The fixture's destructor unbinds again, which merely stores the same nulls a second time.
  helper.unbind();
  helper.addAnalyticsData1("StartPlaying", "GameScene", "x");
  EXPECT_TRUE(h.host.calls().empty());
  // A volume that volumeOff would change to 0 if it still reached the audio service.
  h.audio.setMusicVolume(0.5f);
  volumeOff();
  EXPECT_EQ(h.audio.musicVolume(), 0.5f);

  using namespace std::chrono;
  const auto wall = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
  // Two wall-clock readings bracket the helper's, as the real clock may move between calls and
  // equality could fail.
  const std::int64_t before = wall();
  const std::int64_t now = helper.getCurrentTime1();
  EXPECT_LE(before, now);
  EXPECT_LE(now, wall());
}

TEST_F(HelperClassTest, VolumeCallbacksSetOnlyTheVolumes) {
  struct Case {
    const char* name;
    void (*callback)();
    float musicLevel;
    float musicVolume, effectsVolume;  // afterwards; they start at 0.5 and 0.6
  };
  // The starting volumes, 0.5 and 0.6, differ from all the values the callbacks set (0, 0.001, 0.1
  // and 1), so an untouched volume can be told from a set one.
  const Case cases[] = {
      {"volumeOn", volumeOn, 0.0f, 0.5f, 0.6f},
      {"volumeOn", volumeOn, 0.3f, 0.1f, 1.0f},
      {"saveShareCallback", saveShareCallback, 0.0f, 0.5f, 0.6f},
      {"saveShareCallback", saveShareCallback, 0.3f, 0.1f, 1.0f},
      {"volumeOff", volumeOff, 0.3f, 0.0f, 0.001f},
      {"volumeOff", volumeOff, 0.0f, 0.0f, 0.001f},
      // The names the host's runtime calls reach the same callbacks.
      {"exported volumeOn",
       [] {
         // The macro expands to the exported function's name. The lambda captures nothing, so it
         // converts to the plain function pointer that Case holds.
         ZUKA_JNI_EXPORT(volumeOn)
         (nullptr, nullptr);
       },
       0.3f, 0.1f, 1.0f},
      {"exported volumeOn",
       [] {
         ZUKA_JNI_EXPORT(volumeOn)
         (nullptr, nullptr);
       },
       0.0f, 0.5f, 0.6f},
      {"exported volumeOff",
       [] {
         ZUKA_JNI_EXPORT(volumeOff)
         (nullptr, nullptr);
       },
       0.3f, 0.0f, 0.001f},
      {"exported saveShareCallback",
       [] {
         ZUKA_JNI_EXPORT(saveShareCallback)
         (nullptr, nullptr);
       },
       0.3f, 0.1f, 1.0f},
  };
  for (const Case& c : cases) {
    // Written straight into the values, not through `levels`, so that the callback alone decides
    // what the checks below see.
    values.isMusicOn = c.musicLevel;
    // With the sound level at 0, the rows expecting effects at 1.0 also show that volumeOn looks
    // at the music level alone.
    values.isSoundOn = 0.0f;
    h.audio.setMusicVolume(0.5f);
    h.audio.setEffectsVolume(0.6f);
    h.store.clearLog();
    c.callback();
    EXPECT_EQ(h.audio.musicVolume(), c.musicVolume) << c.name << " at music level " << c.musicLevel;
    EXPECT_EQ(h.audio.effectsVolume(), c.effectsVolume) << c.name << " at music level " << c.musicLevel;
    EXPECT_EQ(values.isMusicOn.load(), c.musicLevel) << c.name;
    EXPECT_EQ(values.isSoundOn.load(), 0.0f) << c.name;
    EXPECT_TRUE(h.store.writes().empty()) << c.name;
    EXPECT_EQ(h.store.flushCount(), 0) << c.name;
  }
}

TEST_F(HelperClassTest, TheForegroundBringsBackTheStoredLevels) {
  levels.setMusicStatus(0.5f);
  levels.setSoundStatus(0.7f);
  // The music level is 0.5, not 0, so volumeOn acts in its turn instead of returning early.
  for (void (*callback)() : {volumeOff, volumeOn}) {
    callback();
    // Shows that the callback moved the volume away (to 0, then to 0.1), so the 0.5 found after
    // loadLevels must have been put back by it.
    EXPECT_NE(h.audio.musicVolume(), 0.5f);
    levels.loadLevels(false);
    EXPECT_EQ(h.audio.musicVolume(), 0.5f);
    EXPECT_EQ(h.audio.effectsVolume(), 0.7f);
    EXPECT_EQ(h.store.getFloat("isMusicOn"), 0.5f);
    EXPECT_EQ(h.store.getFloat("isSoundOn"), 0.7f);
  }
}

}  // namespace
}  // namespace zuka
