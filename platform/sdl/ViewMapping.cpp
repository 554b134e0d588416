/*
 * Composes the director's world-to-frame mapping with an even, centred fit into the output.
 */
#include "platform/sdl/ViewMapping.h"

#include <algorithm>

namespace zuka {

ViewMapping ViewMapping::of(const Director& director) { return {director.worldToFrame({0, 0}), director.frameScale()}; }

FrameFit FrameFit::of(Size frame, Size output) {
  // Empty sizes also give scale 1, so toFrame() never divides by zero.
  if (frame == output || frame.width <= 0 || frame.height <= 0 || output.width <= 0 || output.height <= 0) return {};
  const float k = std::min(output.width / frame.width, output.height / frame.height);
  // 405x720 in 810x720: k = min(2, 1) = 1, offset (202.5, 0).
  return {k, {(output.width - frame.width * k) * 0.5f, (output.height - frame.height * k) * 0.5f}};
}

ViewMapping ViewMapping::fittedTo(Size frame, Size output) const {
  const FrameFit fit = FrameFit::of(frame, output);
  // The origin is in frame pixels, so it is scaled before the output-pixel offset is added.
  return {{fit.offset.x + origin.x * fit.scale, fit.offset.y + origin.y * fit.scale}, scale * fit.scale};
}

}  // namespace zuka
