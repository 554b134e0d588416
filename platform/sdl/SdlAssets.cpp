#include "platform/sdl/SdlAssets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/sdl/AssetFile.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SdlTexture.h"

namespace zuka {

struct SdlAssets::FontHandle {
  TTF_Font* font = nullptr;
  // The font engine reads the file's bytes as it needs them, for as long as the font is open.
  std::shared_ptr<const std::string> bytes;
  ~FontHandle() {
    if (font) TTF_CloseFont(font);
  }
};

namespace {

// Surfaces from files and from the font renderer come in many layouts; the renderer
// and the tests read one. The font renderer's own, ARGB8888, differs from it by the
// places of red and blue only: swapped here, far cheaper than SDL's general conversion,
// which was a third of the time a screen's build spent on its text.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* converted = nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888) {
    converted = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; converted && y < s->h; ++y) {
      const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
      for (int x = 0; x < s->w; ++x) {
        const Uint32 p = from[x];
        to[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
      }
    }
  } else {
    converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  }
  SDL_FreeSurface(s);
  return converted;
}

int wrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// A picture whose pixels go once its renderer has them reads its file again if a new
// renderer asks (a lost GPU context given back); it is still counted as it was.
void refillFromFile(SdlTexture& picture, const std::string& path) {
  picture.setRefill([path]() -> SDL_Surface* {
    std::string why;
    const auto bytes = readAssetFile(path, AssetKind::Picture, why);
    return bytes ? decodePicture(*bytes, why) : nullptr;
  });
}

}  // namespace

bool isPlainAssetName(const std::string& file) {
  return !file.empty() && file.front() != '/' && file.find("..") == std::string::npos;
}

int nearestPictureScale(float frameScale, const std::vector<int>& scales) {
  if (scales.empty()) return 1;
  // A frame of exactly a set's density, give or take float rounding, takes that set.
  for (int s : scales)
    if (static_cast<float>(s) >= frameScale - 1e-3f) return s;
  return scales.back();
}

SdlAssets::SdlAssets(std::string folder, Diagnostics& diagnostics)
    : folder_(std::move(folder)), diagnostics_(diagnostics), ledger_(std::make_shared<PictureLedger>()) {
  // PNG decoding works without this; it only loads the optional decoders early, so a
  // missing one shows up here and not halfway through a game.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) diagnostics_.warn(std::string("text cannot be drawn: the font engine failed: ") + TTF_GetError());
}

SdlAssets::~SdlAssets() {
  if (lateWarning_) *lateWarning_ = nullptr;
  decoder_.reset();
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

void SdlAssets::setTextScale(float scale) {
  // A frame too small to show anything still gets readable, finite text.
  textScale_ = (std::isfinite(scale) && scale > 0) ? scale : 1.0f;
}

void SdlAssets::setFolderPictureScale(int scale) { folderScale_ = pictureScale_ = std::clamp(scale, 1, 3); }

std::string SdlAssets::picturePathOf(int scale, const std::string& file) const {
  return scale == folderScale_ ? pathOf(file) : pathOf(std::to_string(scale) + "x/" + file);
}

int SdlAssets::usePicturesFor(float frameScale) {
  std::vector<int> scales;
  for (int s = 1; s <= 3; ++s) {
    std::error_code ec;
    if (s == folderScale_ || (s > 1 && std::filesystem::is_directory(picturePathOf(s, "."), ec))) scales.push_back(s);
  }
  pictureScale_ = nearestPictureScale(std::isfinite(frameScale) ? frameScale : 1.0f, scales);
  return pictureScale_;
}

std::string SdlAssets::pathOf(const std::string& file) const {
  if (folder_.empty()) return file;
  return folder_.back() == '/' ? folder_ + file : folder_ + "/" + file;
}

void SdlAssets::warnOnce(const std::string& key, const std::string& message) {
  if (warned_.insert(key).second) diagnostics_.warn(message);
}

TexturePtr SdlAssets::placeholder(const std::string& name) {
  return std::make_shared<SdlTexture>(name, Size{64, 64}, makeCheckerSurface(), true);
}

std::size_t SdlAssets::pictureBudget() const {
  return pictureBudget_ ? pictureBudget_ : kPictureBudgets[std::clamp(pictureScale_, 1, 3) - 1];
}

std::string SdlAssets::roomFor(int width, int height, std::size_t bytes) {
  const std::size_t budget = pictureBudget();
  while (ledger_->bytes + bytes > budget && !recent_.empty()) dropLeastRecent();
  if (ledger_->bytes + bytes <= budget) return {};
  return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels take " + sizeText(bytes) +
         " decoded, which with the " + sizeText(ledger_->bytes) + " of pictures held already passes the " +
         sizeText(budget) + " the game holds at once";
}

std::size_t SdlAssets::decodedBytes(int width, int height) const {
  // A big picture decoded on a thread is kept at the screen's size (see PictureDecoder).
  const float scale = textScale_ / static_cast<float>(pictureScale_);
  const bool shrunk = decoder_ && scale < 1 && static_cast<long>(width) * height > kBigPicturePixels;
  auto side = [&](int n) {
    return static_cast<std::size_t>(shrunk ? std::max(1, static_cast<int>(std::ceil(static_cast<float>(n) * scale)))
                                           : n);
  };
  return 4 * side(width) * side(height);
}

TexturePtr SdlAssets::loadPicture(const std::string& file, const std::string& path, float density, std::string& why,
                                  bool& full) {
  const auto bytes = readAssetFile(path, AssetKind::Picture, why);
  int width = 0, height = 0;
  if (!bytes || !readPngSize(*bytes, width, height)) return nullptr;
  const std::size_t charge = std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  why = roomFor(width, height, charge);
  full = !why.empty();
  SDL_Surface* s = why.empty() ? decodePicture(*bytes, why) : nullptr;
  if (!s) return nullptr;
  auto t = std::make_shared<SdlTexture>(
      file, Size{static_cast<float>(s->w) / density, static_cast<float>(s->h) / density}, s, false, keepPixels_);
  if (!keepPixels_) refillFromFile(*t, path);
  t->chargeTo(ledger_, charge);
  return t;
}

std::size_t SdlAssets::pictureBytes() const { return ledger_->bytes; }

std::size_t SdlAssets::pictureBytesPeak() const { return ledger_->peak; }

std::size_t SdlAssets::bytesOf(const Texture& t) const {
  const double density = pictureScale_;
  const double pixels = static_cast<double>(t.size().width) * t.size().height * density * density;
  // A big picture decoded on a thread is kept at the screen's size (see PictureDecoder).
  const double shown = textScale_ / density;
  const bool shrunk = decoder_ && pixels > static_cast<double>(kBigPicturePixels) && shown < 1;
  return static_cast<std::size_t>(4 * pixels * (shrunk ? shown * shown : 1.0));
}

void SdlAssets::decodeOnThreads(int threads) {
  decoder_.reset();
  if (threads <= 0) return;
  decoder_ = std::make_unique<PictureDecoder>(threads);
  warnLate();
}

void SdlAssets::decodeBetweenFrames() {
  // The page draws through WebGL, which takes every picture in full colour.
  decoder_ = std::make_unique<PictureDecoder>(0, false);
  warnLate();
}

bool SdlAssets::decodeAhead(double seconds, bool still) { return decoder_ && decoder_->runQueued(seconds, still); }

void SdlAssets::warnLate() {
  if (!lateWarning_)
    lateWarning_ = std::make_shared<std::function<void(const std::string&, const std::string&)>>(
        [this](const std::string& file, const std::string& message) { warnOnce("picture:" + file, message); });
}

void SdlAssets::prefetch(const std::vector<std::string>& files) {
  if (!decoder_) return;
  std::map<std::string, TexturePtr> ahead;
  for (const std::string& file : files) ahead[picturePathOf(pictureScale_, file)] = texture(file);
  ahead_ = std::move(ahead);
}

void SdlAssets::setRecentPictureBudget(std::size_t bytes) {
  recentBudget_ = bytes;
  keepRecent({}, nullptr);
}

void SdlAssets::keepRecent(const std::string& path, const TexturePtr& picture) {
  if (picture) {
    if (auto it = recentAt_.find(path); it != recentAt_.end()) {
      recent_.splice(recent_.begin(), recent_, it->second);
    } else {
      recent_.emplace_front(path, picture);
      recentAt_[path] = recent_.begin();
      recentBytes_ += bytesOf(*picture);
    }
  }
  while (recentBytes_ > recentBudget_ && !recent_.empty()) dropLeastRecent();
}

void SdlAssets::dropLeastRecent() {
  recentBytes_ -= bytesOf(*recent_.back().second);
  recentAt_.erase(recent_.back().first);
  recent_.pop_back();
}

TexturePtr SdlAssets::texture(const std::string& file) {
  const std::string path = picturePathOf(pictureScale_, file);
  // Asked for, a picture read ahead is held by whoever asked, or by the budget's rules.
  const TexturePtr readAhead = ahead_.contains(path) ? ahead_[path] : nullptr;
  ahead_.erase(path);
  if (auto it = pictures_.find(path); it != pictures_.end()) {
    if (TexturePtr alive = it->second.lock()) {
      keepRecent(path, alive);
      return alive;
    }
  }
  int width = 0, height = 0;
  std::string refused;
  std::optional<std::string> bytes;
  // The file is read and checked here, as for any picture; only decoding moves away.
  if (decoder_ && isPlainAssetName(file)) bytes = readAssetFile(path, AssetKind::Picture, refused);
  std::string overBudget;
  if (bytes && readPngSize(*bytes, width, height)) overBudget = roomFor(width, height, decodedBytes(width, height));
  if (bytes && overBudget.empty()) {
    // The size now, the pixels from a decoding thread.
    std::weak_ptr<std::function<void(const std::string&, const std::string&)>> warn = lateWarning_;
    const std::string folder = folder_;
    auto failed = [warn, file, folder](const std::string& why) {
      if (auto w = warn.lock(); w && *w)
        (*w)(file,
             "picture " + file + " could not be loaded from " + folder + " (" + why + "); a checker stands in for it");
    };
    const auto density = static_cast<float>(pictureScale_);
    auto t = std::make_shared<SdlTexture>(
        file, Size{static_cast<float>(width) / density, static_cast<float>(height) / density},
        PendingPixels{decoder_->decode(std::move(*bytes), textScale_ / density), std::move(failed), waitedSeconds_},
        keepPixels_);
    if (!keepPixels_) refillFromFile(*t, path);
    t->chargeTo(ledger_, decodedBytes(width, height));
    pictures_[path] = t;
    keepRecent(path, t);
    return t;
  }
  TexturePtr t;
  std::string why = overBudget;
  bool full = !overBudget.empty();
  if (!isPlainAssetName(file)) {
    why = "it is not a plain file name of the asset folder";
  } else if (why.empty()) {
    const auto began = std::chrono::steady_clock::now();
    t = loadPicture(file, path, static_cast<float>(pictureScale_), why, full);
    decodeSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  }
  if (!t && pictureScale_ != folderScale_ && isPlainAssetName(file)) {
    // Better the folder's own picture, soft, than a stand-in.
    const std::string scaledWhy = why;
    t = loadPicture(file, pathOf(file), static_cast<float>(folderScale_), why, full);
    if (t)
      warnOnce("picture:" + file, "picture " + file + " is missing from the " + std::to_string(pictureScale_) +
                                      "x set or cannot be used there (" + scaledWhy +
                                      "); the folder's own stands in for it");
  }
  if (!t) {
    warnOnce("picture:" + file,
             "picture " + file + " could not be loaded from " + folder_ + " (" + why + "); a checker stands in for it");
    t = placeholder(file);
    if (full) return t;  // asked for again, it may fit then
  }
  // Held weakly: a picture no screen shows any more goes with the last sprite of it,
  // unless it is still among the recent ones.
  pictures_[path] = t;
  keepRecent(path, t);
  return t;
}

bool SdlAssets::openFont(FontHandle& handle, const std::string& path, int pixels, std::string& why) {
  auto& bytes = fontFiles_[path];
  if (!bytes) {
    auto read = readAssetFile(path, AssetKind::Font, why);
    if (!read) {
      fontFiles_.erase(path);
      return false;
    }
    bytes = std::make_shared<const std::string>(std::move(*read));
  }
  handle.font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixels);
  if (!handle.font) {
    why = TTF_GetError();
    return false;
  }
  handle.bytes = bytes;
  return true;
}

SdlAssets::FontHandle* SdlAssets::font(const std::string& file, int pixels) {
  const auto key = std::make_pair(file, pixels);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  auto handle = std::make_unique<FontHandle>();
  std::string why = "not a plain file name";
  if (!file.empty() && (!isPlainAssetName(file) || !openFont(*handle, pathOf(file), pixels, why))) {
    warnOnce("font:" + file, "font " + file + " could not be opened from " + folder_ + " (" + why +
                                 "); text falls back to " + kFallbackFont);
  }
  if (!handle->font && !openFont(*handle, kFallbackFont, pixels, why)) {
    warnOnce("font:fallback", std::string("the fallback font ") + kFallbackFont + " could not be opened (" + why +
                                  "); text shows as a checker");
  }
  FontHandle* raw = handle.get();
  fonts_[key] = std::move(handle);
  return raw;
}

TexturePtr SdlAssets::renderText(const TextStyle& style, const std::string& utf8) {
  const std::string name = "text:" + utf8;
  if (!ttfReady_) return placeholder(name);
  const float size = std::isfinite(style.pointSize) ? style.pointSize : 12.0f;
  const int pixels = std::clamp(static_cast<int>(std::lround(size * textScale_)), 1, 2048);
  FontHandle* f = font(style.font, pixels);
  if (!f->font) return placeholder(name);

  TTF_SetFontStyle(f->font, style.underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(f->font, wrappedAlign(style.align));
  const SDL_Color white{255, 255, 255, 255};
  const bool wraps = style.wrapWidth > 0 && std::isfinite(style.wrapWidth);
  SDL_Surface* s = nullptr;
  if (utf8.empty()) {
    // The font renderer refuses empty text; it still has a line's height.
    s = SDL_CreateRGBSurfaceWithFormat(0, 1, TTF_FontHeight(f->font), 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, 0);
    if (s) return std::make_shared<SdlTexture>(name, Size{0, static_cast<float>(s->h) / textScale_}, s);
  } else if (!wraps && utf8.find('\n') == std::string::npos) {
    s = toRgba(TTF_RenderUTF8_Blended(f->font, utf8.c_str(), white));
  } else {
    // A wrap length of 0 breaks at line ends only.
    const auto wrapPixels = wraps ? static_cast<Uint32>(std::max(1.0f, std::round(style.wrapWidth * textScale_))) : 0u;
    s = toRgba(TTF_RenderUTF8_Blended_Wrapped(f->font, utf8.c_str(), white, wrapPixels));
  }
  if (!s) {
    warnOnce("text:" + utf8, "text \"" + utf8 + "\" could not be rendered (" + TTF_GetError() + ")");
    return placeholder(name);
  }
  const Size units{static_cast<float>(s->w) / textScale_, static_cast<float>(s->h) / textScale_};
  // Text keeps its pixels whatever the pictures do: they are few, and a renderer made
  // later (a lost GPU context given back) could not have them from any file.
  return std::make_shared<SdlTexture>(name, units, s);
}

std::optional<std::string> SdlAssets::readFile(const std::string& file) {
  if (!isPlainAssetName(file)) {
    warnOnce("file:" + file, "file " + file + " was not read: the game reads only plain names of the asset folder");
    return std::nullopt;
  }
  std::string why;  // the caller reports a file it cannot have
  return readAssetFile(pathOf(file), AssetKind::Data, why);
}

}  // namespace zuka
