#pragma once
// Which pixels of a persistent picture a new frame can change. It keeps the draw list
// it saw last and compares the new one with it, quad by quad in drawing order: a pixel
// that no changed, added or removed quad covers (old or new) shows the same stack of
// quads as before, so it keeps its colour and need not be drawn again. The rectangles
// it reports are in pixels of the picture, merged where they touch, and padded by a
// pixel, since rasterising a quad may reach a pixel past its exact bounds. Pure logic,
// no SDL: the window and the tests share it. Frame-loop thread only.

#include <vector>

#include "platform/core/DrawList.h"
#include "platform/sdl/ViewMapping.h"

namespace zuka {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool intersects(const PixelRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const PixelRect&) const = default;
};

class DamageTracker {
 public:
  // More rectangles than this, or more than kFullShare of the picture, and the whole
  // picture is redrawn: past that point clipping costs more than it saves.
  static constexpr std::size_t kMaxRects = 12;
  static constexpr double kFullShare = 0.6;

  // Compares `list`, drawn through `mapping` into a `width` x `height` picture, with the
  // list given last time, remembers it, and returns the rectangles to redraw: empty when
  // nothing visible changed, the whole picture after invalidate() or the first time.
  const std::vector<PixelRect>& update(const DrawList& list, const ViewMapping& mapping, int width, int height);
  // The next update reports the whole picture (the picture was lost or resized).
  void invalidate() { valid_ = false; }
  // True when the last update asked for the whole picture.
  bool isFull() const { return full_; }
  // A quad's pixels as `mapping` places them, padded; not clipped to the picture.
  static PixelRect bounds(const DrawQuad& quad, const ViewMapping& mapping);

 private:
  void add(PixelRect r);
  void reportFull();

  DrawList previous_;
  // The names of the previous list's textures, hashed while they were alive: a texture
  // made at a freed one's address is told apart by them.
  std::vector<std::size_t> previousNames_;
  std::vector<std::size_t> names_;
  ViewMapping mapping_;
  int width_ = 0, height_ = 0;
  bool valid_ = false;
  bool full_ = false;
  std::vector<PixelRect> rects_;
};

}  // namespace zuka
