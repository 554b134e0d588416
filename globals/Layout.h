#pragma once
// Fitting the 640 x 1136 portrait design to a frame of any shape: the layout values
// scenes place their content by, and the resolution policy the engine is given.

#include "globals/ProcessValues.h"
#include "platform/core/Director.h"

namespace zuka {

struct Layout {
  LayoutValues values;
  ResolutionPolicy policy;
};

// The layout for a frame of `frame` pixels (both sides above 0).
Layout computeLayout(Size frame);

// The frame a window of `window` pixels shows the game in: the whole window when it is
// at least as tall as wide, else a 9:16 portrait frame of its full height (width
// rounded, at least 1), which the window shows centred with plain bars beside it. The
// desktop window and the browser's page both frame the game this way; the headless
// runner takes its frame as given, landscape included.
Size portraitFrame(Size window);

// Frame pixels per design unit once the launch has fitted the design to `frame`; the
// density text must be rendered at to look sharp.
float frameScaleFor(Size frame);

}  // namespace zuka
