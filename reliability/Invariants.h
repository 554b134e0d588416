#pragma once
// Watches a running game from outside and records every moment it breaks one of the
// rules that must hold whatever the player does: the board's counters stay in range and
// agree with what is drawn, one screen change at a time, input never stays locked, web
// pages open only behind a completed hold on their link, volumes stay within 0 to 1 and
// the store holds only the game's own keys. It only looks; it never changes the game.
//
// The driver tells it about every touch it delivers and calls afterFrame() after each
// step of the director. Time here is the time the game lived through: frames stepped
// while the loop is stopped (the app in the background) do not count.

#include <set>
#include <string>
#include <vector>

#include "globals/ProcessValues.h"
#include "globals/SceneContext.h"
#include "platform/core/Director.h"
#include "platform/testing/Recorders.h"

namespace zuka {

class Invariants : public DirectorObserver {
 public:
  // Every reference must outlive the checker; it becomes the director's observer.
  Invariants(Director& director, const ProcessValues& values, const AppConfig& config,
             const testing::RecordingAudio& audio, const testing::RecordingWebOpener& web, const ValueStore& store);
  ~Invariants() override;
  Invariants(const Invariants&) = delete;
  Invariants& operator=(const Invariants&) = delete;

  // A touch about to be delivered to the director; call before dispatching it.
  void touched(TouchPhase phase, const Touches& touches);
  // Checks every rule after a step of `dt` seconds.
  void afterFrame(double dt);

  // One line per broken rule, with the game's time; empty while all is well.
  const std::vector<std::string>& faults() const { return faults_; }
  int framesChecked() const { return frames_; }

  void replaceRequested(const Scene& next, double fadeSeconds) override;
  void sceneRunning(const Scene&) override {}
  void inputEnabledChanged(bool) override {}

 private:
  struct Began {
    double at;
    long long order;  // which delivered touch event it was
    Vec2 point;
  };
  void fault(const std::string& what);
  void checkBoard();
  void checkWeb();
  bool claimedByWidget(Vec2 point) const;

  Director& director_;
  const ProcessValues& values_;
  const AppConfig& config_;
  const testing::RecordingAudio& audio_;
  const testing::RecordingWebOpener& web_;
  const ValueStore& store_;
  double lived_ = 0;          // seconds the loop has run
  double inputOff_ = 0;       // how long input has been off, in lived seconds
  long long delivered_ = 0;   // touch events delivered so far
  long long lastEnded_ = -1;  // the order of the last delivered touch end
  std::vector<Began> began_;
  // Touches a widget took: their ends go to the widget, never to the screen.
  std::set<int> claimed_;
  std::size_t pagesSeen_ = 0;
  int frames_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace zuka
