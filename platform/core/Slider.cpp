/*
 * Turns touch positions into a whole-number value and the value into a knob position. Touches pass
 * through setFromWorld() to setValue(), which clamps the value and calls placeKnob(), so the knob
 * follows each change. enableTouches() needs the slider to be in a scene already.
 */
#include "platform/core/Slider.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zuka {

Slider::Slider(TexturePtr bar, TexturePtr knob) {
  bar_ = addChild(std::make_unique<Sprite>(std::move(bar)));
  knob_ = addChild(std::make_unique<Sprite>(std::move(knob)), 1);
  const Size s = bar_->contentSize();
  setContentSize(s);
  bar_->setPosition(s.width * 0.5f, s.height * 0.5f);
  placeKnob();
}

void Slider::setValue(int value) {
  value_ = std::clamp(value, 0, maxValue_);
  placeKnob();
}

void Slider::setMaxValue(int max) {
  // At least 1, because placeKnob() divides by it. The value is then clamped, not rescaled: a new
  // maximum of 50 turns 80 of 100 into 50 of 50.
  maxValue_ = std::max(1, max);
  setValue(value_);
}

void Slider::enableTouches() {
  Scene* s = scene();
  assert(s && "Slider::enableTouches: add the slider to its scene first");
  if (s) s->registerClaimer(*this);
}

void Slider::placeKnob() {
  const Size s = contentSize();
  knob_->setPosition(s.width * static_cast<float>(value_) / static_cast<float>(maxValue_), s.height * 0.5f);
}

bool Slider::claimTouch(const Touch& touch) {
  const Vec2 local = convertToNodeSpace(touch.location);
  const Rect bar{0, 0, contentSize().width, contentSize().height};
  // The knob can stand out of the bar; touching it counts too.
  if (!bar.containsPoint(local) && !knob_->boundingBox().containsPoint(local)) return false;
  setFromWorld(touch.location);
  return true;
}

void Slider::claimedTouchMoved(const Touch& touch) { setFromWorld(touch.location); }

void Slider::claimedTouchEnded(const Touch& touch, bool cancelled) {
  // A cancelled touch keeps the value its last move set; nothing is rolled back.
  if (!cancelled) setFromWorld(touch.location);
}

void Slider::setFromWorld(Vec2 world) {
  const float w = contentSize().width;
  if (w <= 0) return;
  const float along = convertToNodeSpace(world).x / w;
  // At x = 51 on a bar 200 wide with maximum 10, 0.255 * 10 = 2.55 rounds to 3.
  setValue(static_cast<int>(std::lround(std::clamp(along, 0.0f, 1.0f) * static_cast<float>(maxValue_))));
}

}  // namespace zuka
