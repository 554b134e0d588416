// The mixer on the dummy audio driver: music and effects from files, one warning per
// missing file, volumes from the frame thread and from another, and silence when there is no device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/tests/TempFolder.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::RecordingDiagnostics;

// `seconds` of a quiet tone, as 16-bit mono PCM in a RIFF file.
std::string toneWav(std::uint32_t seconds = 1) {
  constexpr std::uint32_t kRate = 22050;
  std::string samples;
  for (std::uint32_t i = 0; i < kRate * seconds; ++i) {
    const auto v = static_cast<std::int16_t>((i / 25) % 2 ? 2000 : -2000);
    samples.push_back(static_cast<char>(v & 0xff));
    samples.push_back(static_cast<char>((v >> 8) & 0xff));
  }
  auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto u16 = [](std::uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
  const auto size = static_cast<std::uint32_t>(samples.size());
  return "RIFF" + u32(36 + size) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) +
         u16(16) + "data" + u32(size) + samples;
}

// `frames` silent MP3 frames of 72 ms each (MPEG-2.5 layer III, 8 kbit/s, 8 kHz, mono):
// a minute of sound in 60 KiB, so that a small file can last long.
std::string silentMp3(std::size_t frames) {
  std::string frame("\xff\xe3\x18\xc0", 4);
  frame.resize(72, '\0');
  std::string all;
  for (std::size_t i = 0; i < frames; ++i) all += frame;
  return all;
}

struct SdlAudioTest : ::testing::Test {
  SdlAudioTest() {
    // A device that needs no sound card, unless the run asked for another (disk, say).
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    folder.write("tone.wav", toneWav());
    folder.write("noise.mp3", "not an mp3 at all");
  }
  TempFolder folder;
  RecordingDiagnostics diagnostics;
};

TEST_F(SdlAudioTest, MusicAndEffectsPlayAndStop) {
  SdlAudio audio(folder.path(), diagnostics);
  ASSERT_TRUE(audio.isOpen()) << (diagnostics.warnings().empty() ? "" : diagnostics.warnings()[0]);
  audio.preloadMusic("tone.wav");
  audio.playMusic("tone.wav", true);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  EXPECT_FALSE(audio.isMusicPlaying());

  audio.playEffect("tone.wav");
  audio.playEffect("tone.wav");
  EXPECT_EQ(Mix_Playing(-1), 2) << "effects overlap";
  audio.stopAllEffects();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(diagnostics.warnings().empty());

  audio.shutdown();
  audio.playMusic("tone.wav", false);
  EXPECT_FALSE(audio.isMusicPlaying()) << "silent after shut-down";
}

TEST_F(SdlAudioTest, AMissingOrBrokenFileIsSilentWithOneWarningEach) {
  SdlAudio audio(folder.path(), diagnostics);
  ASSERT_TRUE(audio.isOpen());
  for (int i = 0; i < 2; ++i) {
    audio.playMusic("missing.mp3", true);
    audio.preloadEffect("noise.mp3");
    audio.playEffect("noise.mp3");
  }
  EXPECT_FALSE(audio.isMusicPlaying());
  ASSERT_EQ(diagnostics.warnings().size(), 2u);
  EXPECT_NE(diagnostics.warnings()[0].find("missing.mp3"), std::string::npos);
  EXPECT_NE(diagnostics.warnings()[1].find("noise.mp3"), std::string::npos);
}

// A sound past its kind's size, a FIFO or an endless device is refused before it is read:
// silence and one warning saying why.
TEST_F(SdlAudioTest, SoundsPastTheLimitOrNotRegularFilesAreSilentUnread) {
  folder.write("long.wav", toneWav(24));  // 1 MiB and a bit: too long for an effect, fine as music
  ::mkfifo(folder.file("fifo.mp3").c_str(), 0600);
  std::filesystem::create_symlink("/dev/urandom", folder.file("random.mp3"));
  std::filesystem::create_symlink("/dev/zero", folder.file("zero.mp3"));
  SdlAudio audio(folder.path(), diagnostics);
  ASSERT_TRUE(audio.isOpen());
  audio.playMusic("long.wav", false);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic();
  EXPECT_TRUE(diagnostics.warnings().empty());
  const std::pair<const char*, const char*> refused[] = {
      {"long.wav", "more than the 1 MiB"}, {"fifo.mp3", "not a regular file"}, {"random.mp3", "not a regular file"}};
  for (const auto& [name, why] : refused) {
    diagnostics.clear();
    audio.playEffect(name);
    EXPECT_EQ(Mix_Playing(-1), 0) << name;
    ASSERT_EQ(diagnostics.warnings().size(), 1u) << name;
    EXPECT_NE(diagnostics.warnings()[0].find(why), std::string::npos) << diagnostics.warnings()[0];
  }
  diagnostics.clear();
  audio.playMusic("zero.mp3", true);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(diagnostics.warnings().size(), 1u);
}

// The host's callbacks set volumes from their own thread: stored, then handed to the
// mixer by the frame thread. The frame thread's own volumes reach the mixer at once,
// since going to the background may be followed by no frame at all.
TEST_F(SdlAudioTest, VolumesReachTheMixerAtOnceOnTheFrameThreadAndAtItsNextCallFromAnother) {
  SdlAudio audio(folder.path(), diagnostics);
  ASSERT_TRUE(audio.isOpen());
  std::thread([&] {
    audio.setMusicVolume(0.5f);
    audio.setEffectsVolume(2.0f);
  }).join();
  EXPECT_EQ(audio.musicVolume(), 0.5f);
  EXPECT_EQ(audio.effectsVolume(), 1.0f) << "volumes are clamped to 0..1";
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME) << "not yet: the mixer belongs to the frame thread";
  audio.update();
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  std::thread([&] { audio.setEffectsVolume(-1); }).join();
  audio.playEffect("tone.wav");
  EXPECT_EQ(Mix_Volume(0, -1), 0) << "a play applies a pending volume first";

  audio.setMusicVolume(0);
  audio.setEffectsVolume(0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "set on the frame thread, with no update after it";
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
}

// Every found pair speaks a name of its own: decoded effects must not pile up, yet a
// sound still playing is never cut and a preloaded one waits for its first play.
TEST_F(SdlAudioTest, DecodedEffectsStayWithinTheBudgetButNoPlayingOrPreloadedOneLeaves) {
  const char* tones[] = {"pre.wav", "a.wav", "b.wav", "c.wav", "d.wav"};
  for (const char* name : tones) folder.write(name, toneWav(3));  // long enough to be playing still
  std::size_t tone = 0;
  {
    SdlAudio probe(folder.path(), diagnostics);
    ASSERT_TRUE(probe.isOpen());
    probe.preloadEffect("pre.wav");
    tone = probe.effectBytes();
  }
  ASSERT_GT(tone, 0u);
  const std::size_t budget = tone * 7 / 2;
  SdlAudio audio(folder.path(), diagnostics, budget);
  audio.preloadEffect("pre.wav");
  for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav"}) audio.playEffect(name);
  EXPECT_EQ(Mix_Playing(-1), 4) << "no sound is cut to make room";
  EXPECT_EQ(audio.effectBytes(), 5 * tone);

  audio.stopAllEffects();
  audio.update();
  EXPECT_EQ(audio.effectBytes(), 3 * tone) << "the preloaded one and the two most recent stay";
  // What stays plays without its file; what left must be read again.
  for (const char* name : tones) std::filesystem::remove(folder.file(name));
  audio.playEffect("pre.wav");
  audio.playEffect("d.wav");
  audio.playEffect("c.wav");
  EXPECT_EQ(Mix_Playing(-1), 3);
  audio.playEffect("b.wav");
  EXPECT_EQ(Mix_Playing(-1), 3);
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("b.wav"), std::string::npos);

  // Played once, a preload is like any other: the next new sound pushes it out.
  audio.stopAllEffects();
  folder.write("e.wav", toneWav(3));
  audio.playEffect("e.wav");
  EXPECT_EQ(audio.effectBytes(), 3 * tone);
  diagnostics.clear();
  audio.playEffect("pre.wav");
  EXPECT_EQ(diagnostics.warnings().size(), 1u);
}

TEST(SoundSecondsTest, TheLengthComesFromTheFramesOrTheHeaderWithoutDecoding) {
  const std::string tag = std::string("ID3\x03\x00\x00\x00\x00\x00\x08", 10) + std::string(8, '\xff');
  const struct {
    const char* what;
    std::string bytes;
    double seconds;
  } cases[] = {
      {"a WAV file", toneWav(3), 3.0},
      {"MP3 frames", silentMp3(100), 7.2},
      {"MP3 frames after an ID3 tag of sync-like bytes", tag + silentMp3(10), 0.72},
      {"MP3 frames among other bytes", "junk" + silentMp3(5) + "\xff! junk" + silentMp3(5), 0.72},
      {"MPEG-1 at 128 kbit/s, 44.1 kHz", std::string("\xff\xfb\x90\xc0", 4) + std::string(413, '\0'), 1152 / 44100.0},
      {"no sound at all", "not an mp3 at all", -1},
      {"a WAV file without its data", toneWav(1).substr(0, 36), -1},
  };
  for (const auto& c : cases) EXPECT_NEAR(soundSeconds(c.bytes), c.seconds, 1e-9) << c.what;
}

// Effects are decoded whole: a small file that lasts long (17 minutes of silence in
// 1 MiB) or effects held past the total are refused before they are decoded, each with
// one warning; one refused for the total plays once the effects held leave room.
TEST_F(SdlAudioTest, EffectsTooLongOrPastTheTotalAreSilentWithOneWarning) {
  folder.write("second.mp3", silentMp3(14));
  folder.write("praise.mp3", silentMp3(14'200));
  for (const char* name : {"x.wav", "y.wav", "z.wav"}) folder.write(name, toneWav(9));  // 1.5 MiB decoded each
  SdlAudio audio(folder.path(), diagnostics);
  ASSERT_TRUE(audio.isOpen());
  audio.playEffect("second.mp3");
  EXPECT_EQ(Mix_Playing(-1), 1) << (diagnostics.warnings().empty() ? "" : diagnostics.warnings()[0]);
  audio.stopAllEffects();

  const std::pair<const char*, const char*> refused[] = {{"praise.mp3", "it lasts 1023 s, longer than the 10 s"},
                                                         {"noise.mp3", "it is no MP3 or WAV sound"}};
  for (const auto& [name, why] : refused) {
    diagnostics.clear();
    audio.playEffect(name);
    audio.playEffect(name);
    EXPECT_EQ(Mix_Playing(-1), 0) << name;
    ASSERT_EQ(diagnostics.warnings().size(), 1u) << name;
    EXPECT_NE(diagnostics.warnings()[0].find(why), std::string::npos) << diagnostics.warnings()[0];
  }

  diagnostics.clear();
  for (const char* name : {"x.wav", "y.wav", "z.wav"}) audio.preloadEffect(name);
  EXPECT_LE(audio.effectBytes(), SdlAudio::kEffectLimit);
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("z.wav"), std::string::npos);
  EXPECT_NE(diagnostics.warnings()[0].find("past the 4 MiB"), std::string::npos) << diagnostics.warnings()[0];
  // Played and stopped, the preloaded ones may leave.
  audio.playEffect("x.wav");
  audio.playEffect("y.wav");
  audio.stopAllEffects();
  audio.playEffect("z.wav");
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(diagnostics.warnings().size(), 1u);
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilentAfterOneWarning) {
  const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio(folder.path(), diagnostics);
    EXPECT_FALSE(audio.isOpen());
    audio.preloadMusic("tone.wav");
    audio.playMusic("missing.mp3", true);
    audio.playEffect("tone.wav");
    audio.setMusicVolume(0.25f);
    audio.stopMusic();
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.musicVolume(), 0.25f);
    audio.shutdown();
  }
  ::setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("no sound"), std::string::npos);
}

}  // namespace
}  // namespace zuka
