#include "platform/core/Sprite.h"

#include "platform/core/DrawList.h"

namespace zuka {

Sprite::Sprite(TexturePtr texture) : Sprite(SpriteFrame::wholeTexture(std::move(texture))) {}

Sprite::Sprite(SpriteFrame frame) {
  name_ = frame.texture ? frame.texture->name() : std::string{};
  setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  setContentSize(frame_.originalSize);
}

void Sprite::draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const {
  if (!frame_.texture) return;
  const Color3B c = color();
  appendFrameQuad(list, frame_, world, {c.r, c.g, c.b, opacity});
}

void appendFrameQuad(DrawList& list, const SpriteFrame& frame, const AffineTransform& world, Color4B color) {
  const Size tex = frame.texture->size();
  if (tex.width <= 0 || tex.height <= 0) return;
  const Rect& r = frame.rect;
  // The trimmed rectangle sits in the untrimmed frame, moved by the offset.
  const float x0 = frame.offset.x + (frame.originalSize.width - r.size.width) * 0.5f;
  const float y0 = frame.offset.y + (frame.originalSize.height - r.size.height) * 0.5f;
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
    uv[0] = {l, t};
    uv[1] = {l, b};
    uv[2] = {rt, b};
    uv[3] = {rt, t};
  }
  DrawQuad q;
  q.texture = frame.texture.get();
  for (int i = 0; i < 4; ++i) q.v[i] = {world.apply(local[i]), uv[i], color};
  list.quads.push_back(q);
}

}  // namespace zuka
