#include "Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

namespace zuka::assets {

namespace {

struct Meter {
  explicit Meter(int rate) : state(ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_M)) {
    if (!state) throw std::runtime_error("cannot start the loudness meter");
  }
  ~Meter() { ebur128_destroy(&state); }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
  ebur128_state* state;
};

}  // namespace

double integratedLoudness(const Pcm& pcm) {
  Meter m(pcm.rate);
  ebur128_add_frames_float(m.state, pcm.samples.data(), pcm.samples.size());
  double lufs = -HUGE_VAL;
  if (ebur128_loudness_global(m.state, &lufs) != EBUR128_SUCCESS) return -HUGE_VAL;
  return lufs;
}

double maxMomentaryLoudness(const Pcm& pcm) {
  Meter m(pcm.rate);
  // The momentary window is the last 400 ms; reading it every 10 ms finds its
  // loudest place. A sound shorter than the window is read as padded with
  // silence, which is how a player hears a short click after quiet.
  const std::size_t step = static_cast<std::size_t>(pcm.rate / 100);
  const std::vector<float> tail(static_cast<std::size_t>(pcm.rate * 0.4), 0.f);
  std::vector<float> s = pcm.samples;
  s.insert(s.end(), tail.begin(), tail.end());
  double loudest = -HUGE_VAL;
  for (std::size_t i = 0; i < s.size(); i += step) {
    ebur128_add_frames_float(m.state, s.data() + i, std::min(step, s.size() - i));
    double now = -HUGE_VAL;
    if (ebur128_loudness_momentary(m.state, &now) == EBUR128_SUCCESS) loudest = std::max(loudest, now);
  }
  return loudest;
}

double measureLoudness(const Pcm& pcm, LoudnessMeasure measure) {
  return measure == LoudnessMeasure::Integrated ? integratedLoudness(pcm) : maxMomentaryLoudness(pcm);
}

void limitPeaks(Pcm& pcm, double ceiling) {
  const std::size_t n = pcm.samples.size();
  std::vector<double> need(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double a = std::fabs(pcm.samples[i]);
    need[i] = a > ceiling ? ceiling / a : 1.0;
  }
  // The gain at a sample is the mean, over +-r, of the least gain needed
  // within +-2r. Every term of that mean is at most what the sample itself
  // needs, so no sample passes the ceiling, and the gain moves smoothly.
  const std::size_t r = std::max<std::size_t>(1, static_cast<std::size_t>(pcm.rate * 0.0025));
  std::vector<double> least(n);
  std::deque<std::size_t> window;  // indices of increasing need, for a running minimum
  for (std::size_t i = 0, next = 0; i < n; ++i) {
    const std::size_t hi = std::min(n - 1, i + 2 * r);
    for (; next <= hi; ++next) {
      while (!window.empty() && need[window.back()] >= need[next]) window.pop_back();
      window.push_back(next);
    }
    while (window.front() + 2 * r < i) window.pop_front();
    least[i] = need[window.front()];
  }
  std::vector<double> sum(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + least[i];
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t lo = i > r ? i - r : 0, hi = std::min(n, i + r + 1);
    pcm.samples[i] = static_cast<float>(pcm.samples[i] * (sum[hi] - sum[lo]) / static_cast<double>(hi - lo));
  }
}

Pcm withLoudness(const Pcm& pcm, double target, LoudnessMeasure measure) {
  Pcm out = pcm;
  // Limiting lowers the loudness a little, so measure and correct again; two
  // or three rounds land within a few hundredths of a LU.
  for (int round = 0; round < 6; ++round) {
    const double now = measureLoudness(out, measure);
    if (!std::isfinite(now)) throw std::runtime_error("a sound too quiet or too short to measure its loudness");
    if (std::fabs(now - target) < 0.05) return out;
    const float gain = static_cast<float>(std::pow(10.0, (target - now) / 20.0));
    for (float& s : out.samples) s *= gain;
    limitPeaks(out, loudness::kPeakCeiling);
  }
  if (std::fabs(measureLoudness(out, measure) - target) > 0.1)
    throw std::runtime_error("a sound whose loudness cannot be brought to its target without clipping");
  return out;
}

}  // namespace zuka::assets
