// Draw lists turned into pixels without a window: solid, tinted, rotated, blended and
// gradient quads land where the director maps them, and snapshots repeat byte for byte.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/tests/TempFolder.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::RecordingDiagnostics;

constexpr Color4B kClear{10, 20, 30, 255};

DrawQuad quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color, const Texture* texture = nullptr) {
  DrawQuad q;
  q.texture = texture;
  q.v[0] = {a, {0, 1}, color};
  q.v[1] = {b, {1, 1}, color};
  q.v[2] = {c, {1, 0}, color};
  q.v[3] = {d, {0, 0}, color};
  return q;
}

DrawQuad box(Rect r, Color4B color, const Texture* texture = nullptr) {
  return quad({r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}, color, texture);
}

// Four pixels wide, four high: the top half white, the bottom half blue.
std::shared_ptr<SdlTexture> twoBandTexture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect top{0, 0, 4, 2}, bottom{0, 2, 4, 2};
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  return std::make_shared<SdlTexture>("bands", Size{4, 4}, s);
}

void expectNear(Color4B got, Color4B want, int tolerance, const char* where) {
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
  EXPECT_NEAR(got.a, want.a, tolerance) << where;
}

// A 100 x 100 design shown in a 200 x 200 frame: frame pixel = (2x, 200 - 2y).
struct SdlOffscreenRendererTest : ::testing::Test {
  SdlOffscreenRendererTest() { director.setDesignResolution({100, 100}, ResolutionPolicy::FixedWidth); }

  DrawList scene() const {
    DrawList list;
    list.clearColor = kClear;
    list.quads.push_back(box({5, 5, 20, 20}, {255, 0, 0, 255}));
    list.quads.push_back(box({15, 5, 10, 20}, {255, 255, 255, 128}));
    list.quads.push_back(box({40, 5, 40, 40}, {255, 255, 0, 255}, bands.get()));
    // A square turned 45 degrees about (20, 70), corners 12 units from its centre.
    list.quads.push_back(quad({20, 58}, {32, 70}, {20, 82}, {8, 70}, {0, 255, 0, 255}));
    DrawQuad gradient = box({50, 55, 40, 40}, {0, 0, 0, 255});
    gradient.v[2].color = gradient.v[3].color = {255, 255, 255, 255};
    list.quads.push_back(gradient);
    return list;
  }

  Director director{{200, 200}};
  RecordingDiagnostics diagnostics;
  std::shared_ptr<SdlTexture> bands = twoBandTexture();
};

TEST_F(SdlOffscreenRendererTest, QuadsLandWhereTheDirectorMapsThem) {
  OffscreenRenderer out(200, 200, diagnostics);
  ASSERT_TRUE(out.isReady());
  out.render(scene(), director);

  expectNear(out.pixel(195, 195), kClear, 0, "clear colour");
  expectNear(out.pixel(15, 170), {255, 0, 0, 255}, 0, "solid quad");
  expectNear(out.pixel(40, 170), {255, 128, 128, 255}, 2, "half-transparent white over red");
  expectNear(out.pixel(120, 120), {255, 255, 0, 255}, 0, "top row of the texture, tinted yellow");
  expectNear(out.pixel(120, 180), {0, 0, 0, 255}, 0, "bottom row: blue tinted yellow is black");
  expectNear(out.pixel(40, 60), {0, 255, 0, 255}, 0, "centre of the turned square");
  expectNear(out.pixel(60, 60), {0, 255, 0, 255}, 0, "near its right corner, outside an upright square");
  expectNear(out.pixel(58, 78), kClear, 0, "inside its bounding box, outside the turned square");
  EXPECT_GT(out.pixel(140, 12).r, 230) << "gradient top";
  EXPECT_LT(out.pixel(140, 88).r, 25) << "gradient bottom";
  EXPECT_NEAR(out.pixel(140, 50).r, 128, 12) << "gradient middle";
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// A fill or a gradient with fractional edges covers exactly the pixels whose centres it
// holds, like any triangle: no bare row at its edge or between two of its bands, where
// the clear colour would show as a line (seen at the top of a tall phone's menu).
TEST_F(SdlOffscreenRendererTest, FillsAndGradientsCoverEveryPixelWhoseCentreTheyHold) {
  struct Case {
    float bottom, height;  // design units; pixel row = 200 - 2 y
    int firstRow, lastRow;
  };
  for (const Case c : {Case{10.0f, 30.0f, 120, 179}, Case{10.15f, 30.2f, 119, 179}, Case{10.4f, 29.3f, 121, 178},
                       Case{10.1f, 30.3f, 119, 179}}) {
    for (const bool gradient : {false, true}) {
      DrawQuad q = box({10, c.bottom, 80, c.height}, {200, 40, 40, 255});
      if (gradient) q.v[2].color = q.v[3].color = {40, 40, 200, 255};
      DrawList list;
      list.clearColor = kClear;
      list.quads.push_back(q);
      OffscreenRenderer out(200, 200, diagnostics);
      out.render(list, director);
      const std::string where = std::to_string(c.bottom) + (gradient ? " gradient" : " fill");
      for (int row = c.firstRow - 2; row <= c.lastRow + 2; ++row) {
        const bool inside = row >= c.firstRow && row <= c.lastRow;
        EXPECT_EQ(out.pixel(100, row) == kClear, !inside) << where << ", row " << row;
        EXPECT_EQ(out.pixel(20, row) == kClear, !inside) << where << ", first column, row " << row;
        EXPECT_EQ(out.pixel(19, row), kClear) << where << ", left of it, row " << row;
      }
    }
  }
}

TEST_F(SdlOffscreenRendererTest, AFrameFittedIntoAWiderOutputIsCentred) {
  DrawList list;
  list.clearColor = kClear;
  list.quads.push_back(box({0, 0, 100, 100}, {255, 0, 0, 255}));
  OffscreenRenderer out(400, 200, diagnostics);
  out.render(list, ViewMapping::of(director).fittedTo(director.frameSize(), {400, 200}));
  expectNear(out.pixel(99, 100), kClear, 0, "left bar");
  expectNear(out.pixel(101, 100), {255, 0, 0, 255}, 0, "left edge of the frame");
  expectNear(out.pixel(298, 1), {255, 0, 0, 255}, 0, "top right of the frame");
  expectNear(out.pixel(301, 100), kClear, 0, "right bar");
}

TEST_F(SdlOffscreenRendererTest, SnapshotsOfOneListAreTheSameBytes) {
  TempFolder folder;
  for (const char* name : {"a.png", "b.png"}) {
    OffscreenRenderer out(200, 200, diagnostics);
    out.render(scene(), director);
    ASSERT_TRUE(out.savePng(folder.file(name)));
  }
  const std::string a = folder.read("a.png");
  EXPECT_EQ(a.substr(1, 3), "PNG");
  EXPECT_EQ(a, folder.read("b.png"));
  SDL_Surface* back = IMG_Load(folder.file("a.png").c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 200);
  EXPECT_EQ(back->h, 200);
  // The screen is opaque, and so is its picture: no alpha channel that blending could
  // leave a level short of opaque.
  EXPECT_EQ(back->format->Amask, 0u);
  SDL_FreeSurface(back);
}

// A save that fails, on opening or on a full disk, says so and reports it.
TEST_F(SdlOffscreenRendererTest, AFailedSaveWarnsWithThePath) {
  OffscreenRenderer out(10, 10, diagnostics);
  out.render(scene(), director);
  for (const std::string path : {"/nonexistent-folder/shot.png", "/dev/full"}) {
    diagnostics.clear();
    EXPECT_FALSE(out.savePng(path)) << path;
    ASSERT_EQ(diagnostics.warnings().size(), 1u) << path;
    EXPECT_NE(diagnostics.warnings()[0].find(path), std::string::npos);
  }
}

TEST_F(SdlOffscreenRendererTest, ATextureOutlivesTheRendererThatDrewIt) {
  // Its upload died with the renderer; freeing the texture later must not touch it,
  // and a new renderer uploads it afresh.
  for (int i = 0; i < 2; ++i) {
    OffscreenRenderer out(200, 200, diagnostics);
    out.render(scene(), director);
    expectNear(out.pixel(120, 120), {255, 255, 0, 255}, 0, "textured quad");
  }
  bands.reset();
}

}  // namespace
}  // namespace zuka

namespace zuka {
namespace {

TEST_F(SdlOffscreenRendererTest, APictureThatKeepsNoPixelsStillDrawsOnceUploaded) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  auto once = std::make_shared<SdlTexture>("once", Size{4, 4}, s, false, false);
  DrawList list;
  list.clearColor = kClear;
  list.quads.push_back(box({10, 10, 40, 40}, {255, 255, 255, 255}, once.get()));
  OffscreenRenderer camera(200, 200, diagnostics);
  camera.render(list, director);
  EXPECT_EQ(once->surface(), nullptr);  // the renderer holds the only copy now
  camera.render(list, director);
  expectNear(camera.pixel(60, 140), {0, 0, 255, 255}, 2, "drawn from the upload");
}

}  // namespace
}  // namespace zuka
