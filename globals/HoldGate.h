#pragma once
// The timing of the hold-to-open parental gate that the main menu and the settings
// screen each have: five timer lights fill one by one while the finger stays down.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Action.h"
#include "platform/core/Director.h"
#include "platform/core/Sprite.h"

namespace zuka {

using TimerFills = std::array<Sprite*, 5>;

// The finger that started a gate, as the director knows it. The gate watches it itself,
// so that a lift stops the gate whichever way it reached the screen, or if it never did.
struct GateFinger {
  const Director* director = nullptr;
  std::uint64_t touch = 0;  // the touch's serial; 0 for none, and then nothing is watched

  static GateFinger of(const Director& director, const Touch& touch) {
    return {&director, director.touchSerial(touch.id)};
  }
  bool lifted() const { return director && director->touchLifted(touch); }
};

// The gate's timeline, for its picture: lights 0 to 4, 0.2 s apart, then `complete`
// 0.1 s after the last, 0.9 s after the start. At each later light and before completing
// it looks at its finger, and once that has been lifted it stops as stopHoldGate does.
// Lights left by an earlier gate stay lit.
ActionPtr holdGateTimeline(Sprite& picture, const TimerFills& fills, GateFinger finger, std::function<void()> complete);

// Cancels a running gate and hides its lights and then its picture.
void stopHoldGate(Sprite& picture, const TimerFills& fills);

}  // namespace zuka
