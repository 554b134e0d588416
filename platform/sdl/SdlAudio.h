#pragma once
// Music and sound effects of the desktop game, through the SDL mixer; files are read
// from the asset folder by name, through readAssetFile's checks and limits, and kept once loaded. Without an audio
// device, or for a file that cannot be loaded, it stays silent and warns once; nothing else changes for the game.
//
// Volumes may be set from any thread. Set on the thread that made this object (the
// frame loop's), a volume reaches the mixer at once: going to the background must be
// silent even when no frame follows, as in a hidden browser page. Set from another
// thread (the host's callbacks), it is only stored, and the frame thread hands it to the
// mixer at its next audio call or at update(), whichever comes first. Every other call
// belongs to the frame-loop thread.

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/core/Services.h"

namespace zuka {

class SdlAudio : public Audio {
 public:
  // Opens the default audio device; `diagnostics` must outlive this object.
  SdlAudio(std::string folder, Diagnostics& diagnostics);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when there is no audio device; every call is then silent.
  bool isOpen() const { return open_; }
  // Applies volumes set from other threads; call once a frame.
  void update();

  void preloadMusic(const std::string& file) override;
  void playMusic(const std::string& file, bool loop) override;
  void stopMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;
  float musicVolume() const override { return musicVolume_.load(); }

  void preloadEffect(const std::string& file) override;
  void playEffect(const std::string& file) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;
  float effectsVolume() const override { return effectsVolume_.load(); }

  // Stops everything and closes the device; later calls are silent. Called by the
  // destructor if not before.
  void shutdown() override;

 private:
  struct Music;
  struct Chunk;
  // The loaded file, or null (after one warning) if it cannot be loaded.
  Music* music(const std::string& file);
  Chunk* chunk(const std::string& file);
  void applyVolumes();
  std::string pathOf(const std::string& file) const;
  void missing(const std::string& file, const char* what, const std::string& why);
  // A sound file's bytes, through the asset checks; nothing, with `why`, when refused.
  std::optional<std::string> read(const std::string& file, bool music, std::string& why) const;

  std::string folder_;
  Diagnostics& diagnostics_;
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Music>> musics_;
  std::map<std::string, std::unique_ptr<Chunk>> chunks_;
  std::set<std::string> warned_;
  std::atomic<float> musicVolume_{1.0f};
  std::atomic<float> effectsVolume_{1.0f};
  std::atomic<bool> volumesChanged_{true};
  std::thread::id frameThread_ = std::this_thread::get_id();
};

}  // namespace zuka
