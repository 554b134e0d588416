/*
 * Turns asset files into pixels, samples and single figures that a test can hold against a limit.
 * The decoders report failure through an empty result rather than an exception, and
 * pictureDifference counts an empty first picture as wholly different. Pictures are decoded in
 * this process, while sounds come through a pipe from an external command. The functions share no
 * state, so they can be called in any order.
 */
#include "TestSupport.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace zuka::assets::test {

std::string assetPath(const std::string& name) { return std::string(ZUKA_TEST_ASSET_DIR) + "/" + name; }

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

Image decodePng(const std::string& path) {
  Image img;
  int channels = 0;
  // The last argument asks for four channels whatever the file holds, so the copy below can count
  // on four bytes a pixel.
  unsigned char* px = stbi_load(path.c_str(), &img.width, &img.height, &channels, 4);
  if (!px) return {};
  img.rgba.assign(px, px + static_cast<std::size_t>(img.width) * img.height * 4);
  stbi_image_free(px);
  return img;
}

Audio decodeMp3(const std::string& path, int rate) {
  Audio audio;
  audio.rate = rate;
  const std::string cmd = std::string(ZUKA_TEST_SOX) + " -q '" + path + "' -t raw -e signed-integer -b 16 -c 1 -r " +
                          std::to_string(rate) + " - 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return audio;
  short buf[4096];
  std::size_t n = 0;
  // Dividing by 32768 maps 16-bit samples to -1 up to just under 1: 16384 becomes 0.5.
  while ((n = std::fread(buf, sizeof(short), 4096, pipe)) > 0)
    for (std::size_t i = 0; i < n; ++i) audio.samples.push_back(buf[i] / 32768.f);
  // A decoder that fails midway may already have sent samples; they are dropped, so a partial
  // sound never passes for a whole one.
  if (pclose(pipe) != 0) audio.samples.clear();
  return audio;
}

double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

double bandLevelDb(const Audio& audio, double lowHz, double highHz) {
  constexpr std::size_t kFrame = 1024;
  // Rounding inwards keeps only bins inside the band: at 22050 Hz, 1000 to 2000 Hz is 46.4 to
  // 92.9, so bins 47 to 92.
  const std::size_t k0 = static_cast<std::size_t>(std::ceil(lowHz * kFrame / audio.rate));
  const std::size_t k1 = static_cast<std::size_t>(std::floor(highHz * kFrame / audio.rate));
  std::vector<double> window(kFrame), cosine(kFrame), sine(kFrame);
  for (std::size_t i = 0; i < kFrame; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / kFrame);
    cosine[i] = std::cos(2 * M_PI * static_cast<double>(i) / kFrame);
    sine[i] = std::sin(2 * M_PI * static_cast<double>(i) / kFrame);
  }
  double power = 0;
  std::size_t frames = 0;
  // Frames overlap by half and a tail shorter than a frame is left out. With no full frame the
  // power stays 0, and the floor of 1e-12 makes the result -120 dB.
  for (std::size_t at = 0; at + kFrame <= audio.samples.size(); at += kFrame / 2, ++frames)
    for (std::size_t k = k0; k <= k1; ++k) {
      double re = 0, im = 0;
      for (std::size_t i = 0; i < kFrame; ++i) {
        const double x = window[i] * audio.samples[at + i];
        re += x * cosine[(i * k) % kFrame];
        im -= x * sine[(i * k) % kFrame];
      }
      // A full-scale sine through the Hann window gives |X| = kFrame / 4 in its bin.
      power += (re * re + im * im) / (kFrame * kFrame / 16.0);
    }
  return 10 * std::log10(std::max(power / static_cast<double>(std::max<std::size_t>(frames, 1)), 1e-12));
}

double pictureDifference(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1.0;
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    // Weighting by alpha keeps colours hidden under transparent pixels from counting. Opaque white
    // against opaque black gives 3 / 4 = 0.75, against full transparency 1.
    const double aa = a.rgba[i + 3] / 255.0, ba = b.rgba[i + 3] / 255.0;
    for (int c = 0; c < 3; ++c) sum += std::fabs(a.rgba[i + c] * aa - b.rgba[i + c] * ba) / 255.0;
    sum += std::fabs(aa - ba);
  }
  return sum / static_cast<double>(a.rgba.size());
}

// Both pictures must have the same size, as nothing here checks it. If 200 pixels are covered by
// either and 50 by just one, the result is 0.25; two blank pictures give 1.
double outlineDifference(const Image& a, const Image& b) {
  double nearest = 1;
  for (bool mirrored : {false, true}) {
    int either = 0, one = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const int bx = mirrored ? b.width - 1 - x : x;
        const bool inA = a.rgba[(static_cast<std::size_t>(y) * a.width + x) * 4 + 3] > 127;
        const bool inB = b.rgba[(static_cast<std::size_t>(y) * b.width + bx) * 4 + 3] > 127;
        either += inA || inB;
        one += inA != inB;
      }
    if (either > 0) nearest = std::min(nearest, static_cast<double>(one) / either);
  }
  return nearest;
}

int run(const std::string& commandLine) { return std::system(commandLine.c_str()); }

}  // namespace zuka::assets::test
