#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SdlRenderer.h"

namespace zuka {

struct OffscreenRenderer::Target {
  SDL_Surface* surface = nullptr;
  ~Target() { SDL_FreeSurface(surface); }
};

OffscreenRenderer::OffscreenRenderer(int width, int height, Diagnostics& diagnostics)
    : width_(width), height_(height), diagnostics_(diagnostics), target_(std::make_unique<Target>()) {
  if (width <= 0 || height <= 0) {
    diagnostics_.warn("offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels cannot be made; nothing will be drawn");
    return;
  }
  target_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = target_->surface ? SDL_CreateSoftwareRenderer(target_->surface) : nullptr;
  if (!r) {
    diagnostics_.warn(std::string("offscreen picture cannot be made: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(r);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The renderer draws into the surface, so it goes first.
  renderer_.reset();
  target_.reset();
}

void OffscreenRenderer::render(const DrawList& list, const ViewMapping& mapping) {
  if (!renderer_) return;
  renderer_->draw(list, mapping);
  SDL_RenderPresent(renderer_->renderer());
}

Color4B OffscreenRenderer::pixel(int x, int y) const {
  SDL_Surface* s = target_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Color4B c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenRenderer::savePng(const std::string& path) const {
  if (!target_->surface) {
    diagnostics_.warn("snapshot " + path + " was not written: there is no offscreen picture");
    return false;
  }
  if (IMG_SavePNG(target_->surface, path.c_str()) != 0) {
    diagnostics_.warn("snapshot " + path + " could not be written: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace zuka
