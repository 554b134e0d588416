#pragma once
// Timed call-backs of one scene: every frame, repeating at an interval, or once after a
// delay. A call-back is known by its owner and key; scheduling the same pair again
// replaces it. Changes made from inside a call-back take effect safely: a removed
// call-back never runs again, a new one starts counting in the next frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zuka {

// What a per-frame call-back asks of a host that sleeps while nothing changes.
enum class FrameNeed {
  // It may change the scene by itself: every frame must be run.
  EveryFrame,
  // It only follows what input or other timed work changed: it runs in every frame the
  // host runs for those, and is no reason to run one.
  FollowsChanges,
};

class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  // Runs `fn` every frame with the frame's time.
  void scheduleUpdate(const void* owner, const std::string& key, Callback fn, FrameNeed need = FrameNeed::EveryFrame);
  // Runs `fn` every `interval` seconds (after `delay`, if given, for the first run).
  // Long frames catch up: every interval that passed is called.
  void schedule(const void* owner, const std::string& key, Callback fn, double interval, double delay = -1);
  void scheduleOnce(const void* owner, const std::string& key, Callback fn, double delay);
  void unschedule(const void* owner, const std::string& key);
  void unscheduleAll(const void* owner);
  bool isScheduled(const void* owner, const std::string& key) const;
  // Seconds until the next call-back is due: 0 with a per-frame one that needs every
  // frame, infinity with none. A host that has nothing else to do may wait that long.
  double secondsUntilNextCall() const;

  void update(double dt);

 private:
  struct Entry {
    const void* owner;
    std::string key;
    Callback fn;
    double interval;   // 0: every frame
    double untilNext;  // seconds until the next run
    bool once;
    bool followsChanges = false;  // a per-frame one that never asks for a frame
    bool dead = false;
    bool fresh = true;  // added during the current update; waits for the next
  };
  void add(Entry e);

  std::vector<std::unique_ptr<Entry>> entries_;
  bool updating_ = false;
};

}  // namespace zuka
