#pragma once
// Internal to platform/sdl: the backend's picture. It keeps its pixels in memory as a
// surface and uploads them to each renderer that draws it, once, when first drawn. Its
// pixels may still be on their way from a decoding thread: whatever needs them waits
// for them then (a picture that fails to decode becomes a checker).
// A renderer that goes away first takes its uploads with it; a texture that goes away
// first frees its uploads from the renderers still alive. A picture whose pixels were
// freed after its upload can be given a way to make them again, for a renderer made
// later (a browser's GPU context lost and given back). A picture may count its bytes in
// a ledger, which holds the pictures alive to a budget. Frame-loop thread only.

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture.h"
#include "platform/sdl/PictureDecoder.h"

namespace zuka {

// Stands for one live SDL_Renderer; textures hold it weakly to know whether their
// upload may still be freed.
struct RendererHandle {
  SDL_Renderer* renderer = nullptr;
  double uploadSeconds = 0;  // spent handing pictures to it, for the frame log
};

// The decoded bytes of the pictures alive that are counted in it, and the most they came to.
struct PictureLedger {
  std::size_t bytes = 0;
  std::size_t peak = 0;
};

// Pixels being decoded elsewhere: the job, what to do if it fails (on the frame-loop
// thread), and where to add the seconds spent waiting for them.
struct PendingPixels {
  std::shared_ptr<PictureDecoder::Job> job;
  std::function<void(const std::string& why)> failed;
  std::shared_ptr<double> waitedSeconds;
};

class SdlTexture : public Texture {
 public:
  // Takes ownership of `surface`, which must be in SDL_PIXELFORMAT_RGBA32. Without
  // `keepPixels` the surface is freed once a renderer holds the pixels: for a process
  // that draws through one renderer only, so that each picture is in memory once.
  SdlTexture(std::string name, Size size, SDL_Surface* surface, bool placeholder = false, bool keepPixels = true);
  // A picture of `size` whose pixels `pending` brings.
  SdlTexture(std::string name, Size size, PendingPixels pending, bool keepPixels);
  ~SdlTexture() override;

  SDL_Surface* surface() const {
    awaitPixels();
    return surface_;
  }
  // True once the pixels are here (or failed): using the picture will not wait.
  bool hasPixels() const;
  // The pixels at no more than `width` x `height` in ARGB8888 (or INDEX8, a picture of
  // one colour as the decoder keeps it), for a renderer that draws them itself: made
  // once, scaled down smoothly when the picture is bigger; without `keepPixels` the
  // full-size pixels are freed then. Later calls get the same copy whatever they ask.
  // Null if there are no pixels.
  SDL_Surface* pixelsAtMost(int width, int height) const;
  // True while pixelsAtMost() can give pixels: they are here or on their way. A picture
  // that keeps no pixels has none left once a renderer holds its upload.
  bool canGivePixels() const { return pending_.job || surface_ || scaled_; }
  // The upload of the pixels to the handle's renderer, made on first use; null if the
  // renderer refused it.
  SDL_Texture* textureFor(const std::shared_ptr<RendererHandle>& handle) const;
  // How to make the pixels again (RGBA32, or null when they cannot be had) once they
  // were freed and a new renderer asks for them.
  void setRefill(std::function<SDL_Surface*()> refill) { refill_ = std::move(refill); }
  // Counts `bytes` in `ledger` for as long as this picture lives (once).
  void chargeTo(std::shared_ptr<PictureLedger> ledger, std::size_t bytes);

 private:
  void awaitPixels() const;

  mutable PendingPixels pending_;
  struct Upload {
    std::weak_ptr<RendererHandle> owner;
    const RendererHandle* key;
    SDL_Texture* texture;
  };
  mutable SDL_Surface* surface_;
  mutable SDL_Surface* scaled_ = nullptr;  // see pixelsAtMost()
  bool keepPixels_;
  std::function<SDL_Surface*()> refill_;
  mutable std::vector<Upload> uploads_;
  std::shared_ptr<PictureLedger> ledger_;
  std::size_t charged_ = 0;
};

// A 64 x 64 magenta and black checker, for pictures that could not be loaded.
SDL_Surface* makeCheckerSurface();

}  // namespace zuka
