/*
 * Builds the gate's timeline as one sequence and provides the way to abandon it. The finger is
 * polled at the steps rather than listened to, so a lift between two lights takes effect only at
 * the next one, up to 0.2 s later. The timeline has to run on `picture`, because that is where
 * stopHoldGate cancels actions.
 */
#include "globals/HoldGate.h"

namespace zuka {

namespace {
constexpr double kLightGap = 0.2;
constexpr double kLastLight = 0.1;
}  // namespace

ActionPtr holdGateTimeline(Sprite& picture, const TimerFills& fills, GateFinger finger,
                           std::function<void()> complete) {
  // The first light needs no look: the finger has only just come down.
  auto light = [&picture, fills, finger](int k) {
    // The array of fills is copied into the step, which runs after this function has returned. The
    // sprites themselves are only pointed to and must outlive the action.
    return act::call([&picture, fills, finger, k] {
      if (finger.lifted())
        stopHoldGate(picture, fills);
      else
        fills[k]->setVisible(true);
    });
  };
  auto end = act::call([&picture, fills, finger, complete = std::move(complete)] {
    if (finger.lifted())
      stopHoldGate(picture, fills);
    else
      complete();
  });
  return act::sequence(act::targeted(*fills[0], act::show()), act::delay(kLightGap), light(1), act::delay(kLightGap),
                       light(2), act::delay(kLightGap), light(3), act::delay(kLightGap), light(4),
                       act::delay(kLastLight), std::move(end));
}

void stopHoldGate(Sprite& picture, const TimerFills& fills) {
  // This ends whatever else the picture is running too. Without it the remaining steps would go on
  // to light fills again.
  picture.stopAllActions();
  for (Sprite* fill : fills) fill->setVisible(false);
  picture.setVisible(false);
}

}  // namespace zuka
