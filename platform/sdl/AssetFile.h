#pragma once
// Reading the game's files from outside: pictures, sounds, fonts, sheets and the
// settings file. Every such file is read whole through readAssetFile, which refuses what
// could hang or exhaust the game before anything decodes it: a path that is not a
// regular file (a folder, a FIFO, a device such as /dev/urandom) is checked but never
// read, a file past its kind's size is not read, and a picture must be a whole PNG whose
// header declares a size within bounds. Any thread; it keeps no state.

#include <cstdint>
#include <optional>
#include <string>

namespace zuka {

enum class AssetKind { Picture, Sound, Music, Font, Data, Settings };

// The largest file of each kind the game reads: the largest the asset generator makes,
// with room to spare (in brackets).
struct AssetLimits {
  static constexpr std::uintmax_t kPictureBytes = 16u << 20;  // (the backdrop at 3x: 1.1 MiB)
  static constexpr std::uint32_t kPictureSide = 8192;         // pixels a side (3930)
  static constexpr std::uint64_t kPicturePixels = 32u << 20;  // 128 MiB decoded at most (3930 x 3930: 15 million)
  static constexpr std::uintmax_t kSoundBytes = 1u << 20;     // an effect, decoded whole (the jingle: 31 KiB)
  static constexpr std::uintmax_t kMusicBytes = 8u << 20;     // streamed (the menu music: 438 KiB)
  static constexpr std::uintmax_t kFontBytes = 8u << 20;      // (ours: 30 KiB; the fallback DejaVu Sans: 742 KiB)
  static constexpr std::uintmax_t kDataBytes = 1u << 20;      // sprite sheets (2.2 KiB)
  static constexpr std::uintmax_t kSettingsBytes = 1u << 20;  // the settings file (under 1 KiB)

  static std::uintmax_t bytes(AssetKind kind);
};

// The whole file at `path`, read as `kind`; nothing, with `why` saying what was wrong,
// when it cannot or may not be read.
std::optional<std::string> readAssetFile(const std::string& path, AssetKind kind, std::string& why);

// Why `bytes` may not be decoded as a picture ("" when it may): not a PNG, a declared
// size of 0 or past AssetLimits::kPictureSide or kPicturePixels, a chunk cut short or
// longer than the file or with a wrong CRC, a critical chunk other than IHDR, PLTE, IDAT
// and IEND, no IEND, or more image data than the declared pixels need.
std::string pictureProblem(const std::string& bytes);

// `bytes` as a person reads them: in MiB from 1 MiB up, else in KiB (rounded down).
std::string sizeText(std::uintmax_t bytes);

}  // namespace zuka
