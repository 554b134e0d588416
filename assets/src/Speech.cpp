#include "Speech.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "JobRunner.h"
#include "SpeechLevel.h"

namespace zuka::assets {

namespace {

constexpr double kShortest = 0.34;  // seconds; stays above 0.3 s after encoding
constexpr double kLongest = 2.8;    // leaves room under 3 s for the encoder's padding

Pcm synthesiseOnce(const std::string& text, bool polish, int speed, const std::string& work) {
  const std::string txt = work + ".txt", wav = work + ".raw.wav";
  {
    std::ofstream f(txt, std::ios::binary);
    f << text;
    if (!f) throw std::runtime_error("cannot write " + txt);
  }
  // A light female variant and a slightly raised pitch suit a children's
  // game; the speed is a little below normal so words come out clearly.
  const std::string voice = polish ? "pl+f3" : "en-us+f3";
  // espeak-ng opens a sound-server client even when it writes a file. When that
  // client finds no runtime folder of its own (a fresh machine, a cleaned /tmp, or
  // several first runs at once), it makes one named with rand(), which shifts the
  // voice's breath noise drawn from the same generator: the word then comes out
  // slightly different. A server address that cannot exist keeps the client from
  // looking for, or making, anything.
  runCommand("PULSE_SERVER=" + shellQuote("unix:" + work + ".no-sound-server") + " " + std::string(ZUKA_ESPEAK) +
             " -b 1 -v " + voice + " -s " + std::to_string(speed) + " -p 58 -f " + shellQuote(txt) + " -w " +
             shellQuote(wav));
  return readWav(wav);
}

}  // namespace

Pcm speak(const std::string& text, bool polish, const std::string& work) {
  int speed = polish ? 140 : 145;
  Pcm best;
  for (int attempt = 0; attempt < 4; ++attempt) {
    best = trimAndLevel(synthesiseOnce(text, polish, speed, work));
    if (best.seconds() > kLongest)
      speed = static_cast<int>(speed * 1.3);
    else if (best.seconds() < kShortest)
      speed = static_cast<int>(speed * 0.7);
    else
      return best;
  }
  if (best.seconds() < kShortest)  // a very short word even when slow: pad its end
    best.samples.resize(static_cast<std::size_t>(kShortest * best.rate), 0.f);
  if (best.seconds() > kLongest)
    throw std::runtime_error("\"" + text + "\" takes longer than " + std::to_string(kLongest) + " s");
  return best;
}

void encodeMp3(const Pcm& pcm, const std::string& mp3Path, const std::string& work, int kbps) {
  const std::string wav = work + ".wav";
  writeWav(wav, pcm);
  // Constant bit rate, mono, no tags: the same samples give the same bytes.
  runCommand(std::string(ZUKA_LAME_PATH) + " --quiet --noreplaygain -m m --cbr -b " + std::to_string(kbps) + " " +
             shellQuote(wav) + " " + shellQuote(mp3Path));
}

}  // namespace zuka::assets
