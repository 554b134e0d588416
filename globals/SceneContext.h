#pragma once
// What every screen is built with: the director, the services, the process-wide values,
// the sprite-sheet cache and the deployment configuration. All are owned by the
// application object and outlive every scene.

#include <functional>
#include <memory>
#include <string>

#include "globals/ProcessValues.h"
#include "platform/core/Director.h"
#include "platform/core/Services.h"
#include "platform/core/SpriteSheet.h"

namespace zuka {

// Values of the deployment, not of the player: set by the host's configuration.
struct AppConfig {
  std::string viewTitle = "Zuka";
  std::string storePage = "https://play.google.com/store/apps/details?id=org.zuka.memory";
  std::string developerPage = "https://play.google.com/store/apps/dev?id=zuka";
  std::string privacyPolicyPage = "https://zuka.example.org/privacy";
  // The store the settings' link names, as it calls itself; empty: none, and the link
  // invites to our other games.
  std::string storeName = "Google Play";
  std::string analyticsClass = "org/zuka/memory/Analytics";
  std::string activityClass = "org/zuka/memory/ZukaActivity";
};

// Makers of the game's screens, each a new scene holding one screen layer. Screens lead
// to one another through these, so that no screen's folder depends on another's; the
// application object fills them in.
struct ScreenFactories {
  using Factory = std::function<std::unique_ptr<Scene>()>;
  Factory loading;   // LoadingScreen
  Factory mainMenu;  // MainScene
  Factory game;      // GameScene
  Factory settings;  // SettingScene
};

struct SceneContext {
  Director& director;
  ServiceSet services;
  ProcessValues& values;
  SpriteFrameCache& frames;
  const AppConfig& config;
  const ScreenFactories& screens;
};

}  // namespace zuka
