#pragma once
// PNG files put together chunk by chunk, so that a test can make one damaged in exactly
// the way it wants: a chunk cut short, claiming the wrong length, with a wrong CRC, or
// image data that inflates past the pixels the header declares.

#include <zlib.h>

#include <cstdint>
#include <string>

namespace zuka::png {

inline std::string big32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// One chunk with its length and a right CRC.
inline std::string chunk(const std::string& type, const std::string& data) {
  const std::string typed = type + data;
  const auto crc = static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
  return big32(static_cast<std::uint32_t>(data.size())) + typed + big32(crc);
}

inline const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// The header chunk of an 8-bit RGBA picture.
inline std::string header(std::uint32_t width, std::uint32_t height) {
  return chunk("IHDR", big32(width) + big32(height) + std::string("\x08\x06\x00\x00\x00", 5));
}

// `bytes` compressed as the image data of a PNG.
inline std::string deflated(const std::string& bytes, int level = Z_BEST_COMPRESSION) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
            static_cast<uLong>(bytes.size()), level);
  out.resize(size);
  return out;
}

// The rows of a `width` x `height` RGBA picture of one opaque colour, each with its
// filter byte: the image data before compression. `extra` zero bytes follow them.
inline std::string rows(std::uint32_t width, std::uint32_t height, std::size_t extra = 0) {
  std::string row(1, '\0');
  for (std::uint32_t x = 0; x < width; ++x) row += std::string("\x0a\xc8\x1e\xff", 4);
  std::string all;
  for (std::uint32_t y = 0; y < height; ++y) all += row;
  return all + std::string(extra, '\0');
}

// A whole, sound `width` x `height` picture.
inline std::string picture(std::uint32_t width, std::uint32_t height) {
  return kSignature + header(width, height) + chunk("IDAT", deflated(rows(width, height))) + chunk("IEND", "");
}

}  // namespace zuka::png
