/*
 * Turns a sprite's frame into textured quads on a draw list. draw() appends the picture's own quad
 * through appendFrameQuad() and, for a mirrored backdrop, lets appendMirroredCover() tile flipped
 * copies around it over the visible area. Both work in the sprite's own space, where y rises while
 * texture v runs downwards, and apply the world transform to the finished corners.
 */
#include "platform/core/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DrawList.h"

namespace zuka {

Sprite::Sprite(TexturePtr texture) : Sprite(SpriteFrame::wholeTexture(std::move(texture))) {}

Sprite::Sprite(SpriteFrame frame) {
  // The name has to be read before the frame is moved from. A later setFrame() leaves it as it is.
  name_ = frame.texture ? frame.texture->name() : std::string{};
  setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setContentSize(frame_.originalSize);
}

void Sprite::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const {
  // Both append functions dereference the texture without a check, so this test has to come first.
  if (!frame_.texture) return;
  const Color3B c = color();
  appendFrameQuad(list, frame_, world, {c.r, c.g, c.b, opacity});
  if (mirroredToCover_) appendMirroredCover(list, world, {c.r, c.g, c.b, opacity});
}

void Sprite::appendMirroredCover(DrawList& list, const AffineTransform& world, Color4B color) const {
  // A sprite scaled to almost nothing would need endless copies; it shows nothing anyway.
  constexpr int kMostCopies = 64;
  const Size tex = frame_.texture->size();
  const Rect& r = frame_.rect;
  const float w = frame_.originalSize.width, h = frame_.originalSize.height;
  const bool whole = !frame_.rotated && r.size.width == w && r.size.height == h && frame_.offset.x == 0 &&
                     frame_.offset.y == 0 && tex.width > 0 && tex.height > 0;
  if (!whole || w <= 0 || h <= 0) return;
  // The visible area in the sprite's own space, in copies of the picture: (0, 0) is itself.
  const Rect seen = transformRect({0, 0, list.visibleSize.width, list.visibleSize.height}, world.inverted());
  // A transform that cannot be inverted can give infinities or NaN here, and converting those to
  // long below would be undefined.
  if (!std::isfinite(seen.minX()) || !std::isfinite(seen.maxX()) || !std::isfinite(seen.minY()) ||
      !std::isfinite(seen.maxY()))
    return;
  const auto first = [](float v, float side) { return static_cast<long>(std::floor(v / side)); };
  const auto last = [](float v, float side) { return static_cast<long>(std::ceil(v / side)) - 1; };
  // For a picture 100 wide seen from -150 to 250, i runs from floor(-1.5) = -2 to ceil(2.5) - 1 =
  // 2. A copy that merely touches the far edge is left out: a maxX of 200 gives 1, not 2.
  const long i0 = first(seen.minX(), w), i1 = last(seen.maxX(), w);
  const long j0 = first(seen.minY(), h), j1 = last(seen.maxY(), h);
  if (i1 < i0 || j1 < j0 || (i1 - i0 + 1) * (j1 - j0 + 1) > kMostCopies) return;
  const float l = r.origin.x / tex.width, rt = (r.origin.x + r.size.width) / tex.width;
  const float t = r.origin.y / tex.height, b = (r.origin.y + r.size.height) / tex.height;
  for (long j = j0; j <= j1; ++j) {
    for (long i = i0; i <= i1; ++i) {
      if (i == 0 && j == 0) continue;
      // Every other copy is turned over, so that each edge meets its own mirror image.
      const bool flipX = i % 2 != 0, flipY = j % 2 != 0;
      // Swapping the ends makes copy 1 start with the texels the picture ends with. Odd is tested
      // as `!= 0` above because -1 % 2 is -1 in C++.
      const float left = flipX ? rt : l, right = flipX ? l : rt;
      const float bottom = flipY ? t : b, top = flipY ? b : t;
      const float x = static_cast<float>(i) * w, y = static_cast<float>(j) * h;
      // Only the part that can be seen: far off-screen corners would strain a renderer.
      const float x0 = std::max(x, seen.minX()), x1 = std::min(x + w, seen.maxX());
      const float y0 = std::max(y, seen.minY()), y1 = std::min(y + h, seen.maxY());
      if (x1 <= x0 || y1 <= y0) continue;
      // Interpolates across the whole copy, so clipping does not shift the picture. In copy 1 of a
      // texture 100 wide, px = 125 gives u = 1 - 0.25 = 0.75, the same texel column as x = 75 in
      // the original.
      const auto u = [&](float px) { return left + (right - left) * (px - x) / w; };
      const auto v = [&](float py) { return bottom + (top - bottom) * (py - y) / h; };
      DrawQuad q;
      q.texture = frame_.texture.get();
      q.v[0] = {world.apply({x0, y0}), {u(x0), v(y0)}, color};
      q.v[1] = {world.apply({x1, y0}), {u(x1), v(y0)}, color};
      q.v[2] = {world.apply({x1, y1}), {u(x1), v(y1)}, color};
      q.v[3] = {world.apply({x0, y1}), {u(x0), v(y1)}, color};
      list.quads.push_back(q);
    }
  }
}

void appendFrameQuad(DrawList& list, const SpriteFrame& frame, const AffineTransform& world, Color4B color) {
  const Size tex = frame.texture->size();
  if (tex.width <= 0 || tex.height <= 0) return;
  const Rect& r = frame.rect;
  // The trimmed rectangle sits in the untrimmed frame, moved by the offset.
  const float x0 = frame.offset.x + (frame.originalSize.width - r.size.width) * 0.5f;
  const float y0 = frame.offset.y + (frame.originalSize.height - r.size.height) * 0.5f;
  // A 60 x 40 rectangle in a 100 x 80 original with offset (5, 0) spans (25, 20) to (85, 60).
  // Corners go bottom left, bottom right, top right, top left; the uv order below must match.
  const Vec2 local[4] = {
      {x0, y0}, {x0 + r.size.width, y0}, {x0 + r.size.width, y0 + r.size.height}, {x0, y0 + r.size.height}};
  Vec2 uv[4];
  if (!frame.rotated) {
    const float l = r.origin.x / tex.width, rt = (r.origin.x + r.size.width) / tex.width;
    const float t = r.origin.y / tex.height, b = (r.origin.y + r.size.height) / tex.height;
    uv[0] = {l, b};
    uv[1] = {rt, b};
    uv[2] = {rt, t};
    uv[3] = {l, t};
  } else {
    // Stored turned a quarter clockwise: the frame's width runs down the texture.
    const float l = r.origin.x / tex.width, rt = (r.origin.x + r.size.height) / tex.width;
    const float t = r.origin.y / tex.height, b = (r.origin.y + r.size.width) / tex.height;
    // A 60 x 40 frame stored at (10, 20) takes up x 10 to 50 and y 20 to 80 of the texture. Going
    // from bottom left to bottom right of the sprite therefore moves from t to b along the left
    // side.
    uv[0] = {l, t};
    uv[1] = {l, b};
    uv[2] = {rt, b};
    uv[3] = {rt, t};
  }
  DrawQuad q;
  // A raw pointer: the quad does not keep the texture alive, so its owner must until the list has
  // been drawn.
  q.texture = frame.texture.get();
  for (int i = 0; i < 4; ++i) q.v[i] = {world.apply(local[i]), uv[i], color};
  list.quads.push_back(q);
}

}  // namespace zuka
