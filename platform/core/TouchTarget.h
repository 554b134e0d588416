#pragma once
// What a screen lets a player touch, as the engine's keyboard and gamepad focus sees it,
// and anything else that plays by touch (the demo player, a test), which also asks the
// screen whether it has settled (Layer::isSettled). A screen lists its elements through
// Layer::touchTargets, in its reading order; each has a name that stays the same for as
// long as the element does ("card 7", "back", "pairs 6"), the world point a tap on it
// touches, whether a tap there would do anything now, and what it shows where that tells
// it apart. The list is made when asked for; the nodes it points to belong to the screen.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

class Node;

struct TouchTarget {
  std::string name;
  // The element's node; a target whose node is hidden is not on the screen.
  const Node* node = nullptr;
  // The element's box in world space, which the focus ring goes around: usually its
  // node's, but a card keeps its whole size while it turns.
  Rect box;
  // The world point a tap on the element touches (its centre, or a slider's knob).
  Vec2 point;
  // False while the element is shown but a tap would do nothing (a card face up, the
  // language already chosen): the focus may stay on it, but never moves onto it.
  bool enabled = true;
  // A slider: dragging from `start` (value 0) to `end` (value `maximum`) sets `value`.
  struct Track {
    Vec2 start, end;
    int value = 0;
    int maximum = 1;
    // The world point of `v` along the track.
    Vec2 pointOf(int v) const { return start + (end - start) * (static_cast<float>(v) / static_cast<float>(maximum)); }
  };
  std::optional<Track> track;
  // What the element shows a player that tells it apart from others like it (a card face
  // up: its picture's file); empty when nothing does.
  std::string shows = {};
  // Where the focus goes by itself. `start`: here when it comes to the screen, rather than
  // to the first in reading order (the menu's play button). `pulls`: here as soon as the
  // element comes up, from wherever the focus was (a popup's way out, the gift star once
  // it may be touched).
  bool start = false;
  bool pulls = false;
};

using TouchTargets = std::vector<TouchTarget>;

}  // namespace zuka
