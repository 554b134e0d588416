#pragma once
// The application object: what the game does from the moment the host creates it
// until the first scene runs, and when the app goes to the background and comes back.
// It owns the process-wide values and the sprite-sheet cache; the host owns the
// director and the services and outlives it.

#include <functional>
#include <memory>
#include <string_view>

#include "globals/AudioLevels.h"
#include "globals/Language.h"
#include "globals/SceneContext.h"

namespace zuka {

// What the drawing surface is asked to have.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamplingCount = 0;
};

class Application {
 public:
  Application(Director& director, ServiceSet services, AppConfig config);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The makers of every screen; the launch sequence runs `loading` first. Tests may
  // replace any of them before launch.
  ScreenFactories& screens() { return screens_; }

  // Opens a board of `pairs` pairs and theme `theme` as the first screen, in place of
  // the loading screen and the menu (for tests, bug reports and one-theme play). The
  // stored language is read as the loading screen would have. Call before launch.
  void startWithBoard(int pairs, int theme);

  // The system's locale or language tag ("pl_PL.UTF-8", "pl-PL"): a first launch stores
  // its language where the game speaks it, else English. Call before launch.
  void useSystemLocale(std::string_view locale);

  static SurfaceAttributes surfaceAttributes() { return {}; }
  // The launch sequence; runs once per application object. Always true.
  bool applicationDidFinishLaunching();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

  ProcessValues& values() { return values_; }
  SpriteFrameCache& frames() { return frames_; }
  AudioLevels& audioLevels() { return levels_; }
  SceneContext& context() { return context_; }
  const AppConfig& config() const { return config_; }

 private:
  Director& director_;
  ServiceSet services_;
  AppConfig config_;
  ProcessValues values_;
  SpriteFrameCache frames_;
  AudioLevels levels_;
  ScreenFactories screens_;
  SceneContext context_;
  const Language* systemLanguage_ = &englishLanguage();
  bool launched_ = false;
};

}  // namespace zuka
