#pragma once
// The player's audio levels: mirrored in the process-wide values, kept in the settings
// store and applied to the audio engine. Every write to the store is flushed at once.

#include "globals/ProcessValues.h"
#include "platform/core/Services.h"

namespace zuka {

// The effects volume never goes below this, so that a level of 0 is near silence
// rather than the audio engine's own "off".
inline constexpr float kEffectsFloor = 0.001f;

class AudioLevels {
 public:
  AudioLevels(ProcessValues& values, SettingsStore& store, Audio& audio)
      : values_(values), store_(store), audio_(audio) {}

  // Makes `level` the music level everywhere: the value, the store, the volume.
  void setMusicStatus(float level);
  // Makes `level` the effects level everywhere; the volume keeps the floor.
  void setSoundStatus(float level);
  // On the first launch of an install, writes the stored defaults.
  void firstLaunchDefaults();
  // Applies the stored levels (and, at launch, reads the speech switch).
  void loadLevels(bool atLaunch);
  // The app went to the background: silence without touching levels or store.
  void silence();

 private:
  ProcessValues& values_;
  SettingsStore& store_;
  Audio& audio_;
};

}  // namespace zuka
