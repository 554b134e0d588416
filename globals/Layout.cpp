/*
 * Keeps the whole 640 x 1136 design visible by fixing one side of the view and extending the other
 * to the frame's proportions. The surplus is halved into an offset that centres the game layer,
 * and the policy names the fixed side. The text density follows from that same policy.
 */
#include "globals/Layout.h"

#include <algorithm>
#include <cmath>

namespace zuka {

Layout computeLayout(Size frame) {
  Layout out{};
  LayoutValues& v = out.values;
  v.CurscreenSize = frame;
  v.deviceResolutionSize = frame;
  v.designResolutionScale = 640.0f / 1136.0f;
  v.deviceResolutionScale = frame.width / frame.height;

  Size view{640, 1136};
  // The design's ratio is about 0.563. A 1080 x 2340 frame has 0.462, so the height grows to
  // 1386.67; a 1536 x 2048 frame has 0.75, so the width grows to 852.
  if (v.designResolutionScale >= v.deviceResolutionScale)
    view.height = (640.0f / frame.width) * frame.height;
  else
    view.width = frame.width * (1136.0f / frame.height);

  const bool portrait = frame.width < frame.height;
  v.screenSize = portrait ? Size{640, 1136} : Size{1136, 640};
  // A landscape frame is always relatively wider than the design: the tablet case.
  if (!portrait || v.designResolutionScale < v.deviceResolutionScale) {
    // For the 852-wide view this is (852 - 640) / 2 = 106.
    v.GameLayerPositionX = (view.width - 640) * 0.5f;
    out.policy = ResolutionPolicy::FixedHeight;
    v.BackgroundScale = view.width / 640;
    view.height = 1136;
  } else {
    v.GameLayerPositionY = (view.height - 1136) * 0.5f;
    out.policy = ResolutionPolicy::FixedWidth;
    v.BackgroundScale = view.height / 1136;
    view.width = 640;
    // A fixed step, not a proportion: a view height of 1186 gives 0 and anything above it gives
    // 50.
    if (view.height > 1136 + 50) v.LongdeviceScaleYDiff = 50;
  }
  v.ViewResolutionSize = view;
  return out;
}

float frameScaleFor(Size frame) {
  // A 1080 x 1920 frame gives 1080 / 640 = 1.6875.
  return computeLayout(frame).policy == ResolutionPolicy::FixedWidth ? frame.width / 640 : frame.height / 1136;
}

Size portraitFrame(Size window) {
  if (window.width <= window.height) return window;
  // The lower bound of 1 matters only for heights below about 0.89, where the width would round to
  // 0.
  return {std::max(1.0f, std::round(window.height * 9.0f / 16.0f)), window.height};
}

}  // namespace zuka
