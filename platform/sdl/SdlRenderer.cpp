#include "platform/sdl/SdlRenderer.h"

#include <cassert>

namespace zuka {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : handle_(std::make_shared<RendererHandle>()) {
  assert(renderer && "SdlRenderer: pass a renderer SDL could create");
  handle_->renderer = renderer;
}

SdlRenderer::~SdlRenderer() {
  SDL_Renderer* r = handle_->renderer;
  // Textures must see the handle gone before SDL frees their uploads with the renderer.
  handle_.reset();
  SDL_DestroyRenderer(r);
}

Size SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(handle_->renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::flush(SDL_Texture* texture) {
  if (!indices_.empty()) {
    SDL_RenderGeometry(handle_->renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::draw(const DrawList& list, const ViewMapping& mapping) {
  SDL_Renderer* r = handle_->renderer;
  // Solid geometry blends by the renderer's draw mode, textured geometry by the texture's.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a);
  SDL_RenderClear(r);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

  SDL_Texture* current = nullptr;
  for (const DrawQuad& q : list.quads) {
    SDL_Texture* t = nullptr;
    if (const auto* own = dynamic_cast<const SdlTexture*>(q.texture)) t = own->textureFor(handle_);
    if (t != current) {
      flush(current);
      current = t;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const DrawVertex& v : q.v) {
      const Vec2 p = mapping.toPixel(v.position);
      vertices_.push_back({{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    }
    for (const int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  }
  flush(current);
}

}  // namespace zuka
