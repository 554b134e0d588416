#include "globals/HoldGate.h"

namespace zuka {

namespace {
constexpr double kLightGap = 0.2;
constexpr double kLastLight = 0.1;
}  // namespace

ActionPtr holdGateTimeline(const TimerFills& fills, std::function<void()> complete) {
  auto light = [&fills](int k) { return act::targeted(*fills[k], act::show()); };
  return act::sequence(light(0), act::delay(kLightGap), light(1), act::delay(kLightGap), light(2),
                       act::delay(kLightGap), light(3), act::delay(kLightGap), light(4), act::delay(kLastLight),
                       act::call(std::move(complete)));
}

void stopHoldGate(Sprite& picture, const TimerFills& fills) {
  picture.stopAllActions();
  for (Sprite* fill : fills) fill->setVisible(false);
  picture.setVisible(false);
}

}  // namespace zuka
