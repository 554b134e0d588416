#pragma once
// A seeded generator of everything a restless child and a busy phone can do to the
// game: taps on whatever is drawn and anywhere else, holds, drags, several fingers,
// touches the system cancels, the keyboard's and a pad's focus moves and presses (a
// key held while the arrows, other keys and fingers go on), the back key, trips to the
// background and back, and the host's three callbacks. It alternates between spells of such chaos and spells in
// which a tidy player (the demo player) moves the game on, so that every screen is
// reached and stays under fire. The same seed gives the same input.

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Focus.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"

namespace zuka {

struct MonkeyEvent {
  enum class Kind { Touch, BackKey, Background, Foreground, Host, Move, KeyDown, KeyUp };
  Kind kind = Kind::Touch;
  TouchPhase phase = TouchPhase::Began;
  Touches touches;
  std::string host;  // the callback's name, for Host
  FocusMove move{};  // for Move
  int key = 0;       // which key presses, for KeyDown and KeyUp
};

class MonkeyInput {
 public:
  explicit MonkeyInput(std::uint32_t seed);

  // What to deliver, in order, before the frame at `now` (seconds), aimed at `scene`
  // (may be null) whose visible area is `visible`.
  std::vector<MonkeyEvent> beforeFrame(const Scene* scene, double now, Size visible);
  // True while the tidy player has the turn; the generator then sends only host calls.
  bool tidyTurn() const { return tidy_; }
  bool inBackground() const { return background_; }

  // What was sent so far, for the record.
  long long touchesSent() const { return touches_; }
  long long othersSent() const { return others_; }

 private:
  struct Planned {
    double at;
    MonkeyEvent event;
  };
  void plan(const Scene* scene, double now, Size visible);
  void planTouches(const Scene* scene, double now, Size visible);
  Vec2 somewhere(const Scene* scene, Size visible);
  void touch(double at, TouchPhase phase, int id, Vec2 p);
  void key(double at, MonkeyEvent::Kind kind, int which, FocusMove move = {});
  // A key held on whatever the focus reaches, with arrows, Tab, other keys and fingers
  // during the hold.
  void planKeys(const Scene* scene, double now, Size visible);
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }

  std::mt19937 random_;
  std::deque<Planned> planned_;
  double spellEnds_ = 0;
  bool tidy_ = true;
  bool background_ = false;
  long long touches_ = 0;
  long long others_ = 0;
};

}  // namespace zuka
