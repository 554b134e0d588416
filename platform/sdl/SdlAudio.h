#pragma once
// Music and sound effects of the desktop game, through the SDL mixer; files are read
// from the asset folder by name, through readAssetFile's checks and limits. Without an audio
// device, or for a file that cannot be loaded, it stays silent and warns once; nothing else changes for the game.
//
// Effects are decoded whole when first played or preloaded, and the most recently played
// stay decoded within a budget of bytes: every found pair speaks a name of its own, and
// keeping them all would grow for as long as the game is played. A decoded effect leaves
// only while no channel plays it, and a preloaded one only once it has been played.
//
// Volumes may be set from any thread. Set on the thread that made this object (the
// frame loop's), a volume reaches the mixer at once: going to the background must be
// silent even when no frame follows, as in a hidden browser page. Set from another
// thread (the host's callbacks), it is only stored, and the frame thread hands it to the
// mixer at its next audio call or at update(), whichever comes first. Every other call
// belongs to the frame-loop thread.

#include <atomic>
#include <cstddef>
#include <list>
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
  // The clicks, a card's turn and the last found pair's sounds, at the mixer's 44.1 kHz
  // stereo (a spoken name is 0.2 to 0.4 MiB decoded, a click 20 to 50 KiB).
  static constexpr std::size_t kDefaultEffectBudget = std::size_t{512} << 10;
  // An effect is decoded whole, so one must be short: the longest the game has is 2.6 s.
  static constexpr double kLongestEffectSeconds = 10;
  // The most the decoded effects may take, those playing or preloaded included: a window
  // held 0.73 MiB at most in 150 s of its demo.
  static constexpr std::size_t kEffectLimit = std::size_t{4} << 20;

  // Opens the default audio device; `diagnostics` must outlive this object.
  SdlAudio(std::string folder, Diagnostics& diagnostics, std::size_t effectBudget = kDefaultEffectBudget);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when there is no audio device; every call is then silent.
  bool isOpen() const { return open_; }
  // Applies volumes set from other threads and lets effects that have ended leave when
  // past the budget; call once a frame.
  void update();
  // The bytes of the decoded effects kept now (beyond the budget only while they play or
  // wait for their first play after a preload).
  std::size_t effectBytes() const { return effectBytes_; }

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
  // The decoded effect, now the most recently used, or null (after one warning).
  Chunk* chunk(const std::string& file);
  // Frees the least recently used effects that may go until `budget` holds, the most
  // recent one aside with `newestStays` (it is the one about to be played).
  void keepEffectsWithin(std::size_t budget, bool newestStays);
  // Why an effect's file may not be decoded, or "": not a sound it can measure, too long,
  // or more than the effects held leave room for (then `full`).
  std::string effectProblem(const std::string& bytes, bool& full);
  void applyVolumes();
  std::string pathOf(const std::string& file) const;
  void missing(const std::string& file, const char* what, const std::string& why);
  // A sound file's bytes, through the asset checks; nothing, with `why`, when refused.
  std::optional<std::string> read(const std::string& file, bool music, std::string& why) const;

  std::string folder_;
  Diagnostics& diagnostics_;
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Music>> musics_;
  std::map<std::string, std::unique_ptr<Chunk>> chunks_;  // decoded, or null for a file that failed
  std::list<std::string> recentEffects_;                  // the decoded ones, most recent first
  std::size_t effectBytes_ = 0;
  std::size_t effectBudget_;
  std::size_t effectLimit_ = kEffectLimit;
  std::set<std::string> warned_;
  std::atomic<float> musicVolume_{1.0f};
  std::atomic<float> effectsVolume_{1.0f};
  std::atomic<bool> volumesChanged_{true};
  std::thread::id frameThread_ = std::this_thread::get_id();
};

// The seconds of sound in an effect's file, read from its frames (MP3) or its header
// (WAV) without decoding it; -1 for a file that is neither.
double soundSeconds(const std::string& bytes);

}  // namespace zuka
