/*
 * Drives one running scene: time, scene changes, touches, keyboard presses and drawing all work on
 * the state kept here. A replacement waits in pending_, moves to incoming_ if it fades, and
 * becomes running_ in setRunning, which gives it a new serial. Fingers, key presses and slider
 * steps meet in feedTouches, which compares that serial with the one recorded when a touch began
 * to decide what the scene may hear. Since step swaps scenes only outside their update, a scene
 * stays alive while its own timed call-backs run.
 */
#include "platform/core/Director.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/Action.h"

namespace zuka {

Director::Director(Size frameSize) : frame_(frameSize), design_(frameSize), visible_(frameSize) {}

// Destroys the scenes while the focus and touch records still exist; left to member order, those
// would go first, as they are declared after the scenes.
Director::~Director() { end(); }

// A 750x1334 frame with a 640x1136 design and FixedWidth gives scale 1.171875 and a visible height
// of 1138.35, rounded up to 1139. That is about 0.77 pixels too tall, so the origin's y becomes
// about -0.38.
void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
  assert(design.width > 0 && design.height > 0 && "setDesignResolution: the design size must not be empty");
  design_ = design;
  policy_ = policy;
  if (policy == ResolutionPolicy::FixedHeight) {
    scale_ = frame_.height / design.height;
    visible_ = {std::ceil(frame_.width / scale_), design.height};
  } else {
    scale_ = frame_.width / design.width;
    visible_ = {design.width, std::ceil(frame_.height / scale_)};
  }
  // Rounding up widens the view a little past the frame; it is centred on the frame.
  viewportOrigin_ = {(frame_.width - visible_.width * scale_) * 0.5f,
                     (frame_.height - visible_.height * scale_) * 0.5f};
}

// Flips y, since frame pixels count down from the top and world points count up from the bottom;
// worldToFrame is the exact inverse.
Vec2 Director::frameToWorld(Vec2 pixel) const {
  return {(pixel.x - viewportOrigin_.x) / scale_, (frame_.height - pixel.y - viewportOrigin_.y) / scale_};
}

Vec2 Director::worldToFrame(Vec2 world) const {
  return {world.x * scale_ + viewportOrigin_.x, frame_.height - (world.y * scale_ + viewportOrigin_.y)};
}

// The assignment destroys the old scene. The new serial then makes touches held by that scene
// stale, and the focus is reset before the observer hears of the new scene.
void Director::setRunning(std::unique_ptr<Scene> scene) {
  running_ = std::move(scene);
  ++runningSerial_;
  focus_.screenChanged();
  if (observer_) observer_->sceneRunning(*running_);
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  assert(scene && !running_ && "runWithScene: only the first scene is run this way");
  setRunning(std::move(scene));
}

// Only stores the request, so the caller's scene lives on; an earlier request still waiting is
// destroyed here.
void Director::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
  assert(scene && "replaceScene: the scene is null");
  if (observer_) observer_->replaceRequested(*scene, fadeSeconds);
  pending_ = std::move(scene);
  pendingFade_ = fadeSeconds;
}

void Director::applyPending() {
  if (!pending_) return;
  // Without a running scene there is nothing to fade from, so the replacement is immediate
  // whatever its fade length.
  if (pendingFade_ > 0 && running_) {
    // A new fade starts from the scene on screen; an unfinished one is abandoned.
    incoming_ = std::move(pending_);
    fadeLength_ = pendingFade_;
    fadeElapsed_ = 0;
    return;
  }
  // An immediate replacement also drops a scene that was still fading in.
  incoming_.reset();
  setRunning(std::move(pending_));
}

// The first applyPending takes requests made between steps, and the second those made during this
// one. A fade begun by the first counts this dt at once; one begun by the second starts counting
// in the next step.
void Director::step(double dt) {
  time_ += dt;
  if (!animating_) return;
  applyPending();
  if (running_) running_->update(dt);
  if (incoming_) {
    fadeElapsed_ += dt;
    // The tolerance absorbs rounding: ten steps of 0.1 sum to just under 1.0 and still end a
    // one-second fade on the tenth.
    if (fadeElapsed_ + kTimeEpsilon >= fadeLength_) setRunning(std::move(incoming_));
  }
  applyPending();
  if (focus_.isShown() && running_) {
    const TouchTargets targets = focusTargets();
    if (focus_.settle(targets)) focusMoved(targets);
    keepPressOn(targets);
  } else if (pressTouch_) {
    keepPressOn(focusTargets());
  }
}

void Director::stopAnimation() {
  // pressKey_ stays set, so the key's later release clears it without ending the touch a second
  // time.
  if (pressTouch_) endPress(TouchPhase::Cancelled);
  animating_ = false;
}

double Director::secondsUntilNextCall() const {
  return running_ ? running_->scheduler().secondsUntilNextCall() : std::numeric_limits<double>::infinity();
}

void Director::setInputEnabled(bool enabled) {
  if (enabled == inputEnabled_) return;
  inputEnabled_ = enabled;
  if (observer_) observer_->inputEnabledChanged(enabled);
}

void Director::dispatchTouches(TouchPhase phase, const Touches& touches) {
  focus_.hide();
  Touches fingers = touches;
  std::erase_if(fingers, [](const Touch& t) { return t.id == kFocusTouchId || t.id == kStepTouchId; });
  if (!fingers.empty()) feedTouches(phase, fingers);
}

// Updates the records first and calls the scene last, so a handler asking touchSerial or
// touchEnded already sees this batch applied.
void Director::feedTouches(TouchPhase phase, const Touches& touches) {
  // Older serials drop out, after which touchEnded answers false for them.
  constexpr std::size_t kEndsKept = 32;
  auto ended = [this](std::uint64_t serial) {
    ended_.push_back(serial);
    if (ended_.size() > kEndsKept) ended_.pop_front();
  };
  if (observer_) observer_->touchesArriving(phase, touches);
  const bool open = inputEnabled_ && running_ && animating_;
  const std::uint64_t scene = running_ ? runningSerial_ : 0;
  Touches delivered, stale;
  for (const Touch& t : touches) {
    auto r = std::find_if(down_.begin(), down_.end(), [&t](const TouchRecord& d) { return d.id == t.id; });
    // The test against 0 matters when no scene runs: scene is then 0 too and would match a touch
    // nobody saw begin.
    const bool held = r != down_.end() && r->holder != 0 && r->holder == scene;
    if (phase == TouchPhase::Began) {
      if (held) stale.push_back(t);
      if (r == down_.end())
        r = down_.insert(down_.end(), TouchRecord{});
      else
        ended(r->serial);
      *r = TouchRecord{t.id, ++lastTouchSerial_, open ? scene : 0};
      if (open) delivered.push_back(t);
    } else if (r != down_.end()) {
      if (phase == TouchPhase::Moved) {
        if (held && open) delivered.push_back(t);
        continue;
      }
      ended(r->serial);
      down_.erase(r);
      // Does not ask for open, so a held touch's end gets through an input lock or a stopped loop.
      if (held) delivered.push_back(t);
    }
  }
  // The cancel must come before the new Began, because both carry the same id.
  if (!stale.empty()) deliver(TouchPhase::Cancelled, stale);
  if (!delivered.empty()) deliver(phase, delivered);
}

TouchTargets Director::focusTargets() const {
  TouchTargets targets;
  Focus::targetsOf(running_ ? running_->screen() : nullptr, visible_, targets);
  return targets;
}

void Director::focusMoved(const TouchTargets& targets) {
  const TouchTarget* at = focus_.find(targets);
  if (!at || !running_) return;
  if (Layer* screen = running_->screen()) screen->focusArrived(*at);
  if (observer_) observer_->focusChanged(*running_, *at);
}

// A press is checked before any slider step: if the focus has left its element, the press ends
// first and the step may then go ahead.
void Director::moveFocus(FocusMove move) {
  if (!inputEnabled_ || !running_ || !animating_) return;
  const TouchTargets targets = focusTargets();
  const Focus::Outcome outcome = focus_.move(targets, move);
  if (outcome.changed) focusMoved(targets);
  keepPressOn(targets);
  // While a key holds the slider's knob, the arrows leave it where the key has it.
  if (outcome.drag && !pressTouch_) {
    // A slider's step is a drag along it, as a finger would make it.
    const auto [from, to] = *outcome.drag;
    feedTouches(TouchPhase::Began, {{kStepTouchId, from}});
    feedTouches(TouchPhase::Moved, {{kStepTouchId, to}});
    feedTouches(TouchPhase::Ended, {{kStepTouchId, to}});
  }
}

void Director::pressFocused(int key) {
  // Ignores a second key, and also the repeats a host may send while the first is held.
  if (pressKey_ || !running_) return;
  const TouchTargets targets = focusTargets();
  if (!focus_.isShown()) {
    if (inputEnabled_ && animating_ && focus_.reveal(targets)) focusMoved(targets);
    return;
  }
  const TouchTarget* at = focus_.find(targets);
  if (!at) return;
  // The name and point are kept because the focus may move on while the key is down; the end is
  // sent to the same point as the start.
  pressKey_ = key;
  pressTouch_ = true;
  pressedName_ = at->name;
  pressedAt_ = at->point;
  feedTouches(TouchPhase::Began, {{kFocusTouchId, pressedAt_}});
}

void Director::releaseFocused(int key) {
  if (pressKey_ != key) return;
  pressKey_.reset();
  // Where the key went down, as a finger held still would end.
  if (pressTouch_) endPress(TouchPhase::Ended);
}

// Compares names instead of ring visibility, so hiding the ring does not by itself end the press.
void Director::keepPressOn(const TouchTargets& targets) {
  if (!pressTouch_) return;
  if (focus_.name() != pressedName_ || !focus_.find(targets)) endPress(TouchPhase::Ended);
}

void Director::endPress(TouchPhase phase) {
  // Cleared before feeding, so a handler that leads back here cannot end the same press twice.
  pressTouch_ = false;
  feedTouches(phase, {{kFocusTouchId, pressedAt_}});
}

std::optional<TouchTarget> Director::focusedTarget() const {
  if (!focus_.isShown()) return std::nullopt;
  const TouchTargets targets = focusTargets();
  if (const TouchTarget* at = focus_.find(targets)) return *at;
  return std::nullopt;
}

void Director::deliver(TouchPhase phase, const Touches& touches) {
  if (running_) running_->dispatchTouches(phase, touches);
}

std::uint64_t Director::touchSerial(int id) const {
  auto r = std::find_if(down_.begin(), down_.end(), [id](const TouchRecord& d) { return d.id == id; });
  return r == down_.end() ? 0 : r->serial;
}

bool Director::touchEnded(std::uint64_t serial) const {
  return serial != 0 && std::find(ended_.begin(), ended_.end(), serial) != ended_.end();
}

void Director::dispatchKeyReleased(Key key) {
  if (!inputEnabled_ || !running_ || !animating_) return;
  running_->dispatchKeyReleased(key);
}

// In a one-second fade, 0.25 s in shows the old scene under black at alpha 128, and 0.75 s in
// shows the new one under the same black. The new scene is drawn in that second half without being
// updated yet.
void Director::buildDrawList(DrawList& list) const {
  list.clear();
  list.visibleSize = visible_;
  const Scene* shown = running_.get();
  double cover = 0;  // opacity of the black fade over everything
  if (incoming_) {
    // The division is sound because incoming_ is only set together with a fade length above 0.
    const double p = std::clamp(fadeElapsed_ / fadeLength_, 0.0, 1.0);
    if (p < 0.5) {
      cover = p * 2;
    } else {
      shown = incoming_.get();
      cover = (1 - p) * 2;
    }
  }
  if (shown) appendDrawList(*shown, list, AffineTransform::identity(), 255);
  // The ring belongs to the screen that takes the keys; during a fade it is not drawn.
  if (!incoming_ && focus_.isShown())
    if (const std::optional<TouchTarget> at = focusedTarget()) Focus::drawRing(*at, list);
  if (cover > 0) {
    const Color4B black{0, 0, 0, static_cast<std::uint8_t>(std::lround(cover * 255))};
    DrawQuad q;
    const Vec2 corners[4] = {{0, 0}, {visible_.width, 0}, {visible_.width, visible_.height}, {0, visible_.height}};
    for (int i = 0; i < 4; ++i) q.v[i] = {corners[i], {}, black};
    list.quads.push_back(q);
  }
}

void Director::end() {
  pending_.reset();
  incoming_.reset();
  running_.reset();
}

}  // namespace zuka
