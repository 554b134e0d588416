/*
 * Moves a picture's pixels through their stages: a pending decoding job, a full-size surface, a
 * copy made for direct drawing, and one upload for each renderer. Both pixelsAtMost() and a first
 * textureFor() call settle the job through awaitPixels() before they look at the surfaces. The
 * members behind these stages are mutable, so const calls free and replace surfaces. A surface
 * pointer got earlier may therefore dangle after either call when pixels are not kept.
 */
#include "platform/sdl/SdlTexture.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace zuka {

SdlTexture::SdlTexture(std::string name, Size size, SDL_Surface* surface, bool placeholder, bool keepPixels)
    : Texture(std::move(name), size, placeholder), surface_(surface), keepPixels_(keepPixels) {}

SdlTexture::SdlTexture(std::string name, Size size, PendingPixels pending, bool keepPixels)
    : Texture(std::move(name), size, false), pending_(std::move(pending)), surface_(nullptr), keepPixels_(keepPixels) {}

bool SdlTexture::hasPixels() const {
  if (!pending_.job) return true;
  // The decoding thread shares the job, so its state is read only under the job's mutex.
  const std::lock_guard<std::mutex> lock(pending_.job->mutex);
  return pending_.job->state == PictureDecoder::Job::State::Done;
}

void SdlTexture::awaitPixels() const {
  if (!pending_.job) return;
  const auto began = std::chrono::steady_clock::now();
  std::string why;
  surface_ = pending_.job->take(why);
  if (pending_.waitedSeconds)
    *pending_.waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (!surface_) {
    surface_ = makeCheckerSurface();
    becomePlaceholder();
    if (pending_.failed) pending_.failed(why);
  }
  // With the job gone, later calls return at the top, so a failure is reported once and the wait
  // is counted once.
  pending_ = {};
}

SdlTexture::~SdlTexture() {
  for (const Upload& u : uploads_) {
    if (!u.owner.expired()) SDL_DestroyTexture(u.texture);
  }
  // The two members never point to the same surface, so both can be freed; SDL ignores a null one.
  SDL_FreeSurface(surface_);
  SDL_FreeSurface(scaled_);
  if (ledger_) ledger_->bytes -= charged_;
}

void SdlTexture::chargeTo(std::shared_ptr<PictureLedger> ledger, std::size_t bytes) {
  // Only the first ledger counts, so the destructor takes back exactly what was added here.
  if (ledger_ || !ledger) return;
  ledger_ = std::move(ledger);
  charged_ = bytes;
  ledger_->bytes += bytes;
  ledger_->peak = std::max(ledger_->peak, ledger_->bytes);
}

SDL_Surface* SdlTexture::pixelsAtMost(int width, int height) const {
  if (scaled_) return scaled_;
  awaitPixels();
  if (!surface_) return nullptr;
  // Scaling needs both sides to shrink: a 400 x 300 picture asked for at 200 x 150 is scaled, at
  // 200 x 300 it is not. A zero or negative side also means full size.
  const bool smaller = width > 0 && height > 0 && width < surface_->w && height < surface_->h;
  const Uint32 format = surface_->format->format;
  if (!smaller && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_INDEX8)) {
    // Decoded as it is drawn: these are the pixels (uploads read them from here too).
    std::swap(scaled_, surface_);
    return scaled_;
  }
  SDL_Surface* sized = surface_;
  bool oneColour = false;
  std::uint32_t rgb = 0;
  if (smaller) {
    // SDL scales 32-bit pixels only.
    SDL_Surface* full =
        format == SDL_PIXELFORMAT_RGBA32 ? surface_ : SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    sized = full ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (sized && SDL_SoftStretchLinear(full, nullptr, sized, nullptr) != 0) {
      SDL_FreeSurface(sized);
      sized = nullptr;
    }
    oneColour = full && isOfOneColour(full, rgb);
    // `full` may be surface_ itself, which the member still owns; only a converted copy is freed.
    if (full != surface_) SDL_FreeSurface(full);
  }
  if (oneColour && sized) {
    SDL_Surface* alpha = asAlphaOfOneColour(sized, rgb);
    if (alpha != sized) {  // made, and `sized` freed
      scaled_ = alpha;
      sized = nullptr;
    }
  }
  if (!scaled_) scaled_ = sized ? SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  // Unscaled pixels in another format leave `sized` equal to surface_, which must survive this
  // line.
  if (sized != surface_) SDL_FreeSurface(sized);
  if (!scaled_) return nullptr;
  // From here textureFor() uploads from scaled_, so a later renderer gets the smaller picture.
  if (!keepPixels_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return scaled_;
}

SDL_Texture* SdlTexture::textureFor(const std::shared_ptr<RendererHandle>& handle) const {
  // Uploads to renderers that are gone are dangling; drop them before matching, since a
  // new handle may reuse an old one's address.
  std::erase_if(uploads_, [](const Upload& u) { return u.owner.expired(); });
  for (const Upload& u : uploads_) {
    if (u.key == handle.get()) return u.texture;
  }
  // Done before the clock starts, so waiting for the decoder does not count as upload time.
  awaitPixels();
  if (!surface_ && !scaled_ && refill_) surface_ = refill_();
  SDL_Surface* source = surface_ ? surface_ : scaled_;
  if (!source) return nullptr;
  const auto began = std::chrono::steady_clock::now();
  // A picture kept as one byte a pixel is uploaded in full colour.
  SDL_Surface* converted =
      source->format->palette ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(handle->renderer, converted ? converted : source);
  SDL_FreeSurface(converted);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  handle->uploadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // A refused upload is remembered too, so a frame does not retry it on every quad.
  uploads_.push_back({handle, handle.get(), t});
  // After a refused upload the surface stays, as it may be the only copy of the pixels.
  if (t && !keepPixels_ && surface_) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return t;
}

SDL_Surface* makeCheckerSurface() {
  constexpr int kSide = 64;
  constexpr int kCell = 8;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  for (int y = 0; y < kSide; ++y) {
    // Rows are stepped by the pitch in bytes, since SDL may pad them.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // Cells alternate both ways: pixel (8, 0) gives 1 + 0, odd, so black; (8, 8) gives 1 + 1,
    // even, so magenta.
    for (int x = 0; x < kSide; ++x) row[x] = ((x / kCell + y / kCell) % 2 == 0) ? magenta : black;
  }
  return s;
}

}  // namespace zuka
