#pragma once
// The keyboard and gamepad focus of the running screen: the element that a press of
// Enter (Space, a gamepad's A) touches. The arrows (a D-pad, a stick) move it to the
// next enabled element in their direction, along a grid's row or column first, Tab and
// Shift+Tab through the screen's reading order; on a slider, left and right step its
// value instead. The engine draws it as a ring over the element, from the first such
// press until the mouse or a finger is used. The focus never moves onto a disabled
// element, though it may stay on one that a press has just disabled (a card it turned);
// when its element goes, it goes to the enabled element nearest to where it was. On a
// new screen it starts on the screen's starting place, or the first in reading order;
// an element that pulls (a popup's way out) takes it as soon as it comes up. Pure logic
// over the screen's touch targets: the director asks it what a press means and carries
// that out. Frame-loop thread only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/TouchTarget.h"

namespace zuka {

class Layer;

enum class FocusMove { Left, Right, Up, Down, Next, Previous };

class Focus {
 public:
  // The targets of `screen` (null: none) that the focus may be on: shown, with a box of
  // some size, and their point inside the `visible` area of the world.
  static void targetsOf(const Layer* screen, Size visible, TouchTargets& out);

  bool isShown() const { return shown_; }
  // The focused element's name; empty when there is none.
  const std::string& name() const { return name_; }
  // The focused element among `targets`, or null.
  const TouchTarget* find(const TouchTargets& targets) const;

  // What a press asks the director to do.
  struct Outcome {
    bool changed = false;                       // the focus appeared or went to another element
    std::optional<std::pair<Vec2, Vec2>> drag;  // a slider's step: a drag from, to
  };
  // An arrow, Tab or gamepad move. While hidden, it only shows the focus: where it was,
  // or on the first enabled element.
  Outcome move(const TouchTargets& targets, FocusMove move);
  // Shows the focus as the first move does; true when it appeared.
  bool reveal(const TouchTargets& targets);
  // Keeps the focus on one of `targets` (see above); true when it went elsewhere. Call
  // once a frame while shown.
  bool settle(const TouchTargets& targets);
  // The mouse or a finger was used: the ring goes, the element is remembered.
  void hide() { shown_ = false; }
  // Another screen runs: its starting place takes the focus at the next settle.
  void screenChanged() {
    name_.clear();
    seen_.clear();
  }

  // Appends the ring's quads around `target`'s box, in world coordinates.
  static void drawRing(const TouchTarget& target, DrawList& list);

 private:
  bool take(const TouchTarget& target);
  // An enabled element that pulls and was not among the targets when the focus last
  // looked; null if none.
  const TouchTarget* newPull(const TouchTargets& targets) const;
  void look(const TouchTargets& targets);

  bool shown_ = false;
  std::string name_;
  Vec2 last_;                      // where the focused element was last seen
  std::vector<std::string> seen_;  // the targets' names when the focus last looked
};

}  // namespace zuka
