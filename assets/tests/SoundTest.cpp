// Every recording and effect decodes to real sound of a plausible length and
// at its loudness as the standard meter reads it, the praise stands clear of
// the chime that plays with it, the music loops without a click, and the
// speech clean-up and the levelling do what the recordings rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "Catalog.h"
#include "Loudness.h"
#include "SpeechLevel.h"
#include "TestSupport.h"

namespace zuka::assets {
namespace {

using test::assetPath;
using test::decodeMp3;

struct Range {
  double shortest;
  double longest;
};

void expectSound(const std::string& name, Range range) {
  const test::Audio a = decodeMp3(assetPath(name));
  ASSERT_FALSE(a.samples.empty()) << name << " does not decode";
  EXPECT_GE(a.seconds(), range.shortest) << name;
  EXPECT_LE(a.seconds(), range.longest) << name;
  EXPECT_GT(test::rms(a.samples, 0, a.samples.size()), 0.02) << name << " is (nearly) silent";
}

TEST(Sounds, SpokenNamesAndPraiseLastBetweenAThirdAndThreeSeconds) {
  for (const Theme& theme : themes())
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
      for (const zuka::Language& l : zuka::languages()) expectSound(cardSoundName(theme, n, l), {0.3, 3.0});
  for (int n = 1; n <= 6; ++n)
    for (const zuka::Language& l : zuka::languages()) expectSound(praiseSoundName(n, l), {0.3, 3.0});
}

// As a player decodes it, at 44.1 kHz.
Pcm heard(const std::string& name) {
  const test::Audio a = decodeMp3(assetPath(name), 44100);
  Pcm p;
  p.rate = a.rate;
  p.samples = a.samples;
  return p;
}

// Every word at one loudness, a quiet gap before it (the encoder adds about
// 50 ms of its own), and nothing cut at either end.
TEST(Sounds, EveryWordHasTheSpeechLoudnessAGapBeforeItAndItsWholeEnd) {
  std::vector<std::string> words;
  for (const Theme& theme : themes())
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
      for (const zuka::Language& l : zuka::languages()) words.push_back(cardSoundName(theme, n, l));
  for (int n = 1; n <= 6; ++n)
    for (const zuka::Language& l : zuka::languages()) words.push_back(praiseSoundName(n, l));
  for (const std::string& name : words) {
    const Pcm p = heard(name);
    ASSERT_GT(p.seconds(), 0.3) << name;
    EXPECT_NEAR(integratedLoudness(p), loudness::kSpeech, 1.0) << name;
    const std::size_t gap = static_cast<std::size_t>(0.15 * p.rate), edge = static_cast<std::size_t>(0.01 * p.rate);
    EXPECT_LT(test::rms(p.samples, 0, gap), 0.002) << name << " has no gap before the word";
    EXPECT_LT(test::rms(p.samples, p.samples.size() - edge, p.samples.size()), 0.002) << name << " is cut off";
    float peak = 0;
    for (float v : p.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 0.99f) << name << " clips";
  }
}

TEST(Sounds, MusicAndEffectsHaveTheirLoudness) {
  EXPECT_NEAR(integratedLoudness(heard(menuMusicName())), loudness::kMusic, 1.0);
  for (const std::string& name : effectSoundNames())
    EXPECT_NEAR(maxMomentaryLoudness(heard(name)), loudness::kEffect, 1.0) << name;
}

// The gift star's chime starts with the praise. In the band that carries
// speech (300 to 3400 Hz) each praise word must lie at least 20 dB above the
// chime over the word's time: from about +18 dB of signal over noise in that
// band on, speech is fully intelligible, and 2 dB more leave room for the
// encoder.
TEST(Sounds, ThePraiseStandsClearOfTheChimeInTheSpeechBand) {
  const test::Audio chime = decodeMp3(assetPath("starAppears.mp3"));
  for (int n = 1; n <= 6; ++n)
    for (const zuka::Language& l : zuka::languages()) {
      const std::string name = praiseSoundName(n, l);
      const test::Audio word = decodeMp3(assetPath(name));
      test::Audio under = chime;
      under.samples.resize(word.samples.size(), 0.f);
      EXPECT_GT(test::bandLevelDb(word, 300, 3400) - test::bandLevelDb(under, 300, 3400), 20.0) << name;
    }
}

TEST(Sounds, EffectsJingleAndMusicHaveTheirLengths) {
  const std::map<std::string, Range> ranges = {
      {"click_fingers.mp3", {0.05, 0.5}},
      {"common_menu_click.mp3", {0.05, 0.5}},
      {"card_flick.mp3", {0.1, 0.6}},
      {"starAppears.mp3", {0.4, 1.5}},
      {"starLaugh.mp3", {0.6, 2.0}},
      {"tovimek_czolowka.mp3", {1.7, 2.6}},
      {"blues_tovimek2long.mp3", {30.0, 40.0}},
  };
  for (const std::string& name : effectSoundNames()) ASSERT_TRUE(ranges.count(name)) << name;
  for (const auto& [name, range] : ranges) expectSound(name, range);
}

// Each language is spoken by its own voice, so even a word written the same
// in two ("pizza") must give different recordings.
TEST(Sounds, EachLanguagesRecordingsDifferFromTheOthers) {
  const auto languages = zuka::languages();
  for (const Theme& theme : themes())
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
      for (std::size_t a = 0; a < languages.size(); ++a)
        for (std::size_t b = a + 1; b < languages.size(); ++b)
          EXPECT_NE(test::readFile(assetPath(cardSoundName(theme, n, languages[a]))),
                    test::readFile(assetPath(cardSoundName(theme, n, languages[b]))))
              << cardSoundName(theme, n, languages[a]);
}

// A looping player joins the end to the start; when both are quiet the join
// cannot click, even if the decoder adds its few milliseconds of padding.
TEST(Sounds, MenuMusicEndsAndStartsQuietlyForItsLoop) {
  const test::Audio a = decodeMp3(assetPath(menuMusicName()));
  ASSERT_GT(a.seconds(), 1.0);
  const double whole = test::rms(a.samples, 0, a.samples.size());
  const std::size_t edge = static_cast<std::size_t>(a.rate / 100);
  EXPECT_LT(test::rms(a.samples, 0, edge), 0.05 * whole);
  EXPECT_LT(test::rms(a.samples, a.samples.size() - edge, a.samples.size()), 0.05 * whole);
}

Pcm toneBetweenSilences(double before, double toneSeconds, double after, float level) {
  Pcm p;
  p.rate = 22050;
  auto add = [&](double seconds, float amp) {
    for (int i = 0; i < static_cast<int>(seconds * p.rate); ++i)
      p.samples.push_back(amp * static_cast<float>(std::sin(2 * M_PI * 220 * i / p.rate)));
  };
  add(before, 0.f);
  add(toneSeconds, level);
  add(after, 0.f);
  return p;
}

// Levelling reaches its target by either measure, for a sound that must be
// raised far (and so limited) as well as for one that is lowered, and keeps
// every sample under the ceiling.
TEST(Sounds, LevellingMeetsItsTargetUnderThePeakCeiling) {
  struct Case {
    double seconds;
    float level;
    double target;
    LoudnessMeasure measure;
  };
  const Case cases[] = {
      {1.0, 0.01f, -16, LoudnessMeasure::Integrated},
      {1.0, 0.9f, -30, LoudnessMeasure::Integrated},
      {0.1, 0.5f, -22, LoudnessMeasure::MaxMomentary},
  };
  for (const Case& c : cases) {
    Pcm tone = toneBetweenSilences(0.1, c.seconds, 0.1, c.level);
    // a spike twenty times the tone, which a plain gain would clip
    tone.samples[tone.samples.size() / 2] = std::min(1.f, 20 * c.level);
    const Pcm out = withLoudness(tone, c.target, c.measure);
    EXPECT_NEAR(measureLoudness(out, c.measure), c.target, 0.1);
    for (float v : out.samples) ASSERT_LE(std::fabs(v), loudness::kPeakCeiling + 1e-6);
  }
  EXPECT_THROW(withLoudness(toneBetweenSilences(0.5, 0, 0.5, 0.f), -16, LoudnessMeasure::Integrated),
               std::runtime_error);
}

TEST(Sounds, SpeechCleanUpCutsSilenceAndSetsOneLoudness) {
  struct Case {
    double before, tone, after;
    float level;
  };
  for (const Case& c : {Case{0.5, 0.6, 0.8, 0.05f}, Case{0.0, 1.0, 0.0, 0.9f}, Case{1.2, 0.3, 0.01, 0.3f}}) {
    const Pcm out = trimAndLevel(toneBetweenSilences(c.before, c.tone, c.after, c.level));
    // the tone plus at most the small margins kept around it
    EXPECT_GE(out.seconds(), c.tone - 0.01);
    EXPECT_LE(out.seconds(), c.tone + 0.07);
    const double level = test::rms(out.samples, out.samples.size() / 4, out.samples.size() * 3 / 4);
    EXPECT_NEAR(level, 0.12, 0.02) << "input level " << c.level;
    EXPECT_LT(std::fabs(out.samples.front()), 1e-3);
    EXPECT_LT(std::fabs(out.samples.back()), 1e-3);
  }
  EXPECT_THROW(trimAndLevel(toneBetweenSilences(0.5, 0, 0.5, 0.f)), std::runtime_error);
}

}  // namespace
}  // namespace zuka::assets
