/*
 * Builds the surroundings a screen expects at launch, so that one screen can run alone on the
 * harness. The constructor fills the values and the scene context for one frame size, then makes
 * the bed the director's observer and binds HelperClass; the destructor ends the director while
 * that binding still stands. useRealAssets replaces the picture source and the context, so it
 * belongs before open, which builds its screen from ctx(). pixelsLeftBareBy stands apart and
 * measures coverage from a director's draw list.
 */
#include "testbed/ScreenBed.h"

#include <algorithm>
#include <array>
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

// `assets` must stay declared before `frames`: members are built in declaration order, and
// `frames` is constructed from `assets`.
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
  // These scenes carry nothing but a name, which is what replaceRequested records as the target.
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

bool ScreenBed::useRealAssets(bool asWindow) {
  const char* folder = std::getenv("ZUKA_ASSET_DIR");
  if (!folder || !std::filesystem::is_directory(folder)) return false;
  real_ = std::make_unique<Real>(folder, h.diagnostics);
  real_->assets.setTextScale(frameScaleFor(h.director.frameSize()));
  real_->assets.setKeepPixels(!asWindow);
  values.pictureScale = real_->assets.usePicturesFor(h.director.frameScale());
  real_->frames.addSheet("utils.plist");
  real_->frames.addSheet("main_anim_1-medium.plist");
  frames = &real_->frames;
  values.spriteFrameCache = frames;
  ServiceSet s = h.services();
  // emplace destroys the earlier context, so no screen built from it may still be in use here.
  // Only the assets and the sprite frames differ from the constructor's context.
  ctx_.emplace(SceneContext{h.director,
                            {s.audio, s.store, s.web, s.clock, s.random, s.host, real_->assets, s.diagnostics},
                            values,
                            real_->frames,
                            config,
                            screens});
  return true;
}

int pixelsLeftBareBy(const Director& director, const std::string& file) {
  DrawList list;
  director.buildDrawList(list);
  std::vector<std::array<Vec2, 4>> quads;
  for (const DrawQuad& q : list.quads)
    if (q.texture && q.texture->name() == file)
      quads.push_back({director.worldToFrame(q.v[0].position), director.worldToFrame(q.v[1].position),
                       director.worldToFrame(q.v[2].position), director.worldToFrame(q.v[3].position)});
  // Inside a convex quad: on the same side of all four edges.
  auto inside = [](const std::array<Vec2, 4>& c, Vec2 p) {
    // Stays 0 until an edge gives a side, so either winding works, and a point exactly on an edge
    // does not vote. For the square (0,0) (10,0) (10,10) (0,10), the point (15,5) gives 50 on the
    // first edge and -50 on the second, so it is outside.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = c[i], b = c[(i + 1) % 4];
      const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
      if (s != 0 && sign != 0 && s != sign) return false;
      if (s != 0) sign = s;
    }
    return true;
  };
  const Size frame = director.frameSize();
  int bare = 0;
  for (int y = 0; y < static_cast<int>(frame.height); ++y)
    for (int x = 0; x < static_cast<int>(frame.width); ++x) {
      // A quad whose right edge is at x 10.4 leaves pixel 10 bare, as that pixel's centre is at
      // 10.5.
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      bare += std::none_of(quads.begin(), quads.end(), [&](const auto& q) { return inside(q, p); });
    }
  return bare;
}

void ScreenBed::replaceRequested(const Scene& next, double fadeSeconds) {
  replacements.push_back({next.name(), fadeSeconds, h.director.time()});
}

}  // namespace zuka::testing
