#include "platform/sdl/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace zuka {

namespace {

// Each byte goes through unsigned char because plain char may be signed, and a byte of 0x80 or
// more would then spread ones over the higher bits. The bytes 00 00 02 80 give 640. The caller
// must make sure that four bytes exist from `at` on.
std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// The bytes of image data a PNG's header declares, before compression: each row of each
// interlace pass with its filter byte. 0 for a colour type or depth no PNG has.
std::uint64_t declaredImageBytes(std::uint32_t width, std::uint32_t height, unsigned depth, unsigned colourType,
                                 bool interlaced) {
  unsigned channels = 0;
  switch (colourType) {
    case 0: channels = 1; break;  // grey
    case 2: channels = 3; break;  // RGB
    case 3: channels = 1; break;  // palette
    case 4: channels = 2; break;  // grey and alpha
    case 6: channels = 4; break;  // RGBA
    default: return 0;
  }
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return 0;
  const std::uint64_t bits = std::uint64_t{channels} * depth;
  auto rows = [&](std::uint64_t w, std::uint64_t h) { return w == 0 || h == 0 ? 0 : h * ((w * bits + 7) / 8 + 1); };
  if (!interlaced) return rows(width, height);
  // The seven passes of Adam7: first column and row, and the steps between them.
  static constexpr unsigned kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::uint64_t total = 0;
  for (const auto& p : kPass)
    total +=
        rows((width + p[2] - 1 - p[0]) / p[2] * (width > p[0]), (height + p[3] - 1 - p[1]) / p[3] * (height > p[1]));
  return total;
}

// Why the chunks of a PNG whose header is already checked cannot be decoded safely, or
// "". A decoder meeting a chunk cut short or longer than the file can loop on it for
// ever, and one inflating more data than the picture holds spends seconds on what is
// thrown away; so every chunk must lie within the file with a right CRC, the critical
// ones must be the four every decoder knows, the file must end in IEND, and the image
// data may be no bigger than its declared pixels compressed at worst.
std::string chunkProblem(const std::string& bytes) {
  const unsigned depth = static_cast<unsigned char>(bytes[24]), colourType = static_cast<unsigned char>(bytes[25]);
  const bool interlaced = bytes[28] != 0;
  const std::uint64_t raw =
      declaredImageBytes(bigEndian32(bytes, 16), bigEndian32(bytes, 20), depth, colourType, interlaced);
  if (raw == 0) return "its header declares no colour type and depth a PNG has";
  // Stored blocks cost 5 bytes in 65535 and zlib's wrapper 6; far more than that is
  // not image data.
  const std::uint64_t mostImageData = raw + raw / 64 + 1024;
  std::uint64_t imageData = 0;
  std::size_t at = 8;
  bool first = true;
  for (;;) {
    if (bytes.size() - at < 12) return "it ends before its IEND chunk";
    const std::uint32_t length = bigEndian32(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    for (char c : type)
      if (!std::isalpha(static_cast<unsigned char>(c))) return "it has a chunk with no PNG chunk name";
    if (length > bytes.size() - at - 12)
      return "its " + type + " chunk claims " + std::to_string(length) + " bytes, past the end of the file";
    if (::crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), static_cast<uInt>(length + 4)) !=
        bigEndian32(bytes, at + 8 + length))
      return "its " + type + " chunk is damaged (its CRC is wrong)";
    if (first && (type != "IHDR" || length != 13)) return "its header chunk is damaged";
    first = false;
    // A capital first letter marks a chunk a decoder must understand.
    const bool critical = std::isupper(static_cast<unsigned char>(type[0]));
    if (critical && type != "IHDR" && type != "PLTE" && type != "IDAT" && type != "IEND")
      return "it has a critical chunk " + type + " the game does not know";
    if (type == "IDAT" && (imageData += length) > mostImageData)
      return "its image data is more than its declared pixels can need";
    at += 12 + std::size_t{length};
    if (type == "IEND") break;
  }
  if (imageData == 0) return "it has no image data";
  return {};
}

}  // namespace

// The shifts round down, so 1.5 MiB is shown as 1 MiB and anything under 1024 bytes as 0 KiB.
std::string sizeText(std::uintmax_t bytes) {
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes >> 10) + " KiB";
}

std::uintmax_t AssetLimits::bytes(AssetKind kind) {
  switch (kind) {
    case AssetKind::Picture: return kPictureBytes;
    case AssetKind::Sound: return kSoundBytes;
    case AssetKind::Music: return kMusicBytes;
    case AssetKind::Font: return kFontBytes;
    case AssetKind::Data: return kDataBytes;
    case AssetKind::Settings: return kSettingsBytes;
  }
  // Reached only by a value outside the named kinds, which gets the data limit.
  return kDataBytes;
}

std::optional<std::string> readAssetFile(const std::string& path, AssetKind kind, std::string& why) {
  // Opened without waiting, so a FIFO with no writer cannot hang us before fstat says
  // what it is.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  // Closes the descriptor on every way out below, the early returns included.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asking the descriptor instead of the path means that the file checked is the file read, even
  // if the path is replaced in between.
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return std::nullopt;
  }
  const std::uintmax_t limit = AssetLimits::bytes(kind);
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    why = "it is " + sizeText(static_cast<std::uintmax_t>(st.st_size)) + ", more than the " + sizeText(limit) +
          " the game reads";
    return std::nullopt;
  }
  std::string bytes;
  // Sized only after the limit check, which bounds this allocation.
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // A file that grows while we read is cut at the size it had, and one that shrinks is
  // read as far as it goes.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    // A signal interrupted the call before it read anything, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  // Drops the zero bytes left by the first resize when the file ended early.
  bytes.resize(got);
  if (kind == AssetKind::Picture) {
    // For a picture that passes, this also empties `why`; other kinds leave it as the caller set
    // it.
    why = pictureProblem(bytes);
    if (!why.empty()) return std::nullopt;
  }
  return bytes;
}

std::string pictureProblem(const std::string& bytes) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return "it is not a PNG picture";
  const std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  const std::string size = "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width == 0 || height == 0) return size;
  if (width > AssetLimits::kPictureSide || height > AssetLimits::kPictureSide)
    return size + ", past the " + std::to_string(AssetLimits::kPictureSide) + " a side the game decodes";
  if (std::uint64_t{width} * height > AssetLimits::kPicturePixels)
    return size + ", more than the " + std::to_string(AssetLimits::kPicturePixels) + " the game decodes";
  if (bytes.size() < 33) return "it ends before its IEND chunk";
  return chunkProblem(bytes);
}

}  // namespace zuka
