#pragma once
// Helpers shared by the asset tests: where the generated folder is, and
// decoders for what it holds.

#include <string>
#include <vector>

namespace zuka::assets::test {

std::string assetPath(const std::string& name);
std::string readFile(const std::string& path);

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // straight alpha, rows top to bottom
};
// Empty image (width 0) when the file does not decode.
Image decodePng(const std::string& path);

struct Audio {
  int rate = 22050;
  std::vector<float> samples;
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};
// Decodes through the sound tool to mono at `rate` (22.05 kHz unless said);
// empty when it fails.
Audio decodeMp3(const std::string& path, int rate = 22050);

// Mean power in dB of the part of `samples` between two frequencies, over
// Hann-windowed frames of 1024 samples (0 dB: a full-scale sine).
double bandLevelDb(const Audio& audio, double lowHz, double highHz);

double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end);

// Mean difference of two equally sized pictures over premultiplied RGBA,
// 0 (same) to 1; 1 when their sizes differ.
double pictureDifference(const Image& a, const Image& b);

// Share of the pixels covered by either picture that only one of them covers, with
// `b` taken as it is or mirrored, whichever is nearer: a child sees a mirrored outline
// as the same one. 0 (one outline) to 1.
double outlineDifference(const Image& a, const Image& b);

// Runs a shell command; returns its exit status.
int run(const std::string& commandLine);

}  // namespace zuka::assets::test
