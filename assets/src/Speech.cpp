#include "Speech.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "JobRunner.h"
#include "Loudness.h"
#include "SpeechLevel.h"

namespace zuka::assets {

namespace {

// A breath of silence before the word, so that it starts apart from the card's
// turn and no player's start-up can swallow its first sound; a little after it.
constexpr double kGapBefore = 0.2;
constexpr double kGapAfter = 0.05;
constexpr double kLongest = 2.8;  // seconds in all; leaves room under 3 s for the encoder's padding

void writeText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  if (!f) throw std::runtime_error("cannot write " + path);
}

// Festival with an HTS voice. `pace` below 1 slows it down.
Pcm speakFestival(const std::string& voice, const std::string& txt, const std::string& wav, double pace) {
  std::ostringstream rate;
  rate << std::fixed << std::setprecision(2) << pace;
  runCommand(std::string(ZUKA_TEXT2WAVE) + " -F 22050 -eval " + shellQuote("(" + voice + ")") + " -eval " +
             shellQuote("(set! hts_engine_params (append hts_engine_params (list (list \"-r\" " + rate.str() + "))))") +
             " -o " + shellQuote(wav) + " " + shellQuote(txt));
  return readWav(wav);
}

// espeak-ng with a voice and variant ("pl+Annie").
Pcm speakEspeak(const std::string& voice, const std::string& txt, const std::string& wav, const std::string& work,
                double pace) {
  // espeak-ng opens a sound-server client even when it writes a file. When that
  // client finds no runtime folder of its own (a fresh machine, a cleaned /tmp, or
  // several first runs at once), it makes one named with rand(), which shifts the
  // noise a voice draws from the same generator: the word then comes out slightly
  // different. A server address that cannot exist keeps the client from looking
  // for, or making, anything.
  const int wordsPerMinute = static_cast<int>(std::lround(175 * pace));
  runCommand("PULSE_SERVER=" + shellQuote("unix:" + work + ".no-sound-server") + " " + std::string(ZUKA_ESPEAK) +
             " -b 1 -v " + shellQuote(voice) + " -s " + std::to_string(wordsPerMinute) + " -f " + shellQuote(txt) +
             " -w " + shellQuote(wav));
  return readWav(wav);
}

// A word the voice blurs when slowed keeps the voice's own pace; every other is
// slowed to the language's pace so that a small child can follow it.
double paceOf(const zuka::Voice& voice, const std::string& text) {
  for (std::string_view word : voice.wordsAtOwnPace)
    if (text == word) return 1.0;
  return voice.pace;
}

}  // namespace

Pcm speak(const std::string& text, const zuka::Language& language, const std::string& work) {
  const std::string txt = work + ".txt", wav = work + ".raw.wav";
  writeText(txt, text);
  const zuka::Voice& voice = language.voice;
  double pace = paceOf(voice, text);
  for (int attempt = 0; attempt < 4; ++attempt) {
    const Pcm word =
        trimAndLevel(voice.engine == zuka::Voice::Engine::EspeakNg ? speakEspeak(voice.name, txt, wav, work, pace)
                                                                   : speakFestival(voice.name, txt, wav, pace));
    Pcm out;
    out.rate = word.rate;
    out.samples.assign(static_cast<std::size_t>(kGapBefore * word.rate), 0.f);
    out.samples.insert(out.samples.end(), word.samples.begin(), word.samples.end());
    out.samples.resize(out.samples.size() + static_cast<std::size_t>(kGapAfter * word.rate), 0.f);
    if (out.seconds() <= kLongest) return withLoudness(out, loudness::kSpeech, LoudnessMeasure::Integrated);
    pace *= 1.25;  // a long name is spoken a little faster rather than cut
  }
  throw std::runtime_error("\"" + text + "\" takes longer than " + std::to_string(kLongest) + " s");
}

void encodeMp3(const Pcm& pcm, const std::string& mp3Path, const std::string& work, int kbps) {
  const std::string wav = work + ".wav";
  writeWav(wav, pcm);
  // Constant bit rate, mono, no tags: the same samples give the same bytes.
  runCommand(std::string(ZUKA_LAME_PATH) + " --quiet --noreplaygain -m m --cbr -b " + std::to_string(kbps) + " " +
             shellQuote(wav) + " " + shellQuote(mp3Path));
}

void encodeMp3AtLoudness(const Pcm& pcm, const std::string& mp3Path, const std::string& work, int kbps, double target,
                         LoudnessMeasure measure) {
  // The encoder's low-pass takes away some of the high sounds that the meter
  // weighs most (an "s", a cymbal), so the file is measured as a player
  // decodes it, at 44.1 kHz, and encoded again with the difference made up.
  Pcm level = withLoudness(pcm, target, measure);
  const std::string decoded = work + ".decoded.wav";
  for (int round = 0; round < 4; ++round) {
    encodeMp3(level, mp3Path, work, kbps);
    runCommand(std::string(ZUKA_SOX_PATH) + " -q -D " + shellQuote(mp3Path) + " -b 16 -c 1 -r 44100 " +
               shellQuote(decoded));
    const double heard = measureLoudness(readWav(decoded), measure);
    std::remove(decoded.c_str());
    if (std::fabs(heard - target) < 0.15) return;
    level = withLoudness(level, measureLoudness(level, measure) + (target - heard), measure);
  }
  throw std::runtime_error(mp3Path + " does not come out at its loudness after encoding");
}

}  // namespace zuka::assets
