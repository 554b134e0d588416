#include "platform/core/Director.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "platform/core/Action.h"

namespace zuka {

Director::Director(Size frameSize) : frame_(frameSize), design_(frameSize), visible_(frameSize) {}

Director::~Director() { end(); }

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

Vec2 Director::frameToWorld(Vec2 pixel) const {
  return {(pixel.x - viewportOrigin_.x) / scale_, (frame_.height - pixel.y - viewportOrigin_.y) / scale_};
}

Vec2 Director::worldToFrame(Vec2 world) const {
  return {world.x * scale_ + viewportOrigin_.x, frame_.height - (world.y * scale_ + viewportOrigin_.y)};
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  assert(scene && !running_ && "runWithScene: only the first scene is run this way");
  running_ = std::move(scene);
  if (observer_) observer_->sceneRunning(*running_);
}

void Director::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
  assert(scene && "replaceScene: the scene is null");
  if (observer_) observer_->replaceRequested(*scene, fadeSeconds);
  pending_ = std::move(scene);
  pendingFade_ = fadeSeconds;
}

void Director::applyPending() {
  if (!pending_) return;
  if (pendingFade_ > 0 && running_) {
    // A new fade starts from the scene on screen; an unfinished one is abandoned.
    incoming_ = std::move(pending_);
    fadeLength_ = pendingFade_;
    fadeElapsed_ = 0;
    return;
  }
  incoming_.reset();
  running_ = std::move(pending_);
  if (observer_) observer_->sceneRunning(*running_);
}

void Director::step(double dt) {
  time_ += dt;
  if (!animating_) return;
  applyPending();
  if (running_) running_->update(dt);
  if (incoming_) {
    fadeElapsed_ += dt;
    if (fadeElapsed_ + kTimeEpsilon >= fadeLength_) {
      running_ = std::move(incoming_);
      if (observer_) observer_->sceneRunning(*running_);
    }
  }
  applyPending();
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
  if (!inputEnabled_ || !running_ || !animating_ || touches.empty()) return;
  running_->dispatchTouches(phase, touches);
}

void Director::dispatchKeyReleased(Key key) {
  if (!inputEnabled_ || !running_ || !animating_) return;
  running_->dispatchKeyReleased(key);
}

void Director::buildDrawList(DrawList& list) const {
  list.clear();
  list.visibleSize = visible_;
  const Scene* shown = running_.get();
  double cover = 0;  // opacity of the black fade over everything
  if (incoming_) {
    const double p = std::clamp(fadeElapsed_ / fadeLength_, 0.0, 1.0);
    if (p < 0.5) {
      cover = p * 2;
    } else {
      shown = incoming_.get();
      cover = (1 - p) * 2;
    }
  }
  if (shown) appendDrawList(*shown, list, AffineTransform::identity(), 255);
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
