#pragma once
// A horizontal slider: a bar picture with a knob picture over it. The value is a whole
// number of steps from 0 to a settable maximum (the knob stands value / maximum along
// the bar); touching or dragging along the bar sets it to the nearest step. The knob can be scaled; pressing does not
// zoom it.

#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"

namespace zuka {

class Slider : public Node, public TouchClaimer {
 public:
  Slider(TexturePtr bar, TexturePtr knob);
  const char* className() const override { return "Slider"; }

  int value() const { return value_; }
  void setValue(int value);
  int maxValue() const { return maxValue_; }
  void setMaxValue(int max);
  Sprite& knob() { return *knob_; }
  const Sprite& knob() const { return *knob_; }
  // Registers with the scene so that touches reach the slider; call once it is in one.
  void enableTouches();

  bool claimTouch(const Touch& touch) override;
  void claimedTouchMoved(const Touch& touch) override;
  void claimedTouchEnded(const Touch& touch, bool cancelled) override;
  Node& claimerNode() override { return *this; }

 private:
  void setFromWorld(Vec2 world);
  void placeKnob();

  Sprite* bar_;
  Sprite* knob_;
  int value_ = 0;
  int maxValue_ = 100;
};

}  // namespace zuka
