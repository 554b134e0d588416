// The board's and the menu's backdrops reach the frame's every edge pixel, in a window
// on the dummy video driver and in offscreen snapshots (SDL's own drawing, and the big
// pictures drawn by the renderer itself). Fractional edges land differently on each
// frame, so the frames are those of phones and tablets whose edges fell between pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GameScene.h"
#include "menus/MainScene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

const bool kDummyVideo = ::setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;

enum class Path { Window, Snapshot, SnapshotDrawnItself };

// What lies under the backdrops (their gradients) is repainted in colours no backdrop
// has, so that a pixel a backdrop leaves bare shows; the draw list keeps its shape.
void markUnderBackdrops(Node& root) {
  std::vector<GradientLayer*> found;
  const std::function<void(Node&)> walk = [&](Node& n) {
    if (auto* g = dynamic_cast<GradientLayer*>(&n)) found.push_back(g);
    for (const auto& child : n.children()) walk(*child);
  };
  walk(root);
  ASSERT_FALSE(found.empty()) << "no gradient under the backdrop";
  for (GradientLayer* g : found) {
    auto mark = std::make_unique<GradientLayer>(Color4B{255, 0, 255, 255}, Color4B{235, 0, 235, 255}, Vec2{0, -1},
                                                g->contentSize());
    mark->setIgnoreAnchorForPosition(g->ignoresAnchorForPosition());
    mark->setAnchorPoint(g->anchorPoint());
    mark->setPosition(g->position());
    mark->setScale(g->scaleX(), g->scaleY());
    g->parent()->addChild(std::move(mark), g->zOrder() - 1);
    g->setVisible(false);
  }
}

bool marked(Color4B c) { return c.r >= 200 && c.g <= 40 && c.b >= 200; }

// The outer two rows and columns: where a fraction of a pixel cut off shows.
constexpr int kDepth = 2;

// The backdrops' stripes are partly clear, so the mark shows through them; a pixel is
// bare where the mark shows but the pixel one further in has the backdrop's own colour
// (or where the clear colour shows at all). A stripe's soft border crossing the edge
// gives a pixel or two such; a row or column cut off gives long runs of them.
constexpr int kLongRun = 8;

struct EdgeRun {
  int length = 0;
  std::string at;  // "x,y" of its first pixel
};

// The longest run of bare pixels along the frame's outer rows and columns.
EdgeRun longestBareRun(const std::vector<Color4B>& picture, int w, int h, Color4B clear) {
  auto at = [&](int x, int y) { return picture[static_cast<std::size_t>(y) * w + x]; };
  auto bare = [&](int x, int y, int inX, int inY) {
    const Color4B c = at(x, y);
    return (c.r == clear.r && c.g == clear.g && c.b == clear.b) || (marked(c) && !marked(at(inX, inY)));
  };
  EdgeRun longest;
  // One line of `n` edge pixels from (x, y) stepped by (dx, dy), looked at against the
  // line (ix, iy) further in.
  auto line = [&](int x, int y, int dx, int dy, int ix, int iy, int n) {
    int run = 0;
    for (int i = 0; i < n; ++i, x += dx, y += dy) {
      run = bare(x, y, x + ix, y + iy) ? run + 1 : 0;
      if (run > longest.length)
        longest = {run, std::to_string(x - (run - 1) * dx) + "," + std::to_string(y - (run - 1) * dy)};
    }
  };
  for (int d = 0; d < kDepth; ++d) {
    line(0, d, 1, 0, 0, 1, w);
    line(0, h - 1 - d, 1, 0, 0, -1, w);
    line(d, 0, 0, 1, 1, 0, h);
    line(w - 1 - d, 0, 0, 1, -1, 0, h);
  }
  return longest;
}

void expectEdgesCovered(Size frame, Path path) {
  testing::ScreenBed bed(frame);
  if (!bed.useRealAssets(path == Path::Window)) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
  const int w = static_cast<int>(frame.width), h = static_cast<int>(frame.height);
  std::optional<SdlWindow> window;
  std::optional<OffscreenRenderer> camera;
  if (path == Path::Window) {
    WindowOptions options;
    options.width = w;
    options.height = h;
    options.renderer = RendererChoice::Software;
    window.emplace(options, bed.h.diagnostics);
    ASSERT_TRUE(window->isOpen());
  } else {
    camera.emplace(w, h, bed.h.diagnostics);
    camera->setDrawsBigPicturesItself(path == Path::SnapshotDrawnItself);
  }
  auto look = [&](const char* screen, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (window)
        window->runFrame(bed.h.director, 1.0 / 60);
      else
        bed.h.stepFrames(1);
    }
    DrawList list;
    bed.h.director.buildDrawList(list);
    std::vector<Color4B> picture;
    if (window) {
      int width = 0;
      picture = window->shownPixels(width);
      ASSERT_EQ(width, w) << screen;
    } else {
      camera->render(list, bed.h.director);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.push_back(camera->pixel(x, y));
    }
    const EdgeRun run = longestBareRun(picture, w, h, list.clearColor);
    EXPECT_LT(run.length, kLongRun) << screen << ": " << run.length << " bare edge pixels in a row from " << run.at;
  };
  bed.values.currentPairsNumber = 18;
  bed.open<GameScene>();
  markUnderBackdrops(*bed.h.director.runningScene());
  look("board", 1);
  bed.open<MainScene>();
  markUnderBackdrops(*bed.h.director.runningScene());
  look("menu", 2);
}

struct Case {
  Size frame;
  Path path;
};

class FrameEdgesTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameEdgesTest, TheBackdropReachesEveryEdgePixel) { expectEdgesCovered(GetParam().frame, GetParam().path); }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Path path : {Path::Window, Path::Snapshot, Path::SnapshotDrawnItself})
    for (const Size frame : {Size{1080, 2340}, Size{1136, 640}, Size{2048, 1536}, Size{1242, 2688}, Size{640, 1136},
                             Size{1440, 3200}, Size{720, 1280}, Size{1536, 2048}})
      all.push_back({frame, path});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameEdgesTest, ::testing::ValuesIn(cases()), [](const auto& c) {
  const char* path = c.param.path == Path::Window     ? "Window"
                     : c.param.path == Path::Snapshot ? "Snapshot"
                                                      : "SnapshotDrawnItself";
  return std::string(path) + "_" + std::to_string(static_cast<int>(c.param.frame.width)) + "x" +
         std::to_string(static_cast<int>(c.param.frame.height));
});

}  // namespace
}  // namespace zuka
