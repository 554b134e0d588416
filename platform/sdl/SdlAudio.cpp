/*
 * Plays music and short effects through SDL_mixer, loading each file by name on first use. Music
 * keeps its compressed bytes in memory and stays loaded until shutdown, while effects are measured
 * from their headers, decoded whole and kept in a most-recent-first list that is trimmed against a
 * byte budget. The map of effects, that list and the byte count describe the same set and must
 * change together. Playing, preloading and stopping do nothing unless the constructor opened the
 * device. Volumes pass through atomics and a changed flag, which the frame thread empties into the
 * mixer.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/sdl/AssetFile.h"
#include "platform/sdl/SdlAssets.h"

namespace zuka {

// The destructor body runs before the members go, so the mixer lets go of the track while the
// bytes it reads from still exist.
struct SdlAudio::Music {
  Mix_Music* music = nullptr;
  std::string bytes;  // music is decoded from these as it plays
  ~Music() {
    if (music) Mix_FreeMusic(music);
  }
};

// A null chunk marks a file that failed to load; such an entry is in no recency list, so its
// iterator must not be used.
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

// Maps 0 to 1 onto the mixer's integer steps: with a maximum of 128, 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Out of range means a slip somewhere; silence is the safe side of it.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

// Each byte goes through unsigned char first, or one of 0x80 and above would sign-extend and spoil
// the higher bits.
std::uint32_t little32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The seconds of an MP3 file, frame by frame as a decoder walks it: each frame header's
// samples and length, bytes that start no frame passed over one by one, an ID3 tag first
// passed over whole. -1 when no frame is found.
double mp3Seconds(const std::string& b) {
  std::size_t at = 0;
  if (b.size() >= 10 && b.compare(0, 3, "ID3") == 0) {
    const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(b[i]) & 0x7f); };
    // The tag's length holds seven bits a byte: bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the
    // walk starts at 267. The flag bit adds a ten-byte footer.
    at = 10 + (byte(6) << 21 | byte(7) << 14 | byte(8) << 7 | byte(9)) + ((b[5] & 0x10) ? 10 : 0);
  }
  // Kilobits a second by version (MPEG-1, else 2 and 2.5) and layer (1, 2, 3), then index.
  static constexpr int kBitrates[2][3][15] = {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                               {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                               {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
                                              {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                               {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                               {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  static constexpr int kRates[3] = {44100, 48000, 32000};
  double seconds = 0;
  bool found = false;
  while (at + 4 <= b.size()) {
    const auto h1 = static_cast<unsigned char>(b[at + 1]), h2 = static_cast<unsigned char>(b[at + 2]);
    const int version = (h1 >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = 4 - ((h1 >> 1) & 3);
    const int bitrateIndex = h2 >> 4, rateIndex = (h2 >> 2) & 3;
    // Besides finding the sync bits, this keeps the table lookups below in range: layer 4, bitrate
    // index 15 and rate index 3 have no entry.
    if (static_cast<unsigned char>(b[at]) != 0xff || (h1 & 0xe0) != 0xe0 || version == 1 || layer == 4 ||
        bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
      ++at;
      continue;
    }
    const bool mpeg1 = version == 3;
    const int kbps = kBitrates[mpeg1 ? 0 : 1][layer - 1][bitrateIndex];
    // The lower versions halve and quarter the rate: 44100 becomes 22050 for MPEG-2 and 11025 for
    // MPEG-2.5.
    const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = (h2 >> 1) & 1;
    const int samples = layer == 1 ? 384 : (layer == 3 && !mpeg1) ? 576 : 1152;
    // The frame's bytes, header included: MPEG-1 layer 3 at 128 kbit/s and 44100 Hz gives 144 *
    // 128 * 1000 / 44100 = 417, or 418 with padding. Layer 1 counts in slots of four bytes, hence
    // the different form.
    const long length = layer == 1 ? (12L * kbps * 1000 / rate + padding) * 4
                                   : static_cast<long>(samples) / 8 * kbps * 1000 / rate + padding;
    seconds += static_cast<double>(samples) / rate;
    found = true;
    // At least one byte forward, so that the loop ends whatever the header says.
    at += static_cast<std::size_t>(std::max(length, 1L));
  }
  return found ? seconds : -1;
}

// The seconds of a WAV file by its header: its data's bytes over its bytes a second.
// -1 when it has no format or data chunk.
double wavSeconds(const std::string& b) {
  std::uint32_t bytesPerSecond = 0;
  // Chunks start after the 12 bytes of RIFF header; each has a four-letter name and a size before
  // its content.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t size = little32(b, at + 4);
    if (b.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 16 <= b.size()) bytesPerSecond = little32(b, at + 16);
    if (b.compare(at, 4, "data") == 0) return bytesPerSecond > 0 ? static_cast<double>(size) / bytesPerSecond : -1;
    // Chunk contents are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + std::size_t{size} + (size & 1);
  }
  return -1;
}

}  // namespace

double soundSeconds(const std::string& bytes) {
  // The content decides, not the file's extension; whatever lacks the RIFF and WAVE marks is
  // searched for MP3 frames.
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
    return wavSeconds(bytes);
  return mp3Seconds(bytes);
}

// A failure of the audio system or the device undoes the steps before it and leaves open_ false.
// Missing MP3 support only warns, and the device is still opened.
SdlAudio::SdlAudio(std::string folder, Diagnostics& diagnostics, std::size_t effectBudget)
    : folder_(std::move(folder)), diagnostics_(diagnostics), effectBudget_(effectBudget) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    diagnostics_.warn(std::string("no sound: the audio system cannot start (") + SDL_GetError() + ")");
    return;
  }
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
  // Must follow open_ = true, as applyVolumes() does nothing before; the changed flag starts out
  // set, so this first call always reaches the mixer.
  applyVolumes();
}

SdlAudio::~SdlAudio() { shutdown(); }

// Chunks and tracks are freed while the mixer is still open, since freeing them calls into it. The
// list and byte count are reset by hand because clearing the map bypasses keepEffectsWithin(). A
// second call returns at once.
void SdlAudio::shutdown() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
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
  // One warning a file name, whatever the reason, so an effect refused again and again for lack of
  // room is reported once.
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

// A failed load is stored too, with a null track, so the file is not read again at each request.
SdlAudio::Music* SdlAudio::music(const std::string& file) {
  auto it = musics_.find(file);
  if (it == musics_.end()) {
    auto m = std::make_unique<Music>();
    std::string why;
    if (auto bytes = read(file, true, why)) {
      m->bytes = std::move(*bytes);
      // The mixer reads from m->bytes in place, so the bytes are moved to their final home first;
      // the map holds a pointer, so emplacing does not move them. The last argument makes the
      // mixer close the stream.
      m->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(m->bytes.data(), static_cast<int>(m->bytes.size())), 1);
      if (!m->music) why = Mix_GetError();
    }
    if (!m->music) missing(file, "music", why);
    it = musics_.emplace(file, std::move(m)).first;
  }
  return it->second->music ? it->second.get() : nullptr;
}

SdlAudio::Chunk* SdlAudio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) {
    auto c = std::make_unique<Chunk>();
    std::string why;
    bool full = false;
    if (const auto bytes = read(file, false, why)) {
      // Checked before decoding, so that an overlong or oversized effect never takes its memory;
      // this may already free older effects.
      why = effectProblem(*bytes, full);
      if (why.empty()) {
        c->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (!c->chunk) why = Mix_GetError();
      }
    }
    if (!c->chunk) {
      missing(file, "sound", why);
      if (full) return nullptr;  // tried again when the effects held leave room
    }
    it = chunks_.emplace(file, std::move(c)).first;
    if (Chunk& added = *it->second; added.chunk) {
      // Goes to the front, which is what shields it from the trimming two lines on. The count
      // takes the real decoded size, not effectProblem()'s estimate.
      added.recent = recentEffects_.insert(recentEffects_.begin(), file);
      effectBytes_ += added.chunk->alen;
      keepEffectsWithin(effectBudget_, true);
    }
  } else if (it->second->chunk) {
    // Splicing moves the node without invalidating iterators, so the stored place stays right.
    recentEffects_.splice(recentEffects_.begin(), recentEffects_, it->second->recent);
  }
  return it->second->chunk ? it->second.get() : nullptr;
}

std::string SdlAudio::effectProblem(const std::string& bytes, bool& full) {
  const double seconds = soundSeconds(bytes);
  if (seconds < 0) return "it is no MP3 or WAV sound";
  if (seconds > kLongestEffectSeconds)
    return "it lasts " + std::to_string(static_cast<long>(std::ceil(seconds))) + " s, longer than the " +
           std::to_string(static_cast<long>(kLongestEffectSeconds)) + " s an effect may last";
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // Estimated in the format the device really opened with: 2 s at 44100 Hz, stereo, 16 bits is
  // 88200 * 2 * 2 = 352800 bytes.
  const auto need = static_cast<std::size_t>(std::ceil(seconds * rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
  // Makes room by trimming to what the limit leaves: 1 MiB needed of 4 trims to 3. The min stops
  // the unsigned subtraction from wrapping when one effect exceeds the limit. The new effect is
  // not listed yet, so the newest gets no exemption.
  keepEffectsWithin(effectLimit_ - std::min(need, effectLimit_), false);
  if (effectBytes_ + need <= effectLimit_) return {};
  full = true;
  return "its " + sizeText(need) + " decoded would take the effects held, playing or preloaded, past the " +
         sizeText(effectLimit_) + " they may take";
}

void SdlAudio::keepEffectsWithin(std::size_t budget, bool newestStays) {
  // Both questions are needed: a channel still names its last chunk after the sound has ended.
  auto playing = [](const Mix_Chunk* c) {
    for (int channel = 0; channel < kEffectChannels; ++channel)
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == c) return true;
    return false;
  };
  // Walks from the least recent towards the front, skipping what may not leave, so it can end
  // above the budget; update() tries again later. After an erase, `at` is one past the gap and the
  // next step back lands on the following candidate.
  for (auto at = recentEffects_.end(); effectBytes_ > budget && at != recentEffects_.begin();) {
    --at;
    if (newestStays && at == recentEffects_.begin()) break;
    const auto found = chunks_.find(*at);
    const Chunk& c = *found->second;
    // Freeing a chunk halts the channels that play it.
    if (c.preloaded || playing(c.chunk)) continue;
    // Read before the erase below frees the chunk.
    effectBytes_ -= c.chunk->alen;
    at = recentEffects_.erase(at);
    chunks_.erase(found);
  }
}

void SdlAudio::applyVolumes() {
  // The flag is cleared before the volumes are read, so a change arriving in between sets it again
  // and is sent by the next call. While closed, the flag is left alone.
  if (!open_ || !volumesChanged_.exchange(false)) return;
  Mix_VolumeMusic(mixerVolume(musicVolume_.load()));
  Mix_Volume(-1, mixerVolume(effectsVolume_.load()));
}

void SdlAudio::update() {
  applyVolumes();
  if (effectBytes_ > effectBudget_) keepEffectsWithin(effectBudget_, true);
}

void SdlAudio::preloadMusic(const std::string& file) {
  if (open_) music(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
  if (!open_) return;
  // Before the start, so that a volume stored by another thread holds from the first note.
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
  // The value is stored before the flag; the other way round, the frame thread could consume the
  // flag and send the old volume.
  musicVolume_.store(clampVolume(volume));
  volumesChanged_.store(true);
  if (std::this_thread::get_id() == frameThread_) applyVolumes();
}

void SdlAudio::preloadEffect(const std::string& file) {
  if (!open_) return;
  // Marked only after loading, which is in time because chunk() spares the newest effect when it
  // trims. The mark holds it decoded past the budget until playEffect() clears it.
  if (Chunk* c = chunk(file)) c->preloaded = true;
}

void SdlAudio::playEffect(const std::string& file) {
  if (!open_) return;
  applyVolumes();
  if (Chunk* c = chunk(file)) {
    c->preloaded = false;
    // All channels busy: the new sound is dropped, as the old ones are the ones heard.
    Mix_PlayChannel(-1, c->chunk, 0);
  }
}

void SdlAudio::stopAllEffects() {
  // Halts the sounds only; their decoded chunks stay for the next play, and may now be trimmed.
  if (open_) Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
  effectsVolume_.store(clampVolume(volume));
  volumesChanged_.store(true);
  if (std::this_thread::get_id() == frameThread_) applyVolumes();
}

}  // namespace zuka
