#pragma once
// Plays the game by itself, as a child with a good memory would: from the loading
// screen to the menu, picks a number of pairs and a theme by tapping and dragging the
// strips, plays boards (it remembers the cards it has seen, and sometimes forgets),
// now and then visits the settings, moves a slider, switches the language and comes
// back. It sees each screen as a player does, through what the screen lists a player
// may touch (Layer::touchTargets: names, places, what a card shows) and whether it has
// settled, and touches the game only through the input a player has; it knows no
// screen's class. Its choices come from its own seeded generator, so a headless demo is
// the same every run.

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "globals/ProcessValues.h"
#include "platform/core/Director.h"
#include "platform/core/TouchTarget.h"

namespace zuka {

class DemoPlayer {
 public:
  DemoPlayer(Director& director, const ProcessValues& values, std::uint32_t seed);

  // Looks at the screen and, when it is time, touches it. Call once before each frame.
  void beforeFrame(double now);

  int boardsFinished() const { return boardsFinished_; }

 private:
  struct Step {
    double at;
    TouchPhase phase;
    Vec2 point;
  };
  void tap(Vec2 p, double now);
  void drag(Vec2 from, Vec2 to, double now, double seconds);
  // A pause between two actions, as a child takes.
  double pause(double shortest, double longest);
  bool chance(double p);
  // What the running screen lists by that name; null for a name not there.
  const TouchTarget* target(const std::string& name) const;
  void playBoard(const Layer& game, double now);
  void useMenu(const Layer& menu, double now);
  void useSettings(double now);

  Director& director_;
  const ProcessValues& values_;
  std::mt19937 random_;
  std::deque<Step> steps_;
  double nextAction_ = 0;
  const void* screen_ = nullptr;  // the screen the plans below are for
  TouchTargets targets_;          // the running screen's, read before each action
  // Card index -> the picture it showed, for the cards of this board seen face up.
  std::map<int, std::string> memory_;
  int cardsTapped_ = 0;  // cards of this board it has tapped
  int boardsHere_ = 0;   // boards since the menu
  int boardsFinished_ = 0;
  int menuVisits_ = 0;
  int settingsStep_ = 0;
  int plannedPairs_ = 2;
  int plannedTheme_ = 0;
  int menuTries_ = 0;  // choices tried on this menu; a child gives up and plays
  bool boardCounted_ = false;
};

}  // namespace zuka
