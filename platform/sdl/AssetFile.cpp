/*
 * Loads a file in one piece after a chain of checks, each of which ends the attempt with a reason
 * in the caller's string. The open descriptor is examined first, for file type and then for size
 * against the limit of its kind, and only then is memory set aside and filled. Pictures pass one
 * more check on the loaded bytes, which looks at the PNG header alone and decodes nothing.
 */
#include "platform/sdl/AssetFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The shifts round down, so 1.5 MiB is shown as 1 MiB and anything under 1024 bytes as 0 KiB.
std::string sizeText(std::uintmax_t bytes) {
  return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes >> 10) + " KiB";
}

}  // namespace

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
  // 24 bytes reach just past the height: signature 0 to 7, chunk length 8 to 11, chunk type 12 to
  // 15, width 16 to 19, height 20 to 23. The size test must come first, since the later reads rely
  // on it.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return "it is not a PNG picture";
  const std::uint32_t width = bigEndian32(bytes, 16), height = bigEndian32(bytes, 20);
  const std::string size = "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width == 0 || height == 0) return size;
  if (width > AssetLimits::kPictureSide || height > AssetLimits::kPictureSide)
    return size + ", past the " + std::to_string(AssetLimits::kPictureSide) + " a side the game decodes";
  // The side limit alone is not enough: 8192 x 8192 passes it but has twice the pixels allowed,
  // while 8192 x 4096 meets this limit exactly and is accepted.
  if (std::uint64_t{width} * height > AssetLimits::kPicturePixels)
    return size + ", more than the " + std::to_string(AssetLimits::kPicturePixels) + " the game decodes";
  return {};
}

}  // namespace zuka
