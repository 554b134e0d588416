/*
 * Fills the factory table with one maker per screen; a screen is built only when its maker is
 * called, and the context captured by reference must still be alive then.
 */
#include "app/Screens.h"

#include "game/GameScene.h"
#include "loading/LoadingScreen.h"
#include "menus/MainScene.h"
#include "menus/SettingScene.h"

namespace zuka {

void installScreens(ScreenFactories& screens, SceneContext& context) {
  screens.loading = [&context] { return makeScreen<LoadingScreen>(context); };
  screens.mainMenu = [&context] { return makeScreen<MainScene>(context); };
  screens.game = [&context] { return makeScreen<GameScene>(context); };
  screens.settings = [&context] { return makeScreen<SettingScene>(context); };
}

}  // namespace zuka
