/*
 * Turns touches into paired moves of the frame and the inner bar. The frame lives in the strip's
 * parent and the buttons ride on the inner bar, so their heights are compared through sceneY.
 * touchBegan and dragTo change the choice, snap reads it to settle the frame, and show moves both
 * nodes without touching it. addFrame must come before any of these moves, dragTo needs at least
 * one button, and a bounded strip needs setHighest first.
 */
#include "widgets/ChoiceStrip.h"

#include <algorithm>
#include <memory>

#include "globals/ScreenTools.h"
#include "platform/core/Action.h"
#include "platform/core/Scene.h"

namespace zuka {

namespace {
constexpr const char* kChoiceSound = "click_fingers.mp3";
constexpr double kGlideSeconds = 0.3;
constexpr double kSnapSeconds = 0.1;
constexpr float kWidth = 138;
// The inner bar is as tall as the design.
constexpr float kHeight = 1136;
// The inner bar starts a quarter of the design's height up, where the frame stands.
constexpr float kChoiceY = 0.25f * 1136;
constexpr Color4B kBarColour{254, 255, 255, 255};
}  // namespace

// A position is given in the parent's space, so the parent converts it; a node without a parent is
// taken to be in scene space already.
float ChoiceStrip::sceneY(const Node& node) {
  const Node* parent = node.parent();
  return parent ? parent->convertToWorldSpace(node.position()).y : node.position().y;
}

ChoiceStrip::ChoiceStrip(Node& parent, float x, Color4B inner, Rule rule, int& choice, Audio& audio, float visibleTop)
    : rule_(rule), choice_(choice), audio_(audio), visibleTop_(visibleTop), x_(x) {
  bar_ = parent.addChild(std::make_unique<ColorLayer>(kBarColour, Size{kWidth, kHeight}));
  bar_->setIgnoreAnchorForPosition(false);
  bar_->setAnchorPoint({0.5f, 0});
  bar_->setPosition(x, 0);
  auto* backing = bar_->addChild(std::make_unique<ColorLayer>(kBarColour, Size{kWidth, 2 * kHeight}), -1);
  backing->setIgnoreAnchorForPosition(false);
  backing->setAnchorPoint({0.5f, 0.5f});
  // Half of 138 and half of 1136: centred there, the backing, 2272 tall, reaches 568 past the bar
  // at both ends.
  backing->setPosition(69, 568);
  inner_ = bar_->addChild(std::make_unique<ColorLayer>(inner, bar_->contentSize()));
  inner_->setIgnoreAnchorForPosition(false);
  inner_->setAnchorPoint({0, 0});
  inner_->setPosition(0, kChoiceY);
}

Sprite& ChoiceStrip::addFrame(Assets& assets, const char* file) {
  // The frame is added to the bar's parent, so scrolling the inner bar does not carry it along.
  frame_ = addPicture(*bar_->parent(), assets, file);
  frame_->setPosition(x_, kChoiceY);
  return *frame_;
}

void ChoiceStrip::addButton(Sprite& button, int value) { buttons_.push_back({&button, value}); }

void ChoiceStrip::setHighest() { highest_ = sceneY(*inner_); }

// Null when no button offers the current value; touchBegan and snap then move nothing.
const Sprite* ChoiceStrip::chosenButton() const {
  for (const Button& b : buttons_)
    if (b.value == choice_) return b.button;
  return nullptr;
}

void ChoiceStrip::choose(int value) {
  choice_ = value;
  audio_.playEffect(kChoiceSound);
}

void ChoiceStrip::touchBegan(Vec2 p) {
  for (const Button& tapped : buttons_) {
    if (!tapped.button->containsWorldPoint(p) || tapped.value == choice_) continue;
    const Sprite* chosen = chosenButton();
    if (!chosen) continue;
    // With the chosen button at 600 and the tapped one at 400, d is 200; shares of 0.5 each take
    // the frame down 100 and the bar up 100, and they meet at 500. The shares must add up to 1 for
    // that. Both buttons ride on the inner bar, so d is the same in mid-glide.
    const float d = sceneY(*chosen) - sceneY(*tapped.button);
    const float y = sceneY(*inner_);
    const float lowest = visibleTop_ - kHeight;
    if (!rule_.bounded || (d < 0 && y + kHeight + d > visibleTop_) || (d > 0 && y + d <= highest_)) {
      frame_->runAction(act::moveBy(kGlideSeconds, {0, -rule_.tapFrame * d}));
      inner_->runAction(act::moveBy(kGlideSeconds, {0, rule_.tapBar * d}));
    } else if (d < 0) {
      // The strip stops at its lowest place; the frame covers the rest of the way.
      frame_->runAction(act::moveBy(kGlideSeconds, {0, -d - (y - lowest)}));
      // moveTo takes a place in the outer bar while `lowest` is a scene height; they agree while
      // the outer bar's bottom is at scene y 0. With y 50, lowest 0 and d -200, the bar sinks 50
      // and the frame rises 150.
      inner_->runAction(act::moveTo(kGlideSeconds, {inner_->position().x, lowest}));
    } else {
      // With y 200, highest_ 284 and d 200, the bar rises 84 and the frame sinks the other 116.
      frame_->runAction(act::moveBy(kGlideSeconds, {0, (highest_ - y) - d}));
      inner_->runAction(act::moveTo(kGlideSeconds, {inner_->position().x, highest_}));
    }
    choose(tapped.value);
  }
}

void ChoiceStrip::dragTo(Vec2 p) {
  const float yb = inner_->convertToNodeSpace(p).y;
  if (buttons_.front().button->position().y < yb && yb < buttons_.back().button->position().y) {
    const float d = frame_->position().y - p.y;
    frame_->setPosition(frame_->position().x, p.y);
    const float y = sceneY(*inner_);
    // The bound looks at the strip before the step, so one step may pass it.
    if (!rule_.bounded || (d < 0 && y + kHeight > visibleTop_) || (d > 0 && y <= highest_))
      inner_->setPosition(inner_->position().x, inner_->position().y + rule_.dragScroll * d);
  }
  // The choice follows the finger: the button under it, by its own height.
  const float inBar = inner_->convertToNodeSpace(p).y;
  // The finger's place is measured again because the step above may have moved the bar. This also
  // runs when the finger is past the end buttons' middles, so their outer halves can still be
  // chosen.
  for (const Button& b : buttons_) {
    const float half = 0.5f * b.button->contentSize().height;
    const float at = b.button->position().y;
    if (at - half < inBar && inBar < at + half && b.value != choice_) choose(b.value);
  }
}

void ChoiceStrip::show(const Sprite& button) {
  const auto at = std::find_if(buttons_.begin(), buttons_.end(), [&](const Button& b) { return b.button == &button; });
  if (at == buttons_.end()) return;
  // Buttons stand in strip order from the bottom up.
  const float y = sceneY(button);
  const float half = 0.5f * button.contentSize().height * button.scaleY();
  const float upper = at + 1 != buttons_.end() ? sceneY(*(at + 1)->button) + 1 : y + half;
  const float lower = at != buttons_.begin() ? sceneY(*(at - 1)->button) - 1 : y - half;
  // The top is tested first: with visibleTop_ 1136 and upper 1200, d is -64 and the strip goes
  // down.
  float d = upper > visibleTop_ ? visibleTop_ - upper : lower < 0 ? -lower : 0;
  if (rule_.bounded) {
    // Towards a bound and no further; a strip a drag left past one is not pulled back.
    const float bar = sceneY(*inner_);
    // With the lowest place at 0 and the bar at 40, a d of -64 is cut to -40; with the bar already
    // at -10 it becomes 0.
    if (d < 0) d = std::min(0.0f, std::max(d, visibleTop_ - kHeight - bar));
    if (d > 0) d = std::max(0.0f, std::min(d, highest_ - bar));
  }
  if (d == 0) return;
  inner_->setPosition(inner_->position().x, inner_->position().y + d);
  frame_->setPosition(frame_->position().x, frame_->position().y + d);
}

void ChoiceStrip::snap() {
  const Sprite* chosen = chosenButton();
  if (!chosen) return;
  const float e = frame_->position().y - sceneY(*chosen);
  // With snapParts 4 and the frame 20 above the button, the frame sinks 5 and the bar rises 15.
  frame_->runAction(act::moveBy(kSnapSeconds, {0, -e / rule_.snapParts}));
  inner_->runAction(act::moveBy(kSnapSeconds, {0, (rule_.snapParts - 1) * e / rule_.snapParts}));
}

}  // namespace zuka
