#pragma once
// Tests space their touches by the gap between accepted touches itself, never by a
// spacing of their own, so that the gap can change in one place (cards/Board.h).

#include "cards/Board.h"

namespace zuka::testing {

// The fewest whole frames of 1/60 s after an accepted touch at which the next is accepted.
inline constexpr int kFramesPastTheGap = static_cast<int>(kTouchGapMilliseconds * 60 / 1000) + 1;
inline constexpr double kSecondsPastTheGap = kFramesPastTheGap / 60.0;

}  // namespace zuka::testing
