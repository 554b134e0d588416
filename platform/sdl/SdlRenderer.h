#pragma once
// Internal to platform/sdl: turns a draw list into pixels on an SDL renderer, the one
// drawing path of both the window and offscreen snapshots. Quads become two triangles
// each, batched while they share a texture; the vertex colours tint the texture and
// alpha blends. It owns the SDL renderer and destroys it last. Frame-loop thread only.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

class SdlRenderer {
 public:
  // Takes ownership of `renderer` (not null).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* renderer() const { return handle_->renderer; }
  // The renderer's output in pixels.
  Size outputSize() const;
  // Clears to the list's clear colour and draws its quads in order; does not present.
  // A quad whose texture is not this backend's is drawn solid in its vertex colours.
  void draw(const DrawList& list, const ViewMapping& mapping);

 private:
  void flush(SDL_Texture* texture);

  std::shared_ptr<RendererHandle> handle_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace zuka
