#pragma once
// A card turning over where it stands: the side that shows narrows to nothing, easing
// in, then the other side widens from nothing to the card's scale, easing out; each
// half takes half the turn. The two sides are two nodes on the same spot, the hidden
// one at width 0. The whole turn runs on the side that shows, its second half aimed
// at the other side, so stopping the first side's actions stops the turn. The board's
// cards and the title cards of the menu's intro turn this way.

#include <functional>

#include "platform/core/Action.h"
#include "platform/core/Node.h"

namespace zuka {

class CardFlip {
 public:
  // A turn of `seconds` in all for a card drawn at `scale`.
  CardFlip(double seconds, float scale) : seconds_(seconds), scale_(scale) {}

  // Turns the card from `shown` to `hidden`, both of which must outlive the turn; at
  // its middle, when `shown` has vanished, `atMiddle` runs if given. It starts from
  // the sides' scales as they are: the caller stops a turn still under way first, if
  // it must.
  void run(Node& shown, Node& hidden, std::function<void()> atMiddle = {}) const;

 private:
  double seconds_;
  float scale_;
};

}  // namespace zuka
