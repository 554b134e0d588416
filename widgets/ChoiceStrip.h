#pragma once
// A choice strip: a vertical strip of buttons, each offering one value, with a selection
// frame over the button of the value chosen. The strip is an outer bar (with a tall
// backing behind it, so that no gap shows when the strip scrolls) and an inner bar that
// scrolls and holds the buttons; the frame stands in the strip's parent, over the bar.
//
// A tap on another button glides the frame and the inner bar towards each other until
// the frame covers it. A drag moves the frame with the finger while the finger stays
// between the first and the last button, the inner bar against it, and the choice
// follows the finger from button to button. Letting go snaps the frame onto the chosen
// button. Every change of the choice clicks. How each move is shared between the frame
// and the inner bar, and whether the inner bar scrolls within bounds, is the strip's
// Rule. The moves are plain timed moves by or to a place, relative to where a node
// stands when its move starts; nothing stops a glide still running, so taps in a row add
// up.
//
// The value chosen is the caller's (a process-wide value), held by reference and written
// only here; the nodes belong to the scene graph and the strip keeps plain pointers.
// Frame-loop thread only.

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Node.h"
#include "platform/core/Services.h"
#include "platform/core/Sprite.h"

namespace zuka {

class ChoiceStrip {
 public:
  struct Rule {
    // A tap d below the chosen button moves the frame by -tapFrame · d and the inner bar
    // by tapBar · d: they meet over the tapped button.
    float tapFrame, tapBar;
    // On letting go the frame covers 1 / snapParts of the way to the chosen button, the
    // inner bar the rest.
    float snapParts;
    // Each step of a drag moves the inner bar by this many times the finger's step.
    float dragScroll;
    // The inner bar scrolls only between the top of the visible area and the place it
    // has when its buttons are made (see setHighest).
    bool bounded;
  };
  struct Button {
    Sprite* button = nullptr;
    int value = 0;
  };

  // The outer bar, 138 x 1136, its bottom centre at (x, 0) of `parent`, and the inner bar
  // of colour `inner` on it, its lower-left corner a quarter of the design's height up,
  // where the frame stands. `choice` and `audio` must outlive the strip; `visibleTop` is
  // the scene y of the top of the visible area.
  ChoiceStrip(Node& parent, float x, Color4B inner, Rule rule, int& choice, Audio& audio, float visibleTop);

  // The frame, picture `file`, over the place of the first button; made after every
  // strip of the parent, so that it covers them.
  Sprite& addFrame(Assets& assets, const char* file);
  // `button`, a child of the inner bar, offers `value`; buttons are added in strip order.
  void addButton(Sprite& button, int value);
  // The inner bar's place now (its buttons made) is the highest it may scroll to.
  void setHighest();

  // A touch began at the scene point `p`: a button under it other than the chosen one is
  // tapped and its value chosen.
  void touchBegan(Vec2 p);
  // The frame is dragged and the finger is at the scene point `p`.
  void dragTo(Vec2 p);
  // The dragged frame is let go.
  void snap();
  // Scrolls the strip, its inner bar and the frame together at once, so that `button`
  // stands wholly in view and the middles of the buttons beside it too (the next press of
  // an arrow finds them), as far as the strip's bounds let it; the choice stays.
  void show(const Sprite& button);
  // True while the frame glides or snaps.
  bool glides() const { return frame_->numberOfRunningActions() > 0; }

  Node& bar() const { return *bar_; }
  Node& innerBar() const { return *inner_; }
  Sprite& frame() const { return *frame_; }
  const std::vector<Button>& buttons() const { return buttons_; }
  // The highest scene y of the inner bar's origin.
  float highest() const { return highest_; }

  // The y of a node's position in scene coordinates.
  static float sceneY(const Node& node);

 private:
  const Sprite* chosenButton() const;
  void choose(int value);

  Rule rule_;
  int& choice_;
  Audio& audio_;
  float visibleTop_;
  float x_;
  Node* bar_ = nullptr;
  Node* inner_ = nullptr;
  Sprite* frame_ = nullptr;
  std::vector<Button> buttons_;
  float highest_ = 0;
};

}  // namespace zuka
