#pragma once
// Runs one scene at a time and moves time forward. Time moves only through step(dt):
// the desktop steps it by real elapsed time, tests and the headless runner by exact
// frames. Replacing the scene is recorded when asked for and carried out at the frame
// boundary, so a scene may replace itself from its own call-backs. During a fade the
// old scene keeps running and taking input; the new one starts when the fade ends.
//
// Touches belong to the scene that saw them begin. The input switch and the stopped
// loop keep new touches and moves away from every handler, but never the end of a touch
// a handler already holds: a lift inside an input lock still reaches it, or a slider
// would stay held and a hold gate would never hear its finger go. A touch that began
// while input was off stays unseen until it ends, and so does one whose scene has gone.
//
// A key's press is a touch of its own: while a key holds it, no other key, no slider
// step and no finger can take it over or end it; it ends when that key comes up, when
// the focus leaves the element it went down on, or when the app leaves the screen.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Focus.h"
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
  // Touches as a host hands them over, before the input switch or any scene has a say.
  virtual void touchesArriving(TouchPhase, const Touches&) {}
  // The keyboard focus appeared or went to another element of the running screen.
  virtual void focusChanged(const Scene& /*scene*/, const TouchTarget& /*target*/) {}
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
  // During a fade, the scene that comes in when it ends (null otherwise).
  const Scene* incomingScene() const { return incoming_.get(); }
  bool hasPendingReplacement() const { return pending_ != nullptr; }

  void step(double dt);
  // Seconds until the running scene's next timed call-back is due (infinity: none).
  double secondsUntilNextCall() const;
  // Seconds stepped since the director was made, background included.
  double time() const { return time_; }

  // Background: the frame loop stands still (no actions, call-backs or drawing). A key's
  // press is cancelled, as the host cancels its fingers.
  void stopAnimation();
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // The global input switch: off, no key, no new touch and no move reaches any handler,
  // and the focus does not move; only the ends of touches already held are still
  // delivered (see above).
  void setInputEnabled(bool enabled);
  bool isInputEnabled() const { return inputEnabled_; }
  // Touches from the mouse or a finger; they also hide the focus ring. A touch with an id
  // that is already down begins anew: the old one is cancelled first. The keys' own ids
  // (below) are not a finger's to use: such touches are dropped.
  void dispatchTouches(TouchPhase phase, const Touches& touches);
  // The serial of the touch now down with engine id `id`, 0 when none is. Ids are reused
  // by later touches; a serial names one touch for good.
  std::uint64_t touchSerial(int id) const;
  // True once the touch with that serial has ended, lifted or cancelled (by the system,
  // or by a new touch of its id), whether or not input was on; false while it is down
  // and for serial 0.
  bool touchEnded(std::uint64_t serial) const;
  void dispatchKeyReleased(Key key);

  // Keyboard and gamepad play (see Focus). A move of the focus: arrows, Tab, a D-pad.
  void moveFocus(FocusMove move);
  // Enter, Space or a gamepad's A, pressed and released: a touch at the focused
  // element's point, fed like a finger's (so the input switch and every screen's rules
  // apply), held while the key is and the focus stays on that element. `key` is the
  // host's name for the key; one key presses at a time, and only its own release ends
  // its touch. While the ring is hidden a press only shows it.
  void pressFocused(int key = 0);
  void releaseFocused(int key = 0);
  // The running screen's focused element while the ring is shown, or nothing.
  std::optional<TouchTarget> focusedTarget() const;
  // The touch id of the focus's presses, and that of a slider's steps by the arrows.
  static constexpr int kFocusTouchId = 1000;
  static constexpr int kStepTouchId = 1001;

  void buildDrawList(DrawList& list) const;

  void setObserver(DirectorObserver* observer) { observer_ = observer; }
  // Destroys every scene; used at shut-down.
  void end();

 private:
  void applyPending();
  void setRunning(std::unique_ptr<Scene> scene);
  // A touch that is down.
  struct TouchRecord {
    int id = 0;
    std::uint64_t serial = 0;
    std::uint64_t holder = 0;  // the running serial of the scene that saw it begin; 0: none did
  };
  void deliver(TouchPhase phase, const Touches& touches);
  // dispatchTouches without hiding the ring: the focus's own presses come this way.
  void feedTouches(TouchPhase phase, const Touches& touches);
  TouchTargets focusTargets() const;
  void focusMoved(const TouchTargets& targets);
  // Ends the key's touch if the focus is no longer on the element it went down on.
  void keepPressOn(const TouchTargets& targets);
  void endPress(TouchPhase phase);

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
  std::uint64_t runningSerial_ = 0;  // counts the scenes that have run
  std::uint64_t lastTouchSerial_ = 0;
  std::vector<TouchRecord> down_;
  // The serials of the last touches ended, for touchEnded(); a hold asks about its own
  // finger within a second, long before it would drop out.
  std::deque<std::uint64_t> ended_;
  Focus focus_;
  std::optional<int> pressKey_;  // the key that pressed, while it is down
  bool pressTouch_ = false;      // its touch is down
  std::string pressedName_;      // the element it went down on
  Vec2 pressedAt_;
};

}  // namespace zuka
