#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Catalog.h"

namespace zuka::assets {

namespace {

constexpr int kRate = 44100;
constexpr double kTau = 2 * M_PI;

// Small deterministic noise source: the standard library's distributions
// may differ between implementations, this does not.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1) {}
  double next() {  // -1..1
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<double>(s_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t s_;
};

// Biquad band-pass (constant peak gain), for noise colours.
class BandPass {
 public:
  void set(double freq, double q) {
    const double w = kTau * freq / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double run(double x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Buffer {
  std::vector<double> s;
  explicit Buffer(double seconds) : s(static_cast<std::size_t>(seconds * kRate), 0.0) {}
  void add(std::size_t i, double v) {
    if (i < s.size()) s[i] += v;
  }
};

// A struck tone: partials with their own decay, a short attack, and a short
// release that brings it to exactly zero at `length` so nothing rings past.
void tone(Buffer& b, double start, double length, double freq, double gain,
          const std::vector<std::pair<double, double>>& partials, double decay) {
  const auto i0 = static_cast<std::size_t>(start * kRate);
  const auto n = static_cast<std::size_t>(length * kRate);
  const double attack = 0.004, release = 0.015;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / attack);
    if (t > length - release) env *= std::max(0.0, (length - t) / release);
    // Higher partials die away sooner, as on a struck bar or string.
    double v = 0;
    for (const auto& [ratio, amp] : partials)
      v += amp * std::exp(-t * std::sqrt(ratio) / decay) * std::sin(kTau * freq * ratio * t);
    b.add(i0 + i, gain * env * v);
  }
}

const std::vector<std::pair<double, double>> kMarimba = {{1, 1.0}, {4.0, 0.18}, {10.0, 0.05}};
const std::vector<std::pair<double, double>> kPiano = {{1, 1.0}, {2, 0.45}, {3, 0.2}, {4, 0.1}, {5, 0.05}};
const std::vector<std::pair<double, double>> kBass = {{1, 1.0}, {2, 0.35}, {3, 0.12}};
const std::vector<std::pair<double, double>> kBell = {{1, 1.0}, {2.76, 0.3}, {5.4, 0.12}};

void noiseHit(Buffer& b, Noise& noise, double start, double length, double freq, double q, double gain, double decay) {
  BandPass bp;
  bp.set(freq, q);
  const auto i0 = static_cast<std::size_t>(start * kRate);
  const auto n = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t / decay);
    if (t > length - 0.005) env *= std::max(0.0, (length - t) / 0.005);
    b.add(i0 + i, gain * env * bp.run(noise.next()));
  }
}

void kick(Buffer& b, double start) {
  const auto i0 = static_cast<std::size_t>(start * kRate);
  double phase = 0;
  const double length = 0.18;
  for (std::size_t i = 0; i < static_cast<std::size_t>(length * kRate); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTau * (45 + 70 * std::exp(-t / 0.03)) / kRate;
    double env = std::exp(-t / 0.07) * std::min(1.0, t / 0.002);
    if (t > length - 0.01) env *= (length - t) / 0.01;
    b.add(i0 + i, 0.9 * env * std::sin(phase));
  }
}

Pcm finish(Buffer& b, double peak) {
  double m = 1e-9;
  for (double v : b.s) m = std::max(m, std::fabs(v));
  Pcm pcm;
  pcm.rate = kRate;
  pcm.samples.reserve(b.s.size());
  const std::size_t fade = kRate / 200;  // 5 ms at both ends: no click at start or stop
  for (std::size_t i = 0; i < b.s.size(); ++i) {
    double g = peak / m;
    if (i < fade) g *= static_cast<double>(i) / fade;
    if (b.s.size() - i <= fade) g *= static_cast<double>(b.s.size() - 1 - i) / fade;
    pcm.samples.push_back(static_cast<float>(b.s[i] * g));
  }
  return pcm;
}

// ---- effects -----------------------------------------------------------

Pcm fingerSnap() {
  Buffer b(0.16);
  Noise noise(11);
  noiseHit(b, noise, 0.0, 0.05, 2600, 1.2, 1.0, 0.008);
  tone(b, 0.0, 0.15, 1850, 0.35, {{1, 1.0}, {1.7, 0.4}}, 0.02);
  return finish(b, 0.85);
}

Pcm menuClick() {
  Buffer b(0.1);
  const std::size_t n = b.s.size();
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += kTau * (520 + 700 * std::exp(-t / 0.012)) / kRate;
    b.s[i] = std::exp(-t / 0.022) * std::min(1.0, t / 0.001) * std::sin(phase);
  }
  return finish(b, 0.8);
}

Pcm cardFlick() {
  Buffer b(0.22);
  Noise noise(23);
  BandPass bp;
  for (std::size_t i = 0; i < b.s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    bp.set(700 + 3000 * (t / 0.22), 1.4);
    const double env = std::sin(M_PI * std::min(1.0, t / 0.2)) * std::exp(-t / 0.12);
    b.s[i] = env * bp.run(noise.next());
  }
  noiseHit(b, noise, 0.15, 0.05, 1800, 2.0, 0.6, 0.01);
  return finish(b, 0.8);
}

// The gift star comes in together with the spoken praise, so its chime keeps
// out of the band that carries speech: a rising twinkle of bell tones all
// above 5 kHz over a soft glow an octave under the lowest voice, with nothing
// between 150 Hz and 5 kHz for the word to compete with.
Pcm starAppears() {
  Buffer b(0.9);
  const std::vector<std::pair<double, double>> twinkle = {{1, 1.0}, {1.34, 0.25}};
  const int notes[] = {112, 115, 117, 119, 120, 122};  // 5.3 to 9.4 kHz
  for (int k = 0; k < 6; ++k)
    tone(b, 0.04 + 0.1 * k, 0.9 - 0.04 - 0.1 * k - 0.01, midiHz(notes[k]), 0.3, twinkle, 0.16);
  tone(b, 0.0, 0.85, midiHz(36), 0.5, {{1, 1.0}}, 0.5);  // 65 Hz
  return finish(b, 0.85);
}

// "Hee-hee-hee": vowel-like bursts made of harmonics weighted by the formants
// of an "ee", falling in pitch like a giggle.
Pcm starLaugh() {
  Buffer b(1.3);
  Noise noise(37);
  const double formants[][2] = {{320, 90}, {2300, 180}, {3000, 250}};
  for (int k = 0; k < 5; ++k) {
    const double start = 0.04 + 0.23 * k, length = 0.17;
    const double f0 = 820 - 55 * k;
    const auto i0 = static_cast<std::size_t>(start * kRate);
    BandPass breath;
    breath.set(3000, 0.8);
    for (std::size_t i = 0; i < static_cast<std::size_t>(length * kRate); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double f = f0 * (1 + 0.06 * std::sin(kTau * 9 * t)) * (1.08 - 0.5 * t);
      double v = 0;
      for (int h = 1; h * f < 5000; ++h) {
        double w = 0;
        for (const auto& fm : formants) w += 1.0 / (1 + std::pow((h * f - fm[0]) / fm[1], 2));
        v += w * std::sin(kTau * h * f * t) / std::sqrt(h);
      }
      const double env = std::sin(M_PI * t / length);
      const double h = t < 0.03 ? (1 - t / 0.03) : 0;  // breathy "h" onset
      b.add(i0 + i, 0.5 * env * v + 0.3 * h * breath.run(noise.next()));
    }
  }
  return finish(b, 0.85);
}

// About 2 s: one marimba note for each letter the ball lands on, in the
// order the letters pop up after the jingle starts, then a bright chord when
// the logo is complete.
Pcm jingle() {
  Buffer b(2.2);
  const double hits[] = {0.12, 0.39, 0.72, 0.92, 1.12, 1.42};
  const int notes[] = {72, 76, 79, 84, 86, 88};
  for (int k = 0; k < 6; ++k) tone(b, hits[k], 0.5, midiHz(notes[k]), 0.5, kMarimba, 0.2);
  for (int note : {84, 88, 91, 96}) tone(b, 1.56, 0.62, midiHz(note), 0.3, kBell, 0.25);
  tone(b, 0.12, 0.6, midiHz(48), 0.35, kBass, 0.3);
  tone(b, 1.56, 0.62, midiHz(48), 0.35, kBass, 0.3);
  return finish(b, 0.85);
}

// ---- menu music: a twelve-bar shuffle in C -------------------------------

struct MelodyNote {
  int eighth;  // 0..7 within the bar
  int note;    // MIDI
  int length;  // eighths
};

Pcm menuMusic() {
  const double bpm = 90, beat = 60.0 / bpm, bar = 4 * beat;
  const int bars = 12;
  Buffer b(bars * bar);  // 32 s
  Noise noise(51);
  // Swing: the second eighth of a beat comes two thirds into it.
  // The loop starts after a hair of silence and its last bar stops before
  // the last swung eighth, so the join from end to start is quiet on both
  // sides and cannot click, whatever padding the decoder adds.
  const double leadIn = 0.02;
  auto eighthTime = [&](int barIndex, int eighth) {
    return leadIn + barIndex * bar + (eighth / 2) * beat + (eighth % 2 ? beat * 2.0 / 3.0 : 0.0);
  };
  auto eighthLength = [&](int eighth, int count) {
    const double t0 = (eighth / 2) * beat + (eighth % 2 ? beat * 2.0 / 3.0 : 0.0);
    const int e1 = eighth + count;
    const double t1 = (e1 / 2) * beat + (e1 % 2 ? beat * 2.0 / 3.0 : 0.0);
    return t1 - t0;
  };
  const int roots[] = {48, 48, 48, 48, 53, 53, 48, 48, 55, 53, 48, 55};  // C C C C F F C C G F C G
  const int walk[] = {0, 4, 7, 9, 10, 9, 7, 4};                          // boogie bass
  const std::vector<std::vector<MelodyNote>> melody = {
      {{0, 76, 2}, {2, 79, 1}, {3, 81, 1}, {4, 79, 2}, {6, 76, 2}},
      {{0, 72, 2}, {2, 74, 1}, {3, 76, 3}},
      {{0, 76, 2}, {2, 79, 1}, {3, 81, 1}, {4, 84, 2}, {6, 81, 2}},
      {{0, 79, 4}, {4, 76, 2}, {6, 79, 2}},
      {{0, 81, 2}, {2, 84, 1}, {3, 86, 1}, {4, 84, 2}, {6, 81, 2}},
      {{0, 77, 2}, {2, 79, 1}, {3, 81, 3}},
      {{0, 76, 2}, {2, 79, 1}, {3, 81, 1}, {4, 79, 2}, {6, 76, 2}},
      {{0, 72, 4}, {4, 76, 2}, {6, 79, 2}},
      {{0, 86, 2}, {2, 83, 1}, {3, 79, 1}, {4, 83, 2}, {6, 86, 2}},
      {{0, 84, 2}, {2, 81, 1}, {3, 77, 1}, {4, 81, 2}, {6, 84, 2}},
      {{0, 76, 2}, {2, 74, 1}, {3, 72, 1}, {4, 76, 2}, {6, 79, 2}},
      {{0, 79, 2}, {2, 81, 1}, {3, 83, 1}, {4, 86, 2}},
  };
  for (int m = 0; m < bars; ++m) {
    const int root = roots[m];
    const bool lastBar = m == bars - 1;
    const int eighths = lastBar ? 7 : 8;  // the break before the loop starts again
    for (int e = 0; e < eighths; ++e)
      tone(b, eighthTime(m, e), eighthLength(e, 1), midiHz(root - 12 + walk[e]), 0.32, kBass, 0.3);
    // chord stabs (root, third, fifth, flat seventh) on the swung off-beats
    for (int beatIndex = 0; beatIndex < (lastBar ? 3 : 4); ++beatIndex)
      for (int interval : {4, 7, 10, 12})
        tone(b, eighthTime(m, 2 * beatIndex + 1), 0.16, midiHz(root + 12 + interval), 0.06, kPiano, 0.08);
    for (const MelodyNote& n : melody[static_cast<std::size_t>(m)])
      tone(b, eighthTime(m, n.eighth), eighthLength(n.eighth, n.length), midiHz(n.note), 0.3, kMarimba, 0.35);
    kick(b, eighthTime(m, 0));
    kick(b, eighthTime(m, 4));
    for (int e : {2, 6}) {
      noiseHit(b, noise, eighthTime(m, e), 0.14, 1900, 0.9, 0.28, 0.045);
      tone(b, eighthTime(m, e), 0.08, 190, 0.12, {{1, 1.0}}, 0.03);
    }
    for (int e = 0; e < eighths; ++e) noiseHit(b, noise, eighthTime(m, e), 0.05, 8000, 1.5, 0.07, 0.012);
  }
  return finish(b, 0.8);
}

}  // namespace

Pcm synthesise(const std::string& soundName) {
  if (soundName == "click_fingers.mp3") return fingerSnap();
  if (soundName == "common_menu_click.mp3") return menuClick();
  if (soundName == "card_flick.mp3") return cardFlick();
  if (soundName == "starAppears.mp3") return starAppears();
  if (soundName == "starLaugh.mp3") return starLaugh();
  if (soundName == "tovimek_czolowka.mp3") return jingle();
  if (soundName == menuMusicName()) return menuMusic();
  throw std::logic_error("no synthesis for " + soundName);
}

}  // namespace zuka::assets
