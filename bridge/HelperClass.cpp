/*
 * Binding hands the singleton pointers to services it does not own: plain ones for analytics and
 * the clock, atomic ones for the volume callbacks. Each callback loads its pointers into locals
 * and leaves when one it needs is null. The exported functions at the end ignore their arguments
 * and forward to the same callbacks.
 */
#include "bridge/HelperClass.h"

#include <chrono>

#include "bridge/JniExports.h"
#include "globals/AudioLevels.h"
#include "globals/SceneContext.h"

namespace zuka {

HelperClass& HelperClass::getInstance() {
  // Never destroyed: a host callback may still arrive while the process ends.
  static HelperClass* instance = new HelperClass();
  return *instance;
}

void HelperClass::bind(HostCalls& host, Clock& clock, Audio& audio, const ProcessValues& values,
                       const AppConfig& config) {
  host_ = &host;
  clock_ = &clock;
  analyticsClass_ = config.analyticsClass;
  musicLevel_.store(&values.isMusicOn, std::memory_order_release);
  // Stored last, with release: a thread that gets this pointer from audio() also sees the music
  // level pointer stored before it.
  audio_.store(&audio, std::memory_order_release);
}

void HelperClass::unbind() {
  audio_.store(nullptr, std::memory_order_release);
  musicLevel_.store(nullptr, std::memory_order_release);
  host_ = nullptr;
  clock_ = nullptr;
  analyticsClass_.clear();
}

void HelperClass::addAnalyticsData1(const std::string& event, const std::string& screen,
                                    const std::string& description) {
  if (!host_) return;
  host_->callStatic(analyticsClass_, "addAnalyticsData1", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                    {event, screen, description});
}

std::int64_t HelperClass::getCurrentTime1() const {
  if (clock_) return clock_->nowMilliseconds();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void volumeOff() {
  // Loaded once, so an unbind between the test and the setters cannot turn the tested pointer
  // null.
  Audio* audio = HelperClass::getInstance().audio();
  if (!audio) return;
  audio->setMusicVolume(0);
  audio->setEffectsVolume(kEffectsFloor);
}

void volumeOn() {
  const HelperClass& helper = HelperClass::getInstance();
  Audio* audio = helper.audio();
  const std::atomic<float>* music = helper.musicLevel();
  // Tested before either setter, so at music level 0 the effects volume stays as it was too.
  if (!audio || !music || music->load() == 0) return;
  // Fixed volumes, not the player's levels: those come back with the next foreground.
  audio->setMusicVolume(0.1f);
  audio->setEffectsVolume(1.0f);
}

void saveShareCallback() { volumeOn(); }

}  // namespace zuka

extern "C" {
void ZUKA_JNI_EXPORT(volumeOn)(void*, void*) { zuka::volumeOn(); }
void ZUKA_JNI_EXPORT(volumeOff)(void*, void*) { zuka::volumeOff(); }
void ZUKA_JNI_EXPORT(saveShareCallback)(void*, void*) { zuka::saveShareCallback(); }
}
