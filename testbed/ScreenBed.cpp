#include "testbed/ScreenBed.h"

#include <cstdlib>
#include <filesystem>

#include "bridge/HelperClass.h"
#include "globals/Layout.h"
#include "platform/sdl/SdlAssets.h"

namespace zuka::testing {

namespace {
std::unique_ptr<Scene> namedScene(const char* name) {
  auto s = std::make_unique<Scene>();
  s->setName(name);
  return s;
}

constexpr Color3B kStarColours[12] = {{247, 207, 13},  {247, 147, 30},  {206, 52, 32},   {212, 20, 90},
                                      {237, 164, 227}, {177, 132, 183}, {20, 105, 175},  {14, 204, 229},
                                      {47, 209, 70},   {85, 155, 53},   {178, 255, 191}, {48, 214, 185}};
}  // namespace

struct ScreenBed::Real {
  SdlAssets assets;
  SpriteFrameCache frames;
  Real(const std::string& folder, Diagnostics& d) : assets(folder, d), frames(assets, d) {}
};

ScreenBed::ScreenBed(Size frame, std::uint32_t seed) : h(frame, seed), frames(&h.frames) {
  ctx_.emplace(SceneContext{h.director, h.services(), values, h.frames, config, screens});
  const Layout layout = computeLayout(frame);
  values.layout = layout.values;
  h.director.setDesignResolution({640, 1136}, layout.policy);
  values.col_star.assign(std::begin(kStarColours), std::end(kStarColours));
  values.spriteFrameCache = &h.frames;
  screens.loading = [] { return namedScene("LoadingScreen"); };
  screens.mainMenu = [] { return namedScene("MainScene"); };
  screens.game = [] { return namedScene("GameScene"); };
  screens.settings = [] { return namedScene("SettingScene"); };
  h.director.setObserver(this);
  HelperClass::getInstance().bind(h.host, h.clock, h.audio, values, config);
}

ScreenBed::~ScreenBed() {
  h.director.end();
  HelperClass::getInstance().unbind();
}

bool ScreenBed::useRealAssets() {
  const char* folder = std::getenv("ZUKA_ASSET_DIR");
  if (!folder || !std::filesystem::is_directory(folder)) return false;
  real_ = std::make_unique<Real>(folder, h.diagnostics);
  real_->assets.setTextScale(frameScaleFor(h.director.frameSize()));
  values.pictureScale = real_->assets.usePicturesFor(h.director.frameScale());
  real_->frames.addSheet("utils.plist");
  real_->frames.addSheet("main_anim_1-medium.plist");
  frames = &real_->frames;
  values.spriteFrameCache = frames;
  ServiceSet s = h.services();
  ctx_.emplace(SceneContext{h.director,
                            {s.audio, s.store, s.web, s.clock, s.random, s.host, real_->assets, s.diagnostics},
                            values,
                            real_->frames,
                            config,
                            screens});
  return true;
}

void ScreenBed::replaceRequested(const Scene& next, double fadeSeconds) {
  replacements.push_back({next.name(), fadeSeconds, h.director.time()});
}

}  // namespace zuka::testing
