#pragma once
// Which class makes each of the game's screens.

#include "globals/SceneContext.h"

namespace zuka {

// Fills `screens` with the game's screen makers, all built with `context`.
void installScreens(ScreenFactories& screens, SceneContext& context);

}  // namespace zuka
