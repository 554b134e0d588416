#pragma once
// Which pixels of a persistent picture a new frame can change. It keeps the draw list
// it saw last and compares the new one with it, quad by quad in drawing order: a pixel
// that no changed, added or removed quad covers (old or new) shows the same stack of
// quads as before, so it keeps its colour and need not be drawn again. The rectangles
// it reports are in pixels of the picture, merged where they touch, and padded by a
// pixel, since rasterising a quad may reach a pixel past its exact bounds. Pure logic,
// no SDL: the window and the tests share it. Frame-loop thread only.
//
// What an unchanged opaque upright rectangle drawn later covers (the white bars of the
// menu's strips over its turning backdrop) is no damage: whatever changed beneath it,
// those pixels show the rectangle.
//
// A quad whose picture moved less than the eye can tell since it was last drawn is held
// where it was drawn: the list is given its old corners, so that it is neither damage
// nor drawn at another place inside a neighbour's damage. Small things are held below a
// pixel (copies land on whole pixels: a slow one's next step is shown a moment late); a
// picture that covers much of the frame (a slowly turning backdrop) below kLargeHoldUnits
// of the design at its most moved visible point, since redrawing it means redrawing
// nearly everything: counted in design units, so that a denser screen redraws it no
// more often, though each redraw has more pixels.
//
// Damage is kept inside the frame: where the frame leaves bars beside it, what a picture
// spills into them is never drawn, so it is no damage either. A held quad whose whole place (where it was drawn and
// where it is) the frame's rectangles redraw anyway is drawn where it is after all (the menu's pulsing play button
// inside its turning backdrop's redraw), which puts off the frame of its own it would have asked for; and one that has
// come to rest is drawn where it rests, so nothing is left off its place.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool intersects(const PixelRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool contains(const PixelRect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  // The smallest rectangle holding both.
  PixelRect united(const PixelRect& o) const {
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // The part inside `o` (empty when none is).
  PixelRect intersected(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  // The part inside a `width` x `height` picture (empty when none is).
  PixelRect clippedTo(int width, int height) const {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  bool operator==(const PixelRect&) const = default;
};

class DamageTracker {
 public:
  // More rectangles than this, or more than kFullShare of the picture, and the whole
  // picture is redrawn: past that point clipping costs more than it saves.
  static constexpr std::size_t kMaxRects = 12;
  static constexpr double kFullShare = 0.6;
  // How far a held quad's picture may lag behind, in pixels, or for a large one (past
  // kLargeShare of the frame) in design units: about 4 pixels in the default window.
  static constexpr float kHoldPixels = 1.0f;
  static constexpr float kLargeHoldUnits = 6.0f;
  static constexpr double kLargeShare = 0.25;

  // Compares `list`, drawn through `mapping` into a `width` x `height` picture, with the
  // list given last time, remembers it, and returns the rectangles to redraw, inside the
  // frame's area: empty when nothing visible changed, the whole area after invalidate()
  // or the first time.
  // Held quads get their drawn corners back in `list` (see above).
  const std::vector<PixelRect>& update(DrawList& list, const ViewMapping& mapping, int width, int height);
  // The next update reports the whole picture (the picture was lost or resized).
  void invalidate() { valid_ = false; }
  // The part of the picture the frame is drawn in; the rest is not this tracker's. Empty
  // (the default) for the whole picture. A new one makes the next update report all of it.
  void setFrameArea(const PixelRect& area);
  // True when the last update asked for the whole frame.
  bool isFull() const { return full_; }
  // A quad's pixels as `mapping` places them, padded; not clipped to the picture.
  static PixelRect bounds(const DrawQuad& quad, const ViewMapping& mapping);

 private:
  // An unchanged opaque upright rectangle: the pixels it surely covers, and where it is
  // in the new list.
  struct Cover {
    PixelRect inside;
    std::size_t index;
  };
  // Adds `r`, the bounds of the quad at `index` (in the new list), less what covers drawn
  // after it hide.
  void addBelowCovers(const PixelRect& r, std::size_t index);
  void add(PixelRect r);
  void reportFull();
  // Gives quad `now` the corners of `was` if its picture moved too little to be seen;
  // true if it did.
  bool hold(const DrawQuad& was, DrawQuad& now, const ViewMapping& mapping) const;
  // A quad held this update, and where it truly is.
  struct Held {
    std::size_t index;
    DrawQuad whereItIs;
  };
  std::vector<Held> held_;
  std::vector<Held> heldBefore_;  // those of the update before, by index

  DrawList previous_;
  // The serials of the previous list's textures, read while they were alive: a texture
  // made at a freed one's address is told apart by them.
  std::vector<std::uint64_t> previousSerials_;
  std::vector<std::uint64_t> serials_;
  ViewMapping mapping_;
  int width_ = 0, height_ = 0;
  PixelRect frameArea_;  // as given
  PixelRect area_;       // of the last update: the frame, clipped to the picture
  bool valid_ = false;
  bool full_ = false;
  std::vector<PixelRect> rects_;
  std::vector<Cover> covers_;
  std::vector<PixelRect> pieces_;  // scratch for addBelowCovers
};

}  // namespace zuka
