#pragma once
// A picture on screen: a whole texture or one frame of a sprite sheet. Its content size
// is the frame's untrimmed size; the colour tints it.

#include "platform/core/Node.h"
#include "platform/core/Texture.h"

namespace zuka {

class Sprite : public Node {
 public:
  explicit Sprite(TexturePtr texture);
  explicit Sprite(SpriteFrame frame);
  const char* className() const override { return "Sprite"; }

  void setFrame(SpriteFrame frame);
  const SpriteFrame& frame() const { return frame_; }
  // The file or frame name it was made from.
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const override;

 private:
  SpriteFrame frame_;
  std::string name_;
};

// Appends one textured quad covering `frame` as a node of content size
// `frame.originalSize` would show it.
void appendFrameQuad(DrawList& list, const SpriteFrame& frame, const AffineTransform& world, Color4B color);

}  // namespace zuka
