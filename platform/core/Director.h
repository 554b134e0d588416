#pragma once
// Runs one scene at a time and moves time forward. Time moves only through step(dt):
// the desktop steps it by real elapsed time, tests and the headless runner by exact
// frames. Replacing the scene is recorded when asked for and carried out at the frame
// boundary, so a scene may replace itself from its own call-backs. During a fade the
// old scene keeps running and taking input; the new one starts when the fade ends.

#include <memory>
#include <string>

#include "platform/core/DrawList.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"

namespace zuka {

enum class ResolutionPolicy {
  // Both axes scale by frame height / design height; the visible width follows the frame.
  FixedHeight,
  // Both axes scale by frame width / design width; the visible height follows the frame.
  FixedWidth,
};

class DirectorObserver {
 public:
  virtual ~DirectorObserver() = default;
  virtual void replaceRequested(const Scene& next, double fadeSeconds) = 0;
  virtual void sceneRunning(const Scene& scene) = 0;
  virtual void inputEnabledChanged(bool enabled) = 0;
};

class Director {
 public:
  explicit Director(Size frameSize = {640, 1136});
  ~Director();

  Size frameSize() const { return frame_; }
  void setDesignResolution(Size design, ResolutionPolicy policy);
  Size designSize() const { return design_; }
  ResolutionPolicy policy() const { return policy_; }
  // Frame pixels per design unit.
  float frameScale() const { return scale_; }
  // The part of design space that the frame shows, rounded up to whole units.
  Size visibleSize() const { return visible_; }
  // A frame pixel (origin top left, y down) as a world point.
  Vec2 frameToWorld(Vec2 pixel) const;
  Vec2 worldToFrame(Vec2 world) const;

  void setFrameInterval(double seconds) { frameInterval_ = seconds; }
  double frameInterval() const { return frameInterval_; }

  // The first scene; it runs at once.
  void runWithScene(std::unique_ptr<Scene> scene);
  // Replaces the running scene at the next frame boundary, through a fade to black and
  // back of `fadeSeconds` if above 0. A later request before that boundary wins.
  void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds = 0);
  Scene* runningScene() const { return running_.get(); }
  bool isInTransition() const { return incoming_ != nullptr; }
  bool hasPendingReplacement() const { return pending_ != nullptr; }

  void step(double dt);
  // Seconds until the running scene's next timed call-back is due (infinity: none).
  double secondsUntilNextCall() const;
  // Seconds stepped since the director was made, background included.
  double time() const { return time_; }

  // Background: the frame loop stands still (no actions, call-backs or drawing).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // The global input switch: off, no touch or key reaches any handler.
  void setInputEnabled(bool enabled);
  bool isInputEnabled() const { return inputEnabled_; }
  void dispatchTouches(TouchPhase phase, const Touches& touches);
  void dispatchKeyReleased(Key key);

  void buildDrawList(DrawList& list) const;

  void setObserver(DirectorObserver* observer) { observer_ = observer; }
  // Destroys every scene; used at shut-down.
  void end();

 private:
  void applyPending();

  Size frame_;
  Size design_;
  ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
  float scale_ = 1;
  Size visible_;
  Vec2 viewportOrigin_;
  double frameInterval_ = 1.0 / 60.0;

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> incoming_;
  std::unique_ptr<Scene> pending_;
  double pendingFade_ = 0;
  double fadeLength_ = 0;
  double fadeElapsed_ = 0;

  double time_ = 0;
  bool animating_ = true;
  bool inputEnabled_ = true;
  DirectorObserver* observer_ = nullptr;
};

}  // namespace zuka
