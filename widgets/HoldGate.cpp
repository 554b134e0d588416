/*
 * Runs the hold as one action sequence on the gate's own sprite, which is why start and stop both
 * begin by clearing its actions. The finger is polled only at the steps of that sequence: one
 * lifted at 0.5 s is noticed at 0.6 s, when the fourth light is due.
 */
#include "widgets/HoldGate.h"

#include <utility>

#include "globals/ScreenTools.h"
#include "platform/core/Action.h"

namespace zuka {

namespace {
constexpr const char* kPicture = "hold for 2 sec.png";
constexpr double kLightGap = 0.2;
constexpr double kLastLight = 0.1;
}  // namespace

HoldGate::HoldGate(Assets& assets, float rimsY) : Sprite(assets.texture(kPicture)) {
  setName(kPicture);
  setAnchorPoint({0, 0});
  setPosition(-25, 121);
  setVisible(false);
  for (int k = 0; k < 5; ++k) {
    Sprite* rim = addPicture(*this, assets, "czasomierz_obwodka.png");
    rim->setPosition(26 + 28 * static_cast<float>(k), rimsY);
    fills_[k] = addPicture(*rim, assets, "czasomierz_wypelnienie.png");
    fills_[k]->setPosition(11.5f, 12);
    fills_[k]->setVisible(false);
  }
}

void HoldGate::start(GateFinger finger, std::function<void()> complete) {
  // Without this an abandoned sequence would run on beside the new one and could still complete.
  stopAllActions();
  setVisible(true);
  // The first light needs no look: the finger has only just come down.
  auto light = [this, finger](int k) {
    // Calling stop here also drops the rest of the sequence this call belongs to, so no later
    // light or completion follows.
    return act::call([this, finger, k] {
      if (finger.ended())
        stop();
      else
        fills_[k]->setVisible(true);
    });
  };
  auto end = act::call([this, finger, complete = std::move(complete)] {
    if (finger.ended())
      stop();
    else
      complete();
  });
  runAction(act::sequence(act::targeted(*fills_[0], act::show()), act::delay(kLightGap), light(1),
                          act::delay(kLightGap), light(2), act::delay(kLightGap), light(3), act::delay(kLightGap),
                          light(4), act::delay(kLastLight), std::move(end)));
}

void HoldGate::stop() {
  stopAllActions();
  for (Sprite* fill : fills_) fill->setVisible(false);
  setVisible(false);
}

int HoldGate::litFills() const {
  int lit = 0;
  for (const Sprite* fill : fills_) lit += fill->isVisible();
  return lit;
}

}  // namespace zuka
