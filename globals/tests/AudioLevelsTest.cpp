// Stored levels are used only once they are safe, and a damaged first-launch flag does
// not cost the player the other settings, while a first launch writes every default.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "globals/AudioLevels.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

TEST(AudioLevelsTest, StoredLevelsAreHeldToZeroToOneAndNanReadsAsAbsent) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Covers nan, both infinities, a finite value near the float limit and a negative one, then two
  // levels in range that must pass unchanged, the upper bound included.
  const std::pair<float, float> cases[] = {{std::nanf(""), 0.0f}, {kInf, 1.0f},   {-kInf, 0.0f}, {3.4e38f, 1.0f},
                                           {-5.0f, 0.0f},         {0.25f, 0.25f}, {1.0f, 1.0f}};
  for (const auto& [stored, used] : cases) {
    SCOPED_TRACE(stored);
    ProcessValues values;
    testing::MemoryStore store;
    testing::RecordingAudio audio;
    store.setFloat("isMusicOn", stored);
    store.setFloat("isSoundOn", stored);
    AudioLevels(values, store, audio).loadLevels(true);
    // The value starts at 1.0, so where 1.0 is expected this check alone does not show that
    // loading ran; for infinity the store check below does.
    EXPECT_EQ(values.isMusicOn.load(), used);
    EXPECT_EQ(values.isSoundOn.load(), used);
    EXPECT_EQ(store.getFloat("isMusicOn"), used) << "what is used is written back";
    // The effects volume would not equal `used` at 0, since the engine then gets the floor of
    // 0.001.
    EXPECT_EQ(audio.musicVolume(), used);
  }
}

// A first-launch flag of another type (a damaged or hand-made file) keeps what the
// other keys hold; a flag of false, like none, is a first launch and writes every
// default, the language being the system's.
TEST(AudioLevelsTest, OnlyAFirstLaunchFlagOfAnotherTypeKeepsTheOtherSettings) {
  struct Case {
    const char* what;
    std::function<void(SettingsStore&)> flag;
    bool keeps;
  };
  const Case cases[] = {
      {"a text", [](SettingsStore& s) { s.setString("isGameLaunchFirstTime", "true"); }, true},
      {"a level", [](SettingsStore& s) { s.setFloat("isGameLaunchFirstTime", 1.0f); }, true},
      {"false", [](SettingsStore& s) { s.setBool("isGameLaunchFirstTime", false); }, false},
      {"none", [](SettingsStore&) {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessValues values;
    testing::MemoryStore store;
    testing::RecordingAudio audio;
    c.flag(store);
    store.setFloat("isMusicOn", 0.3f);
    store.setString("language", "english");
    AudioLevels(values, store, audio).firstLaunchDefaults(*knownLanguage("polish"));
    EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
    EXPECT_EQ(store.getFloat("isMusicOn"), c.keeps ? 0.3f : 0.8f);
    EXPECT_EQ(store.getString("language"), c.keeps ? "english" : "polish");
    EXPECT_EQ(store.getFloat("isSoundOn"), 0.8f) << "what holds nothing gets its default";
    EXPECT_TRUE(store.getBool("speech"));
    EXPECT_GE(store.flushCount(), 1);
  }
}

}  // namespace
}  // namespace zuka
