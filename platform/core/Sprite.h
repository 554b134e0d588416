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

  // For a backdrop that must fill the screen whatever its shape: beyond its own edges the
  // picture goes on, mirrored at each edge so that it meets itself without a seam, as far
  // as the visible area reaches. Its place, size, turn and touch box stay the picture's
  // own; only a whole, untrimmed picture is mirrored so.
  void setMirroredToCover(bool cover) { mirroredToCover_ = cover; }
  bool isMirroredToCover() const { return mirroredToCover_; }

  void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const override;

 private:
  void appendMirroredCover(DrawList& list, const AffineTransform& world, Color4B color) const;

  SpriteFrame frame_;
  std::string name_;
  bool mirroredToCover_ = false;
};

// Appends one textured quad covering `frame` as a node of content size
// `frame.originalSize` would show it.
void appendFrameQuad(DrawList& list, const SpriteFrame& frame, const AffineTransform& world, Color4B color);

}  // namespace zuka
