#include "app/Screens.h"

#include "app/DemoScene.h"
#include "game/GameScene.h"
#include "loading/LoadingScreen.h"

namespace zuka {

void installScreens(ScreenFactories& screens, SceneContext& context) {
  // The engine's demo stands in for every screen not built yet.
  auto demo = [&context] { return makeScreen<DemoScene>(context); };
  screens.loading = [&context] { return makeScreen<LoadingScreen>(context); };
  screens.mainMenu = demo;
  screens.game = [&context] { return makeScreen<GameScene>(context); };
  screens.settings = demo;
}

}  // namespace zuka
