/*
 * Cuts one recording down to its speech and levels it in two passes. The first measures the RMS of
 * 10 ms windows and takes those above a threshold as speech; the second copies the span from the
 * first to the last of them, with gain and fades. Pauses inside that span stay, but do not count
 * towards the level.
 */
#include "SpeechLevel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace zuka::assets {

namespace {
constexpr double kSpeechRms = 0.12;  // about -18 dBFS while speaking
constexpr double kPeak = 0.9;
}  // namespace

Pcm trimAndLevel(const Pcm& raw) {
  const std::size_t win = static_cast<std::size_t>(raw.rate / 100);
  const std::size_t windows = raw.samples.size() / win;
  std::vector<double> rms(windows);
  double loudest = 0;
  for (std::size_t w = 0; w < windows; ++w) {
    double sum = 0;
    for (std::size_t i = 0; i < win; ++i) sum += std::pow(raw.samples[w * win + i], 2);
    rms[w] = std::sqrt(sum / static_cast<double>(win));
    loudest = std::max(loudest, rms[w]);
  }
  // A recording shorter than one window has no entries in rms, so it ends here too.
  if (loudest <= 0) throw std::runtime_error("the synthesiser produced silence");
  const double threshold = std::max(0.04 * loudest, 0.002);
  std::size_t first = windows, last = 0;
  double speechSum = 0;
  std::size_t speechWindows = 0;
  for (std::size_t w = 0; w < windows; ++w)
    if (rms[w] > threshold) {
      first = std::min(first, w);
      last = w;
      speechSum += rms[w] * rms[w];
      ++speechWindows;
    }
  // Keep a breath of room around the word so its edges are not clipped.
  const std::size_t pad = static_cast<std::size_t>(raw.rate * 0.02);
  const std::size_t begin = first * win > pad ? first * win - pad : 0;
  const std::size_t end = std::min(raw.samples.size(), (last + 1) * win + pad);

  double peak = 0;
  for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, static_cast<double>(std::fabs(raw.samples[i])));
  const double speechRms = std::sqrt(speechSum / static_cast<double>(speechWindows));
  // The peak limit wins when it is lower: RMS 0.06 and peak 0.6 allow gains of 2 and 1.5, so 1.5
  // is used.
  const double gain = std::min(kSpeechRms / speechRms, kPeak / peak);

  Pcm out;
  out.rate = raw.rate;
  const std::size_t n = end - begin, fade = static_cast<std::size_t>(raw.rate * 0.008);
  out.samples.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    double g = gain;
    // The first and last samples become exactly 0.
    if (i < fade) g *= static_cast<double>(i) / fade;
    if (n - i <= fade) g *= static_cast<double>(n - 1 - i) / fade;
    out.samples[i] = static_cast<float>(raw.samples[begin + i] * g);
  }
  return out;
}

}  // namespace zuka::assets
