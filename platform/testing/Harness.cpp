/*
 * Drives the director for tests. The step methods turn a frame count or a span of seconds into
 * repeated director.step calls of kFrame, and the touch methods each hand the director events
 * holding a single touch.
 */
#include "platform/testing/Harness.h"

#include <cmath>

namespace zuka::testing {

Harness::Harness(Size frame, std::uint32_t seed) : director(frame), random(seed) {
  director.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
}

ServiceSet Harness::services() { return {audio, store, web, clock, random, host, assets, diagnostics}; }

void Harness::stepFrames(int count) {
  for (int i = 0; i < count; ++i) director.step(kFrame);
}

// The small amount taken off before ceil absorbs rounding in the division: 0.5 s stays 30 frames
// even if the quotient lands a hair above 30, while 0.51 s gives 30.6 and so 31.
void Harness::stepSeconds(double seconds) { stepFrames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

void Harness::press(Vec2 p, int id) { director.dispatchTouches(TouchPhase::Began, {{id, p}}); }
void Harness::moveTo(Vec2 p, int id) { director.dispatchTouches(TouchPhase::Moved, {{id, p}}); }
void Harness::release(Vec2 p, int id) { director.dispatchTouches(TouchPhase::Ended, {{id, p}}); }
void Harness::cancel(Vec2 p, int id) { director.dispatchTouches(TouchPhase::Cancelled, {{id, p}}); }

void Harness::tap(Vec2 p, int id) {
  press(p, id);
  stepFrames(1);
  release(p, id);
}

}  // namespace zuka::testing
