#pragma once
// The timing of the hold-to-open parental gate that the main menu and the settings
// screen each have: five timer lights fill one by one while the finger stays down.

#include <array>
#include <functional>

#include "platform/core/Action.h"
#include "platform/core/Sprite.h"

namespace zuka {

using TimerFills = std::array<Sprite*, 5>;

// The gate's timeline, for its picture: lights 0 to 4, 0.2 s apart, then `complete`
// 0.1 s after the last, 0.9 s after the start. Lights left by an earlier gate stay lit.
ActionPtr holdGateTimeline(const TimerFills& fills, std::function<void()> complete);

// Cancels a running gate and hides its lights and then its picture.
void stopHoldGate(Sprite& picture, const TimerFills& fills);

}  // namespace zuka
