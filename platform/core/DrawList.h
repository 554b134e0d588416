#pragma once
// What one frame looks like, as the backends draw it: quads in drawing order, in world
// (design) coordinates, each textured or solid, with a colour per vertex.

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Texture.h"

namespace zuka {

struct DrawVertex {
  Vec2 position;
  Vec2 uv;  // 0..1 across the texture, v down from the top row of pixels
  Color4B color;
};

struct DrawQuad {
  const Texture* texture = nullptr;  // null: a solid quad in the vertex colours
  // Corners in order: bottom left, bottom right, top right, top left (of the node).
  DrawVertex v[4];
};

struct DrawList {
  Size visibleSize;
  Color4B clearColor{0, 0, 0, 255};
  std::vector<DrawQuad> quads;

  void clear() { quads.clear(); }
};

}  // namespace zuka
