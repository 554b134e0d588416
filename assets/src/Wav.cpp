/*
 * Converts between float samples and 16-bit PCM WAV files, holding the whole file in memory as a
 * byte string. Writing appends a 44-byte header and the samples to that string, then stores it in
 * one go. Reading walks the chunks from offset 12 and returns at the sound data, so the format
 * chunk has to come before it. Numbers are built and taken apart low byte first, which keeps the
 * result independent of the machine's byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zuka::assets {

namespace {

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
// The caller makes sure four bytes exist at this offset. The unsigned cast stops bytes above 0x7F
// from spreading their sign into the higher bits.
std::uint32_t get32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}
std::uint16_t get16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

}  // namespace

void writeWav(const std::string& path, const Pcm& pcm) {
  const auto n = static_cast<std::uint32_t>(pcm.samples.size());
  std::string out;
  out += "RIFF";
  // Counts everything after this field: 100 samples give 236, in a file of 244 bytes.
  put32(out, 36 + 2 * n);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, static_cast<std::uint32_t>(pcm.rate));
  put32(out, static_cast<std::uint32_t>(pcm.rate) * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, 2 * n);
  for (float s : pcm.samples) {
    const float c = std::clamp(s, -1.f, 1.f);
    // Full scale maps to 32767 and -32767. Reading divides by 32768, so 1.0 comes back as about
    // 0.99997.
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.f))));
  }
  std::ofstream f(path, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

Pcm readWav(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
    throw std::runtime_error(path + " is not a WAV file");
  Pcm pcm;
  int channels = 0;
  std::size_t at = 12;
  while (at + 8 <= s.size()) {
    const std::string id = s.substr(at, 4);
    std::size_t size = get32(s, at + 4);
    const std::size_t body = at + 8;
    // Writers that stream to a pipe leave the size unset; take the rest.
    size = std::min(size, s.size() - body);
    if (id == "fmt " && size >= 16) {
      channels = get16(s, body + 2);
      pcm.rate = static_cast<int>(get32(s, body + 4));
      if (get16(s, body) != 1 || get16(s, body + 14) != 16) throw std::runtime_error(path + " is not 16-bit PCM");
    } else if (id == "data") {
      if (channels <= 0) throw std::runtime_error(path + ": data before format");
      // Whole division drops an incomplete last frame: 10 bytes of stereo hold 2 frames.
      const std::size_t frames = size / (2u * static_cast<std::size_t>(channels));
      pcm.samples.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(get16(s, body + 2 * channels * i));
        pcm.samples[i] = static_cast<float>(v) / 32768.f;
      }
      return pcm;
    }
    // Chunks start at even offsets, so an odd size is followed by a pad byte: body 20 with size 5
    // leads to 26.
    at = body + size + (size & 1);
  }
  throw std::runtime_error(path + " has no sound data");
}

}  // namespace zuka::assets
