// Every recording and effect decodes to real sound of a plausible length,
// the music loops without a click, and the speech clean-up does what the
// recordings rely on.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "Catalog.h"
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
      for (bool polish : {false, true}) expectSound(cardSoundName(theme, n, polish), {0.3, 3.0});
  for (int n = 1; n <= 6; ++n)
    for (bool polish : {false, true}) expectSound(praiseSoundName(n, polish), {0.3, 3.0});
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

// The two languages are spoken by two voices, so even a word written the
// same in both ("pizza") must give two different recordings.
TEST(Sounds, PolishAndEnglishRecordingsDiffer) {
  for (const Theme& theme : themes())
    for (int n = 1; n <= static_cast<int>(theme.cards.size()); ++n)
      EXPECT_NE(test::readFile(assetPath(cardSoundName(theme, n, false))),
                test::readFile(assetPath(cardSoundName(theme, n, true))))
          << cardSoundName(theme, n, false);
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
