#pragma once
// Watches a running game from outside and records every moment it breaks one of the
// rules that must hold whatever the player does: the board's counters stay in range and
// agree with what is drawn, one screen change at a time, input never stays locked, a web
// page opens only while one finger or one key has been held on its link for the whole
// hold (began there, neither lifted nor cancelled nor taken over since, and no other
// touch the screen saw lifted meanwhile), no widget holds a touch whose finger is up,
// volumes stay within 0 to 1 and the store holds only the game's own keys.
// It only looks; it never changes the game.
//
// It hears every touch the director is handed, whoever sends it (a key's press and a
// slider's step by the arrows too), and follows the fingers as they are, not as the
// game sees them: a finger lifted while input is off is up all the same. The driver calls afterFrame() after each step
// of the director. Time here is the time the game lived through: frames stepped while the loop is stopped (the app in
// the background) do not count.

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

  // Checks every rule after a step of `dt` seconds.
  void afterFrame(double dt);

  // One line per broken rule, with the game's time; empty while all is well.
  const std::vector<std::string>& faults() const { return faults_; }
  int framesChecked() const { return frames_; }

  void replaceRequested(const Scene& next, double fadeSeconds) override;
  void sceneRunning(const Scene&) override { ++scenes_; }
  void inputEnabledChanged(bool) override {}
  void touchesArriving(TouchPhase phase, const Touches& touches) override;
  // A key's touch holds its element only while the focus stays there.
  void focusChanged(const Scene&, const TouchTarget&) override;

 private:
  struct Began {
    double at;
    long long order;  // which touch event it was
    long long touch;  // which touch it was
    Vec2 point;
  };
  // A finger that is down.
  struct Finger {
    long long touch;
    int id;
    bool seen;        // the game saw it begin: input was on
    bool claimed;     // and a widget took it
    long long scene;  // the scene that saw it, as counted by scenes_
  };
  // A finger the running scene saw begin; its end reaches that scene whatever the input switch.
  bool heldHere(const Finger& f) const { return f.seen && f.scene == scenes_; }
  void fault(const std::string& what);
  void checkBoard();
  void checkWeb();
  void checkClaims();
  bool claimedByWidget(Vec2 point) const;

  Director& director_;
  const ProcessValues& values_;
  const AppConfig& config_;
  const testing::RecordingAudio& audio_;
  const testing::RecordingWebOpener& web_;
  const ValueStore& store_;
  double lived_ = 0;          // seconds the loop has run
  double inputOff_ = 0;       // how long input has been off, in lived seconds
  long long events_ = 0;      // touch events so far
  long long touches_ = 0;     // touches begun so far
  long long lastEnded_ = -1;  // the order of the last lift of a touch the screen saw begin
  std::vector<Began> began_;  // touches the screen saw begin, newest last
  std::vector<Finger> down_;
  long long scenes_ = 0;  // scenes that have run
  std::string focused_;   // the element the focus was last reported on
  bool overClaimed_ = false;
  std::size_t pagesSeen_ = 0;
  int frames_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace zuka
