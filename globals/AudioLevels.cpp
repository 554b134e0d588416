#include "globals/AudioLevels.h"

#include <algorithm>
#include <cmath>

namespace zuka {

void AudioLevels::setMusicStatus(float level) {
  values_.isMusicOn = level;
  store_.setFloat("isMusicOn", level);
  store_.flush();
  audio_.setMusicVolume(level);
}

void AudioLevels::setSoundStatus(float level) {
  values_.isSoundOn = level;
  store_.setFloat("isSoundOn", level);
  store_.flush();
  audio_.setEffectsVolume(level > 0 ? level : kEffectsFloor);
}

void AudioLevels::firstLaunchDefaults() {
  constexpr const char* kFlag = "isGameLaunchFirstTime";
  if (store_.getBool(kFlag)) return;
  const bool keepStored = store_.has(kFlag);
  store_.setBool(kFlag, true);  // carried by the next flush
  bool flushed = false;
  auto put = [&](const char* key, auto&& write) {
    if (keepStored && store_.has(key)) return;
    write(key);
    store_.flush();
    flushed = true;
  };
  put("isMusicOn", [this](const char* k) { store_.setFloat(k, 0.8f); });
  put("isSoundOn", [this](const char* k) { store_.setFloat(k, 0.8f); });
  put("speech", [this](const char* k) { store_.setBool(k, true); });
  put("language", [this](const char* k) { store_.setString(k, "english"); });
  if (!flushed) store_.flush();
}

float AudioLevels::storedLevel(const std::string& key) const {
  const float level = store_.getFloat(key);
  return std::isnan(level) ? 0.0f : std::clamp(level, 0.0f, 1.0f);
}

void AudioLevels::loadLevels(bool atLaunch) {
  setMusicStatus(storedLevel("isMusicOn"));
  setSoundStatus(storedLevel("isSoundOn"));
  if (atLaunch) values_.speech = store_.getBool("speech");
}

void AudioLevels::silence() {
  audio_.setMusicVolume(0);
  audio_.setEffectsVolume(kEffectsFloor);
}

}  // namespace zuka
