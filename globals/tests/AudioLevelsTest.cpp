// Stored levels are used only once they are safe, and a damaged first-launch flag does
// not cost the player the other settings.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(AudioLevelsTest, AFirstLaunchFlagOfAnotherTypeKeepsTheOtherSettings) {
  ProcessValues values;
  testing::MemoryStore store;
  testing::RecordingAudio audio;
  // A text under the flag's key: the key is present but does not read as true, which is the case
  // that keeps stored settings.
  store.setString("isGameLaunchFirstTime", "true");
  store.setFloat("isMusicOn", 0.3f);
  store.setString("language", "polish");
  AudioLevels(values, store, audio).firstLaunchDefaults();
  EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
  // 0.3 differs from the default of 0.8, so an overwrite would show.
  EXPECT_EQ(store.getFloat("isMusicOn"), 0.3f);
  EXPECT_EQ(store.getString("language"), "polish");
  EXPECT_EQ(store.getFloat("isSoundOn"), 0.8f) << "what holds nothing gets its default";
  EXPECT_TRUE(store.getBool("speech"));
  // The sound level and the speech switch are written here, and each write flushes.
  EXPECT_GE(store.flushCount(), 1);

  // A true first launch writes every default.
  testing::MemoryStore fresh;
  // This store has no flag at all, so the level already in it is replaced.
  fresh.setFloat("isMusicOn", 0.3f);
  AudioLevels(values, fresh, audio).firstLaunchDefaults();
  EXPECT_EQ(fresh.getFloat("isMusicOn"), 0.8f);
}

}  // namespace
}  // namespace zuka
