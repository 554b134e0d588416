#pragma once
// The burst of three small coloured stars that spin up out of one point and shrink
// away: the greeting of a found pair on the board, and of the title in the menu's
// intro. Each star is a new sprite on the parent it is sent from; once its 1.5 s are
// over it is hidden and stays there, a child of that parent, until the screen ends.

#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Services.h"

namespace zuka {

class StarBurst {
 public:
  // How long a star flies.
  static constexpr double kSeconds = 1.5;

  // Keeps references to all three, which must outlive the call to send().
  StarBurst(Assets& assets, RandomSource& random, const std::vector<Color3B>& colours)
      : assets_(assets), random_(random), colours_(colours) {}

  // Sends three stars from `from` (in `parent`'s space, z-order 100), one after the
  // other: each draws its colour from the list (no tint when it is empty), then six
  // numbers for its curve, whose end lies in the upper part of the design; it turns
  // twice and shrinks to nothing along the curve.
  void send(Node& parent, Vec2 from) const;

 private:
  Assets& assets_;
  RandomSource& random_;
  const std::vector<Color3B>& colours_;
};

}  // namespace zuka
