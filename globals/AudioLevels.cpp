/*
 * A level set here goes first to the process-wide value, then to the store with a flush, then to
 * the audio engine. Loading clamps what the store holds and sends it down the same path, so a
 * stored 5.0 is written back as 1.0. The first-launch defaults go only to the store, so those
 * levels are heard after a later load.
 */
#include "globals/AudioLevels.h"

#include <algorithm>
#include <cmath>

namespace zuka {

void AudioLevels::setMusicStatus(float level) {
  values_.isMusicOn = level;
  keepStored(store_, stored::isMusicOn, level);
  audio_.setMusicVolume(level);
}

void AudioLevels::setSoundStatus(float level) {
  values_.isSoundOn = level;
  keepStored(store_, stored::isSoundOn, level);
  audio_.setEffectsVolume(level > 0 ? level : kEffectsFloor);
}

void AudioLevels::firstLaunchDefaults(const Language& language) {
  if (readStored(store_, stored::isGameLaunchFirstTime)) return;
  const bool keepTheStored = holdsOtherThan(store_, stored::isGameLaunchFirstTime);
  writeStored(store_, stored::isGameLaunchFirstTime, true);  // carried by the next flush
  bool flushed = false;
  auto put = [&]<class T>(StoredKey<T> key, const T& value) {
    if (keepTheStored && store_.has(key.name)) return;
    keepStored(store_, key, value);
    flushed = true;
  };
  put(stored::isMusicOn, 0.8f);
  put(stored::isSoundOn, 0.8f);
  put(stored::speech, true);
  put(stored::language, std::string(language.stored));
  // When every key already held something, no put has flushed the mended flag.
  if (!flushed) store_.flush();
}

float AudioLevels::storedLevel(StoredKey<float> key) const {
  const float level = readStored(store_, key);
  // Nan is tested first because clamp's comparisons are false for it and would return it
  // unchanged.
  return std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
}

void AudioLevels::loadLevels(bool atLaunch) {
  setMusicStatus(storedLevel(stored::isMusicOn));
  setSoundStatus(storedLevel(stored::isSoundOn));
  if (atLaunch) values_.speech = readStored(store_, stored::speech);
}

void AudioLevels::silence() {
  audio_.setMusicVolume(0);
  audio_.setEffectsVolume(kEffectsFloor);
}

}  // namespace zuka
