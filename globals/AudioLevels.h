#pragma once
// The player's audio levels: mirrored in the process-wide values, kept in the settings
// store and applied to the audio engine. Every write to the store is flushed at once.

#include "globals/Language.h"
#include "globals/ProcessValues.h"
#include "globals/StoredKeys.h"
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
  // On the first launch of an install, writes the stored defaults, `language` being the
  // system's (English where the system's is not the game's). A first-launch flag of
  // another type (a damaged or hand-made file) still means they were written once: only
  // the keys that hold nothing get theirs, and the flag is mended. A flag of false is a
  // first launch like a missing one.
  void firstLaunchDefaults(const Language& language = englishLanguage());
  // The level loading of the launch, of every return to the foreground and of every
  // main menu: the stored music level and then the stored effects level made the
  // levels everywhere, as setMusicStatus and setSoundStatus do, and, at launch, the
  // speech switch read.
  void loadLevels(bool atLaunch);
  // A level as the store holds it, made safe to use: the file may say anything, so it
  // is held to 0..1, and nan reads as an absent level (0).
  float storedLevel(StoredKey<float> key) const;
  // The app went to the background: silence without touching levels or store.
  void silence();

 private:
  ProcessValues& values_;
  SettingsStore& store_;
  Audio& audio_;
};

}  // namespace zuka
