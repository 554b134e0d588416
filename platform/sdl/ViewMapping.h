#pragma once
// Where design space lands in a picture of the frame: a frame pixel is the origin plus
// the world point times the scale, with y turned to point down. The director decides
// it for the frame the game was laid out for; a window that has since changed size fits
// that frame into its new output, centred, without stretching.

#include "platform/core/Director.h"
#include "platform/core/Geometry.h"

namespace zuka {

// How a picture of `frame` pixels sits in `output` pixels: scaled evenly to fit, and
// centred.
struct FrameFit {
  float scale = 1;
  Vec2 offset;

  static FrameFit of(Size frame, Size output);
  // An output pixel as a pixel of the frame.
  Vec2 toFrame(Vec2 output) const { return {(output.x - offset.x) / scale, (output.y - offset.y) / scale}; }
};

struct ViewMapping {
  Vec2 origin;  // the frame pixel of the world origin
  float scale = 1;

  // The director's own mapping onto its frame.
  static ViewMapping of(const Director& director);
  // This mapping, made for a picture of `frame` pixels, shown in `output` pixels.
  ViewMapping fittedTo(Size frame, Size output) const;

  Vec2 toPixel(Vec2 world) const { return {origin.x + world.x * scale, origin.y - world.y * scale}; }
  Vec2 toWorld(Vec2 pixel) const { return {(pixel.x - origin.x) / scale, (origin.y - pixel.y) / scale}; }
};

}  // namespace zuka
