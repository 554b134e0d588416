/*
 * Bounds a transformed rectangle by mapping its four corners and taking their extremes.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace zuka {

Rect transformRect(const Rect& r, const AffineTransform& t) {
  const Vec2 p[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}), t.apply({r.maxX(), r.maxY()}),
                     t.apply({r.minX(), r.maxY()})};
  // Starting from a corner, not zero, keeps the origin out of the bounds unless the shape reaches
  // it.
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace zuka
