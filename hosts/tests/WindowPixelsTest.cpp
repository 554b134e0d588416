// The window's software framebuffer against the offscreen snapshots. The same moments of
// every screen (and the menu's rate-us popup) are played twice from the same seed: once
// in a window on the dummy video driver, whose pictures keep their pixels once, handed
// to the one renderer that draws them, as a window's do; once stepped bare and drawn
// offscreen as the headless runner's snapshots are, big pictures drawn by the renderer
// itself as in the window. Each moment's two pictures must be nearly the same: the
// window redraws only what changed and may show the turning backdrop a few pixels behind,
// which differs a little; a picture left out differs by far more.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/GameScene.h"
#include "loading/LoadingScreen.h"
#include "menus/MainScene.h"
#include "menus/SettingScene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

const bool kDummyVideo = ::setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;

constexpr int kFar = 24;  // levels: more than the backdrop's swirl stands out by

using Picture = std::vector<Color4B>;

// One moment to look at: how to reach it from the last one.
struct Moment {
  const char* name;
  std::function<void(testing::ScreenBed&, const std::function<void()>& frame)> reach;
};

void frames(const std::function<void()>& frame, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
}

const std::vector<Moment>& moments() {
  static const std::vector<Moment> list = {
      {"loading screen",
       [](auto& bed, auto& frame) {
         bed.template open<LoadingScreen>();
         frames(frame, 1.5);
       }},
      {"menu intro",
       [](auto& bed, auto& frame) {
         bed.h.store.setBool("isRateLaunchFirstTime", true);  // a later run of the app
         bed.template open<MainScene>();
         frames(frame, 1.2);
       }},
      {"rate-us popup",
       [](auto& bed, auto& frame) {
         const auto* menu = dynamic_cast<const MainScene*>(bed.h.director.runningScene()->screen());
         for (int i = 0; i < 60 * 8 && !menu->rateusShown(); ++i) frame();
         frames(frame, 0.5);
       }},
      {"settings",
       [](auto& bed, auto& frame) {
         bed.template open<SettingScene>();
         frames(frame, 1);
       }},
      {"board",
       [](auto& bed, auto& frame) {
         bed.values.currentPairsNumber = 18;
         bed.values.currentThemeNumber = 2;
         bed.template open<GameScene>();
         frames(frame, 1);
       }},
      {"menu",
       [](auto& bed, auto& frame) {
         bed.template open<MainScene>();
         frames(frame, 2);
       }},
  };
  return list;
}

// Each moment's picture, from a window or from snapshots; empty without built assets.
std::vector<Picture> play(Size frame, bool inWindow) {
  testing::ScreenBed bed(frame);
  if (!bed.useRealAssets(inWindow)) return {};
  const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
  std::vector<Picture> pictures;
  if (inWindow) {
    WindowOptions options;
    options.width = w;
    options.height = h;
    options.renderer = RendererChoice::Software;
    SdlWindow window(options, bed.h.diagnostics);
    EXPECT_TRUE(window.isOpen());
    const std::function<void()> step = [&] { window.runFrame(bed.h.director, 1.0 / 60); };
    for (const Moment& m : moments()) {
      m.reach(bed, step);
      int width = 0;
      pictures.push_back(window.shownPixels(width));
      EXPECT_EQ(width, w) << m.name;
    }
    return pictures;
  }
  const std::function<void()> step = [&] { bed.h.stepFrames(1); };
  OffscreenRenderer camera(w, h, bed.h.diagnostics);
  // SDL's own triangles map half of the menu's turned backdrop wrongly (see
  // MainSceneBackdropLookTest); the window draws such pictures itself, and so does this.
  camera.setDrawsBigPicturesItself(true);
  DrawList list;
  for (const Moment& m : moments()) {
    m.reach(bed, step);
    bed.h.director.buildDrawList(list);
    camera.render(list, bed.h.director);
    Picture& p = pictures.emplace_back();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.push_back(camera.pixel(x, y));
  }
  return pictures;
}

class WindowPixelsTest : public ::testing::TestWithParam<Size> {};

TEST_P(WindowPixelsTest, EveryScreenLooksAsItsSnapshot) {
  const Size frame = GetParam();
  const std::vector<Picture> shown = play(frame, true);
  if (shown.empty()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
  const std::vector<Picture> snapshots = play(frame, false);
  ASSERT_EQ(shown.size(), snapshots.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const char* name = moments()[i].name;
    ASSERT_EQ(shown[i].size(), snapshots[i].size()) << name;
    long total = 0, far = 0;
    for (std::size_t p = 0; p < shown[i].size(); ++p) {
      const Color4B a = shown[i][p], b = snapshots[i][p];
      int most = 0;
      for (const int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
        total += std::abs(d);
        most = std::max(most, std::abs(d));
      }
      far += most > kFar;
    }
    const auto n = static_cast<double>(shown[i].size());
    const double mean = static_cast<double>(total) / (3 * n), farShare = static_cast<double>(far) / n;
    std::printf("%s: mean difference %.3f levels, %.3f %% of the pixels further than %d apart\n", name, mean,
                100 * farShare, kFar);
    EXPECT_LT(mean, 1.0) << name;
    EXPECT_LT(farShare, 0.01) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowPixelsTest, ::testing::Values(Size{405, 720}, Size{720, 1560}),
                         [](const auto& frameOf) {
                           return std::to_string(static_cast<int>(frameOf.param.width)) + "x" +
                                  std::to_string(static_cast<int>(frameOf.param.height));
                         });

}  // namespace
}  // namespace zuka
