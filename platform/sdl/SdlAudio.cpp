/*
 * Plays music and effects through SDL_mixer and keeps what it loads in maps by file name. A play
 * or preload call looks the name up; on a miss the file is read through the asset checks and
 * handed to the mixer, and a failure is stored too. Music entries stay until shutdown, while
 * decoded effects also sit in a recency list that is trimmed to a byte budget. Volumes are atomics
 * with a shared changed flag, so another thread can set them and the frame thread passes them on.
 * Nothing reaches the mixer unless the constructor opened the device.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/AssetFile.h"
#include "platform/sdl/SdlAssets.h"

namespace zuka {

struct SdlAudio::Music {
  Mix_Music* music = nullptr;
  std::string bytes;  // music is decoded from these as it plays
  // This body runs before the members are destroyed, so the mixer lets go of the music while the
  // bytes it reads still exist.
  ~Music() {
    if (music) Mix_FreeMusic(music);
  }
};

struct SdlAudio::Chunk {
  Mix_Chunk* chunk = nullptr;
  bool preloaded = false;                   // kept until its first play
  std::list<std::string>::iterator recent;  // its place in recentEffects_, when decoded
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

namespace {

constexpr int kEffectChannels = 16;  // enough for a burst of card sounds to overlap

// Maps 0..1 onto the mixer's 0..128 scale, so 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Out of range means a slip somewhere; silence is the safe side of it.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

SdlAudio::SdlAudio(std::string folder, Diagnostics& diagnostics, std::size_t effectBudget)
    : folder_(std::move(folder)), diagnostics_(diagnostics), effectBudget_(effectBudget) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    diagnostics_.warn(std::string("no sound: the audio system cannot start (") + SDL_GetError() + ")");
    return;
  }
  // Not fatal: the device is still opened without the MP3 decoder.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
    diagnostics_.warn(std::string("MP3 files cannot be decoded (") + Mix_GetError() +
                      "); music and effects stay silent");
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    diagnostics_.warn(std::string("no sound: the audio device cannot be opened (") + Mix_GetError() + ")");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  open_ = true;
  // The changed flag starts out true, so this first call always hands the mixer both volumes.
  applyVolumes();
}

SdlAudio::~SdlAudio() { shutdown(); }

void SdlAudio::shutdown() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Chunks and music must be freed before Mix_CloseAudio, while the mixer that owns their playback
  // is still up.
  chunks_.clear();
  recentEffects_.clear();
  effectBytes_ = 0;
  musics_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

std::string SdlAudio::pathOf(const std::string& file) const {
  if (folder_.empty()) return file;
  return folder_.back() == '/' ? folder_ + file : folder_ + "/" + file;
}

void SdlAudio::missing(const std::string& file, const char* what, const std::string& why) {
  // Keyed by name alone, so a file that fails both as music and as a sound is reported once.
  if (!warned_.insert(file).second) return;
  diagnostics_.warn(std::string(what) + " " + file + " could not be loaded from " + folder_ + " (" + why +
                    "); it stays silent");
}

std::optional<std::string> SdlAudio::read(const std::string& file, bool music, std::string& why) const {
  if (!isPlainAssetName(file)) {
    why = "not a plain file name of the asset folder";
    return std::nullopt;
  }
  return readAssetFile(pathOf(file), music ? AssetKind::Music : AssetKind::Sound, why);
}

SdlAudio::Music* SdlAudio::music(const std::string& file) {
  auto it = musics_.find(file);
  if (it == musics_.end()) {
    auto m = std::make_unique<Music>();
    std::string why;
    if (auto bytes = read(file, true, why)) {
      // The bytes move to their final place before the mixer gets a pointer to them; the entry
      // lives on the heap, so moving its unique_ptr into the map leaves that pointer good.
      m->bytes = std::move(*bytes);
      m->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m->bytes.data(), static_cast<int>(m->bytes.size())), 1);
      if (!m->music) why = Mix_GetError();
    }
    if (!m->music) missing(file, "music", why);
    // A failed file is stored with a null music, so later calls return null without reading the
    // disk again.
    it = musics_.emplace(file, std::move(m)).first;
  }
  return it->second->music ? it->second.get() : nullptr;
}

SdlAudio::Chunk* SdlAudio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    auto c = std::make_unique<Chunk>();
    std::string why;
    if (const auto bytes = read(file, false, why)) {
      // The effect is decoded whole here, so the file's bytes may go when this block ends.
      c->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
      if (!c->chunk) why = Mix_GetError();
    }
    if (!c->chunk) missing(file, "sound", why);
    it = chunks_.emplace(file, std::move(c)).first;
    if (Chunk& added = *it->second; added.chunk) {
      added.recent = recentEffects_.insert(recentEffects_.begin(), file);
      effectBytes_ += added.chunk->alen;
      // Trimming spares the front of the list, where this effect was just put, so `it` is still
      // valid below.
      keepEffectsWithinBudget();
    }
  } else if (it->second->chunk) {
    // Splicing moves the node itself, so the iterator stored in the chunk stays valid.
    recentEffects_.splice(recentEffects_.begin(), recentEffects_, it->second->recent);
  }
  return it->second->chunk ? it->second.get() : nullptr;
}

void SdlAudio::keepEffectsWithinBudget() {
  auto playing = [](const Mix_Chunk* c) {
    for (int channel = 0; channel < kEffectChannels; ++channel)
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == c) return true;
    return false;
  };
  // The most recent stays whatever its size: it is the one about to be played.
  for (auto at = recentEffects_.end(); effectBytes_ > effectBudget_ && at != recentEffects_.begin();) {
    // Walks from the oldest towards the front. With a budget of 500 and idle effects of 200, 100
    // and 300, newest first, the 300 goes, 300 remain and the loop stops.
    --at;
    if (at == recentEffects_.begin()) break;
    const auto found = chunks_.find(*at);
    const Chunk& c = *found->second;
    // Freeing a chunk halts the channels that play it.
    if (c.preloaded || playing(c.chunk)) continue;
    effectBytes_ -= c.chunk->alen;
    // Erasing returns the next older position, so the next step back lands on the next newer
    // effect.
    at = recentEffects_.erase(at);
    chunks_.erase(found);
  }
}

void SdlAudio::applyVolumes() {
  // The flag is cleared before the volumes are read: one stored in between raises it again and is
  // applied next time, not lost.
  if (!open_ || !volumesChanged_.exchange(false)) return;
  Mix_VolumeMusic(mixerVolume(musicVolume_.load()));
  Mix_Volume(-1, mixerVolume(effectsVolume_.load()));
}

void SdlAudio::update() {
  applyVolumes();
  // Effects that were spared because they were playing get another chance to leave here.
  if (effectBytes_ > effectBudget_) keepEffectsWithinBudget();
}

void SdlAudio::preloadMusic(const std::string& file) {
  if (open_) music(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
  if (!open_) return;
  applyVolumes();
  if (Music* m = music(file)) {
    // The mixer counts plays, not repeats: 1 plays the track once.
    if (Mix_PlayMusic(m->music, loop ? -1 : 1) != 0) {
      diagnostics_.warn("music " + file + " could not be played (" + Mix_GetError() + ")");
    }
  }
}

void SdlAudio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

bool SdlAudio::isMusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

void SdlAudio::setMusicVolume(float volume) {
  // The value is stored before the flag, so a frame thread that sees the flag also sees the new
  // volume. 1.5 is kept as 1, and a negative or NaN as 0.
  musicVolume_.store(clampVolume(volume));
  volumesChanged_.store(true);
  if (std::this_thread::get_id() == frameThread_) applyVolumes();
}

void SdlAudio::preloadEffect(const std::string& file) {
  if (!open_) return;
  // Marked only after loading, which is soon enough since trimming never takes the newest effect.
  if (Chunk* c = chunk(file)) c->preloaded = true;
}

void SdlAudio::playEffect(const std::string& file) {
  if (!open_) return;
  applyVolumes();
  if (Chunk* c = chunk(file)) {
    // From here the effect can be trimmed once it has ended and a newer one is at the front.
    c->preloaded = false;
    // All channels busy: the new sound is dropped, as the old ones are the ones heard.
    Mix_PlayChannel(-1, c->chunk, 0);
  }
}

void SdlAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
  effectsVolume_.store(clampVolume(volume));
  volumesChanged_.store(true);
  if (std::this_thread::get_id() == frameThread_) applyVolumes();
}

}  // namespace zuka
