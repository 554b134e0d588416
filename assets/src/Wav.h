#pragma once
// Mono PCM sound held as floats in -1..1, and 16-bit WAV files of it: the
// form in which synthesised and spoken sounds go to the MP3 encoder.

#include <string>
#include <vector>

namespace zuka::assets {

struct Pcm {
  int rate = 44100;
  std::vector<float> samples;

  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Writes 16-bit mono; samples are clipped to -1..1. Throws on I/O failure.
void writeWav(const std::string& path, const Pcm& pcm);
// Reads 16-bit PCM WAV (first channel if several). Throws when the file is
// missing or is not such a file.
Pcm readWav(const std::string& path);

}  // namespace zuka::assets
