#include "globals/AudioLevels.h"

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
  if (store_.getBool("isGameLaunchFirstTime")) return;
  store_.setBool("isGameLaunchFirstTime", true);  // carried by the next flush
  store_.setFloat("isMusicOn", 0.8f);
  store_.flush();
  store_.setFloat("isSoundOn", 0.8f);
  store_.flush();
  store_.setBool("speech", true);
  store_.flush();
  store_.setString("language", "english");
  store_.flush();
}

void AudioLevels::loadLevels(bool atLaunch) {
  setMusicStatus(store_.getFloat("isMusicOn"));
  setSoundStatus(store_.getFloat("isSoundOn"));
  if (atLaunch) values_.speech = store_.getBool("speech");
}

void AudioLevels::silence() {
  audio_.setMusicVolume(0);
  audio_.setEffectsVolume(kEffectsFloor);
}

}  // namespace zuka
