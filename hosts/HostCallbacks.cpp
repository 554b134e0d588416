#include "hosts/HostCallbacks.h"

namespace zuka {

HostCallbacks::HostCallbacks(Application& app) : app_(app) {}

void HostCallbacks::call(const std::string& name) {
  Audio& audio = app_.context().services.audio;
  if (name == "volumeOff") {
    audio.setMusicVolume(0);
    audio.setEffectsVolume(kEffectsFloor);
  } else if (name == "volumeOn" || name == "saveShareCallback") {
    if (app_.values().isMusicOn.load() != 0) {
      audio.setMusicVolume(0.1f);
      audio.setEffectsVolume(1.0f);
    }
  }
}

}  // namespace zuka
