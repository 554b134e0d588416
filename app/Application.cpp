#include "app/Application.h"

#include <cassert>

#include "app/Screens.h"
#include "bridge/HelperClass.h"
#include "bridge/JniExports.h"
#include "globals/Layout.h"
#include "globals/StoredKeys.h"
#include "menus/MainScene.h"

namespace zuka {

namespace {
// The colours of the small reward stars, in the order they are drawn from.
constexpr Color3B kStarColours[12] = {{247, 207, 13},  {247, 147, 30},  {206, 52, 32},   {212, 20, 90},
                                      {237, 164, 227}, {177, 132, 183}, {20, 105, 175},  {14, 204, 229},
                                      {47, 209, 70},   {85, 155, 53},   {178, 255, 191}, {48, 214, 185}};
}  // namespace

Application::Application(Director& director, ServiceSet services, AppConfig config)
    : director_(director),
      services_(services),
      config_(std::move(config)),
      frames_(services.assets, services.diagnostics),
      levels_(values_, services.store, services.audio),
      context_{director_, services_, values_, frames_, config_, screens_} {
  // The host's activity class is fixed when the library is built: its native
  // callbacks are exported under that name.
  config_.activityClass = kActivityClass;
  installScreens(screens_, context_);
}

Application::~Application() {
  director_.end();
  HelperClass::getInstance().unbind();
  services_.audio.shutdown();
}

bool Application::applicationDidFinishLaunching() {
  assert(!launched_ && "the launch sequence runs once per application object");
  if (launched_) return true;
  launched_ = true;

  const Layout layout = computeLayout(director_.frameSize());
  values_.layout = layout.values;
  director_.setFrameInterval(1.0 / 60.0);
  director_.setDesignResolution({640, 1136}, layout.policy);
  // Pictures as sharp as the frame shows them, chosen before the first one is loaded.
  values_.pictureScale = services_.assets.usePicturesFor(director_.frameScale());

  HelperClass::getInstance().bind(services_.host, services_.clock, services_.audio, values_, config_);
  levels_.firstLaunchDefaults(*systemLanguage_);
  values_.spriteFrameCache = &frames_;
  frames_.addSheet("utils.plist");
  frames_.addSheet("main_anim_1-medium.plist");
  levels_.loadLevels(true);
  values_.col_star.assign(std::begin(kStarColours), std::end(kStarColours));
  services_.audio.preloadEffect("tovimek_czolowka.mp3");
  director_.runWithScene(screens_.loading());
  // The loading screen stands still for seconds: time to read the menu's pictures.
  services_.assets.prefetch(MainScene::pictureFiles(languageFor(readStored(services_.store, stored::language))));
  return true;
}

void Application::startWithBoard(int pairs, int theme) {
  values_.currentPairsNumber = pairs;
  values_.currentThemeNumber = theme;
  screens_.loading = [this] {
    loadStoredLanguage(values_, services_.store);
    return screens_.game();
  };
}

void Application::useSystemLocale(std::string_view locale) {
  const Language* language = languageOfLocale(locale);
  systemLanguage_ = language ? language : &englishLanguage();
}

void Application::applicationDidEnterBackground() {
  director_.stopAnimation();
  levels_.silence();
}

void Application::applicationWillEnterForeground() {
  director_.startAnimation();
  levels_.loadLevels(false);
}

}  // namespace zuka
