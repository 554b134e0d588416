#pragma once
// The burst of three small coloured stars that greets a found pair on the board and
// the title in the menu's intro.

#include "globals/SceneContext.h"

namespace zuka {

// Sends three stars from `from` (in `parent`'s space, z-order 100): each draws its
// colour from `col_star`, then six numbers for its curve, spins twice and shrinks away
// along it over 1.5 s, and is then hidden (it stays a child of `parent`).
void burstStars(Node& parent, Vec2 from, SceneContext& ctx);

}  // namespace zuka
