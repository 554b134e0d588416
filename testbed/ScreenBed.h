#pragma once
// A test bed for one screen: the engine test harness, the process-wide values laid out
// for a frame as the launch sequence would, a scene context, the host bridge bound to
// the recording services, and screen makers that stand in for the other screens (empty
// scenes named after them). It records every screen change asked for. One at a time:
// the host bridge is process-wide.
//
//   ScreenBed bed({1080, 2340});
//   bed.useRealAssets();              // the built pictures and sheets, for true sizes
//   auto* menu = bed.open<MainScene>();       // built with bed.ctx()
//   bed.h.tap({320, 568});
//   bed.h.stepSeconds(1);
//   EXPECT_EQ(bed.replacements.back().to, "GameScene");

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "globals/SceneContext.h"
#include "platform/testing/Harness.h"

namespace zuka::testing {

class ScreenBed : public DirectorObserver {
 public:
  struct Replacement {
    std::string to;
    double fade;
    double at;  // the director's time when it was asked for
  };

  explicit ScreenBed(Size frame = {640, 1136}, std::uint32_t seed = 1);
  ~ScreenBed() override;

  // Loads pictures, fonts and sheets from the built asset folder (ZUKA_ASSET_DIR)
  // instead of the size-only stand-ins, pictures from the set the launch would choose for
  // the frame (values.pictureScale); returns false when there is no such folder. With
  // `asWindow` each picture keeps its pixels once, handed to the one renderer that draws
  // it, as a window's do.
  bool useRealAssets(bool asWindow = false);

  // Runs a new scene holding a screen of type L and returns the screen.
  template <class L>
  L* open() {
    auto scene = makeScreen<L>(ctx());
    L* screen = dynamic_cast<L*>(scene->screen());
    if (h.director.runningScene())
      h.director.replaceScene(std::move(scene));
    else
      h.director.runWithScene(std::move(scene));
    h.director.step(0);
    return screen;
  }

  Harness h;
  ProcessValues values;
  AppConfig config;
  ScreenFactories screens;
  SpriteFrameCache* frames;
  std::vector<Replacement> replacements;

  SceneContext& ctx() { return *ctx_; }

  void replaceRequested(const Scene& next, double fadeSeconds) override;
  void sceneRunning(const Scene&) override {}
  void inputEnabledChanged(bool) override {}

 private:
  struct Real;
  std::unique_ptr<Real> real_;
  std::optional<SceneContext> ctx_;
};

// How many pixels of the director's frame (at their centres) no quad of the picture
// `file` covers in what the director draws now: 0 when the picture fills the screen.
int pixelsLeftBareBy(const Director& director, const std::string& file);

}  // namespace zuka::testing
