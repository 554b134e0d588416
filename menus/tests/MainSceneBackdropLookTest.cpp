// The menu's turning backdrop as the window draws it. Drawn by the renderer itself it is
// the picture SDL draws where SDL draws it right (upright; turned, SDL's software
// triangles map half of so big a picture wrongly); and held while it has turned too
// little to be seen, every frame of a whole turn-and-a-bit stays within a small
// difference of the same frame drawn whole, on the default window's frame and on the
// frames of a 4K screen in full screen and of a dense phone, whose backdrops are held as
// long, in design units, and so lag as far behind.
#include <gtest/gtest.h>

#include <cstdlib>

#include "menus/MainScene.h"
#include "platform/sdl/DamageTracker.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

constexpr int kFar = 24;  // about what the swirl's rays stand out by

struct Difference {
  double mean = 0;      // levels, over every channel of every pixel looked at
  double farShare = 0;  // of the pixels, those with a channel further apart than kFar
};

Difference compare(const OffscreenRenderer& a, const OffscreenRenderer& b) {
  long total = 0, far = 0, pixels = 0;
  for (int y = 0; y < a.height(); y += 2) {
    for (int x = 0; x < a.width(); x += 2) {
      const Color4B p = a.pixel(x, y), q = b.pixel(x, y);
      int most = 0;
      for (const int d : {p.r - q.r, p.g - q.g, p.b - q.b}) {
        total += std::abs(d);
        most = std::max(most, std::abs(d));
      }
      far += most > kFar;
      ++pixels;
    }
  }
  const auto n = static_cast<double>(pixels);
  return {static_cast<double>(total) / (3.0 * n), static_cast<double>(far) / n};
}

struct MainSceneBackdropLookTest : ::testing::TestWithParam<Size> {
  void SetUp() override {
    if (!bed.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    bed.values.enterAnimationShowed = true;
    bed.open<MainScene>();
    itself.setDrawsBigPicturesItself(true);
  }
  testing::ScreenBed bed{GetParam()};
  const int w = static_cast<int>(GetParam().width), h = static_cast<int>(GetParam().height);
  OffscreenRenderer sdl{w, h, bed.h.diagnostics}, itself{w, h, bed.h.diagnostics};
  DrawList list;
};

TEST_P(MainSceneBackdropLookTest, DrawnByTheRendererItselfItIsThePictureSdlDraws) {
  bed.h.director.buildDrawList(list);  // not turned yet
  sdl.render(list, bed.h.director);
  itself.render(list, bed.h.director);
  const Difference d = compare(sdl, itself);
  EXPECT_LT(d.mean, 1.5);
  EXPECT_LT(d.farShare, 0.001);
}

TEST_P(MainSceneBackdropLookTest, HeldWhileItTurnsTooLittleToBeSeenEachFrameStaysClose) {
  OffscreenRenderer whole{w, h, bed.h.diagnostics};
  whole.setDrawsBigPicturesItself(true);
  DamageTracker damage;
  const ViewMapping mapping = ViewMapping::of(bed.h.director);
  Difference worst;
  int drawn = 0, turned = 0;
  Vec2 drawnAt;                    // a corner of the turning backdrop, where it was last drawn
  constexpr int kFrames = 4 * 60;  // 4 s: 36 degrees, past the swirl's repeat of 30
  for (int f = 0; f < kFrames; ++f) {
    bed.h.stepFrames(1);
    bed.h.director.buildDrawList(list);
    whole.render(list, mapping);
    if (!damage.update(list, mapping, w, h).empty()) {
      // A redraw of the damage gives the pixels of a whole redraw (DamageTrackerTest).
      itself.render(list, mapping);
      ++drawn;
    }
    for (const DrawQuad& q : list.quads) {
      if (!q.texture || q.texture->name() != "tlo_menu_b_krecone.png" || q.v[0].position.x == q.v[1].position.x ||
          q.v[0].position.y == q.v[1].position.y)
        continue;  // not the turned copy
      turned += q.v[0].position != drawnAt;
      drawnAt = q.v[0].position;
    }
    const Difference d = compare(whole, itself);
    worst = {std::max(worst.mean, d.mean), std::max(worst.farShare, d.farShare)};
  }
  // A swirl shown a few pixels behind differs by no more than its rays stand out at a
  // ray's edge; only the edges of the pulsing play button, held under a pixel, can
  // differ by more, on a few pixels.
  EXPECT_LT(worst.mean, 1.0);
  EXPECT_LT(worst.farShare, 0.01);
  // Held as long in design units at every density: 15-20 redraws a second (the more, the
  // further the frame's corners lie from the turning centre).
  EXPECT_LE(turned, kFrames * 2 / 5) << "the backdrop is not redrawn in every frame";
  std::printf(
      "worst mean difference %.3f levels; at most %.3f %% of the pixels differ by more than %d levels; %d of "
      "%d frames drawn, %d with the backdrop turned\n",
      worst.mean, 100 * worst.farShare, kFar, drawn, kFrames, turned);
}

INSTANTIATE_TEST_SUITE_P(Frames, MainSceneBackdropLookTest,
                         ::testing::Values(Size{405, 720}, Size{1215, 2160}, Size{1440, 3200}),
                         [](const auto& frameOf) {
                           return std::to_string(static_cast<int>(frameOf.param.width)) + "x" +
                                  std::to_string(static_cast<int>(frameOf.param.height));
                         });

}  // namespace
}  // namespace zuka
