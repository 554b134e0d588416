#pragma once
// A horizontal slider: a bar picture with a knob picture over it. The value is an
// integer percent from 0 to a settable maximum; touching or dragging along the bar sets
// it. The knob can be scaled; pressing does not zoom it.

#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"

namespace zuka {

class Slider : public Node, public TouchClaimer {
 public:
  Slider(TexturePtr bar, TexturePtr knob);
  const char* className() const override { return "Slider"; }

  int percent() const { return percent_; }
  void setPercent(int percent);
  int maxPercent() const { return maxPercent_; }
  void setMaxPercent(int max);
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
  int percent_ = 0;
  int maxPercent_ = 100;
};

}  // namespace zuka
