// Redrawing only what changed: the damage covers every quad that moved, came or went,
// a still frame costs nothing, and a picture kept between frames and patched in its
// damaged rectangles ends up exactly as a full redraw would leave it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/sdl/DamageTracker.h"
#include "platform/sdl/SdlRenderer.h"

namespace zuka {
namespace {

constexpr int kSide = 200;

// A 100 x 100 design in a 200 x 200 picture: pixel = (2x, 200 - 2y).
const ViewMapping kMapping{{0, 200}, 2};

// A quad of `size` centred at `at`, turned `degrees` clockwise, scaled by `sx`, `sy`.
DrawQuad placed(Vec2 at, Size size, float degrees, Color4B color, const Texture* texture = nullptr, float sx = 1,
                float sy = 1) {
  const float r = degrees * 3.14159265f / 180.0f;
  const float cs = std::cos(r), sn = std::sin(r);
  const Vec2 local[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DrawQuad q;
  q.texture = texture;
  for (int i = 0; i < 4; ++i) {
    const float x = local[i].x * size.width * sx, y = local[i].y * size.height * sy;
    q.v[i] = {{at.x + cs * x + sn * y, at.y - sn * x + cs * y}, uv[i], color};
  }
  return q;
}

std::shared_ptr<SdlTexture> stripedTexture(const char* name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 8; ++y) {
    const SDL_Rect row{0, y, 8, 1};
    SDL_FillRect(s, &row,
                 SDL_MapRGBA(s->format, static_cast<Uint8>(y * 30), 200, static_cast<Uint8>(255 - y * 30),
                             static_cast<Uint8>(y < 2 ? 128 : 255)));
  }
  return std::make_shared<SdlTexture>(name, Size{8, 8}, s);
}

// A software renderer on a picture in memory, as the window's own surface would be;
// drawing fills and big pictures itself into it, as the window's software framebuffer
// does, when `itself`.
struct Picture {
  explicit Picture(bool itself = false) {
    if (itself) renderer->setDirectTarget(surface);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
  std::unique_ptr<SdlRenderer> renderer = std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(surface));
  ~Picture() {
    renderer.reset();
    SDL_FreeSurface(surface);
  }
  Uint32 at(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
  }
  void finish() { SDL_RenderPresent(renderer->renderer()); }
};

// `list` drawn into `kept` by patching what `damage` says changed, and into `fresh` whole:
// the rectangles drawn, and how many pixels of the two pictures differ.
struct Patched {
  std::vector<PixelRect> rects;
  int differing = 0;
};
Patched patchAndRedraw(DamageTracker& damage, DrawList& list, Picture& kept, Picture& fresh) {
  Patched p{damage.update(list, kMapping, kSide, kSide)};
  kept.renderer->drawRects(list, kMapping, p.rects);
  kept.finish();
  fresh.renderer->draw(list, kMapping);
  fresh.finish();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) p.differing += kept.at(x, y) != fresh.at(x, y);
  return p;
}

struct DamageTrackerTest : ::testing::Test {
  std::shared_ptr<SdlTexture> card = stripedTexture("card");
  std::shared_ptr<SdlTexture> star = stripedTexture("star");

  // `count` cards in a row, their centres `step` units apart, and a star of `starSide` at
  // (`starX`, 50) over them.
  DrawList cardsAndStar(int count, float step, float starX, float starSide) const {
    DrawList list;
    list.clearColor = {10, 20, 30, 255};
    for (int i = 0; i < count; ++i)
      list.quads.push_back(
          placed({6.5f + step * static_cast<float>(i), 50}, {11, 16}, 0, {255, 255, 255, 255}, card.get()));
    list.quads.push_back(placed({starX, 50}, {starSide, starSide}, 0, {255, 220, 0, 255}, star.get()));
    return list;
  }

  // A board of cards and stars; `t` moves, turns and fades some of them.
  DrawList frame(int t) const {
    DrawList list;
    list.clearColor = {10, 20, 30, 255};
    list.quads.push_back(placed({50, 50}, {100, 100}, 0, {40, 60, 80, 255}, card.get()));  // a backdrop picture
    for (int i = 0; i < 6; ++i) {
      const Vec2 at{15.0f + 14.0f * static_cast<float>(i), 30.0f + 7.0f * static_cast<float>(i % 3)};
      // Card 2 turns over: it narrows to nothing and widens again.
      const float sx = i == 2 ? std::fabs(std::cos(static_cast<float>(t) * 0.4f)) : 1.0f;
      list.quads.push_back(placed(at, {12, 16}, 0, {255, 255, 255, 255}, card.get(), sx));
    }
    // Stars fly, turn and fade; one appears late.
    for (int i = 0; i < (t < 3 ? 2 : 3); ++i) {
      const Vec2 at{20.0f + static_cast<float>(t * (5 + i)), 60.0f + static_cast<float>(t * i)};
      list.quads.push_back(placed(at, {10, 10}, static_cast<float>(t * 25 + i * 40),
                                  {255, 220, 0, static_cast<Uint8>(255 - t * 12)}, star.get()));
    }
    // An opaque bar the stars fly under, and a shaded one that fades in.
    list.quads.push_back(placed({55, 62}, {16.3f, 30}, 0, {254, 255, 255, 255}));
    DrawQuad shaded = placed({80, 30}, {30, 20.5f}, 0, {200, 40, 40, static_cast<Uint8>(100 + t * 10)});
    shaded.v[2].color = shaded.v[3].color = {40, 40, 200, 255};
    list.quads.push_back(shaded);
    // A skewed, two-coloured quad that only triangles can draw.
    DrawQuad shear = placed({70, 80}, {20, 10}, 0, {0, 255, 0, 200});
    shear.v[2].position.x += static_cast<float>(t);
    shear.v[3].position.x += static_cast<float>(t);
    shear.v[3].color = {255, 0, 255, 255};
    list.quads.push_back(shear);
    return list;
  }
};

TEST_F(DamageTrackerTest, AStillFrameHasNoDamageAndALostPictureIsRedrawnWhole) {
  DamageTracker damage;
  DrawList list = frame(0);
  EXPECT_EQ(damage.update(list, kMapping, kSide, kSide), (std::vector<PixelRect>{{0, 0, kSide, kSide}}));
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).empty());
  damage.invalidate();
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).size() == 1 && damage.isFull());
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).empty());
  EXPECT_TRUE(damage.update(list, {{1, 200}, 2}, kSide, kSide).size() == 1 && damage.isFull()) << "view moved";
}

TEST_F(DamageTrackerTest, TheDamageCoversEveryChangedQuadAndLittleElse) {
  const DrawQuad a = placed({20, 20}, {10, 10}, 0, {255, 0, 0, 255}, card.get());
  const DrawQuad b = placed({80, 80}, {10, 10}, 0, {0, 0, 255, 255}, star.get());
  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    std::vector<PixelRect> changed;  // bounds the damage must cover
  };
  const PixelRect boundsA = DamageTracker::bounds(a, kMapping), boundsB = DamageTracker::bounds(b, kMapping);
  const DrawQuad moved = placed({24, 20}, {10, 10}, 0, {255, 0, 0, 255}, card.get());
  const std::vector<Case> cases = {
      {"moved", [&](DrawList& l) { l.quads[0] = moved; }, {boundsA, DamageTracker::bounds(moved, kMapping)}},
      {"recoloured", [](DrawList& l) { l.quads[1].v[0].color.a = 10; }, {boundsB}},
      {"removed", [](DrawList& l) { l.quads.erase(l.quads.begin()); }, {boundsA}},
      {"added",
       [&](DrawList& l) { l.quads.insert(l.quads.begin() + 1, moved); },
       {DamageTracker::bounds(moved, kMapping)}},
      {"other texture", [&](DrawList& l) { l.quads[1].texture = card.get(); }, {boundsB}},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.quads = {a, b};
    DamageTracker damage;
    damage.update(list, kMapping, kSide, kSide);
    c.change(list);
    const std::vector<PixelRect>& rects = damage.update(list, kMapping, kSide, kSide);
    ASSERT_FALSE(damage.isFull()) << c.what;
    long area = 0;
    for (const PixelRect& r : rects) area += static_cast<long>(r.w) * r.h;
    long wanted = 0;
    for (const PixelRect& want : c.changed) {
      wanted += static_cast<long>(want.w) * want.h;
      for (int y = want.y; y < want.y + want.h; ++y)
        for (int x = want.x; x < want.x + want.w; ++x) {
          const bool covered =
              std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return r.contains(x, y); });
          ASSERT_TRUE(covered) << c.what << ": pixel " << x << "," << y;
        }
    }
    EXPECT_LE(area, 2 * wanted) << c.what << ": the still quad is not redrawn";
  }
}

// A picture that moved too little to be seen stays where it was drawn until it has moved
// enough: a pixel for a small one, a few pixels at the most moved visible point of one
// that fills the screen and turns slowly.
TEST_F(DamageTrackerTest, APictureThatMovedTooLittleToBeSeenIsHeldWhereItWasDrawn) {
  struct Case {
    const char* what;
    Size size;
    double angle;  // each step
    float dx;      // design units each step
    int drawnEvery;
    float scale = 2;  // pixels a unit, of a picture 100 units square
  };
  const std::vector<Case> cases = {
      {"small, moving 0.25 px a step", {10, 10}, 0, 0.125f, 4},
      {"small, moving 1 px a step", {10, 10}, 0, 0.5f, 1},
      // The picture's corners, the most moved visible points, lie 70.7 units from its
      // centre: 1.5 degrees moves them 1.85 units: held three steps, under kLargeHoldUnits,
      // whatever the screen's density.
      {"backdrop, turning 1.5 degrees a step", {400, 400}, 1.5, 0, 4},
      {"backdrop, turning 1.5 degrees a step, three times as dense", {400, 400}, 1.5, 0, 4, 6},
  };
  for (const Case& c : cases) {
    DamageTracker damage;
    const ViewMapping mapping{{0, 100 * c.scale}, c.scale};
    const int side = static_cast<int>(100 * c.scale);
    std::vector<int> drawn;
    DrawList first;
    for (int step = 0; step <= 12; ++step) {
      DrawList list;
      list.quads = {placed({50 + c.dx * static_cast<float>(step), 50}, c.size, static_cast<float>(c.angle * step),
                           {255, 255, 255, 255}, card.get())};
      if (step == 0) first = list;
      if (!damage.update(list, mapping, side, side).empty()) drawn.push_back(step);
      if (step == 1 && c.drawnEvery > 1) {
        EXPECT_EQ(list.quads[0].v[2].position, first.quads[0].v[2].position) << c.what << ": held where drawn";
      }
    }
    ASSERT_GE(drawn.size(), 2u) << c.what;
    for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i] - drawn[i - 1], c.drawnEvery) << c.what;
  }
}

// A frame narrower than the picture, with bars beside it: a picture that reaches into
// the bars is damage only inside the frame, and a whole redraw is the frame.
TEST_F(DamageTrackerTest, DamageStaysInsideTheFrame) {
  const PixelRect area{50, 0, 100, kSide};
  DamageTracker damage;
  damage.setFrameArea(area);
  DrawList list = cardsAndStar(1, 0, 50, 20);
  EXPECT_EQ(damage.update(list, kMapping, kSide, kSide), std::vector<PixelRect>{area});
  EXPECT_TRUE(damage.isFull());
  // A star from the left bar into the frame, then wider than the frame.
  for (const float side : {40.0f, 90.0f}) {
    list = cardsAndStar(1, 0, 20, side);
    const std::vector<PixelRect>& rects = damage.update(list, kMapping, kSide, kSide);
    ASSERT_FALSE(rects.empty()) << side;
    for (const PixelRect& r : rects) EXPECT_TRUE(area.contains(r)) << side << ": " << r.x << " " << r.w;
  }
  damage.setFrameArea({});
  EXPECT_EQ(damage.update(list, kMapping, kSide, kSide), (std::vector<PixelRect>{{0, 0, kSide, kSide}}))
      << "a new frame area is redrawn whole";
}

// A held picture whose whole place a frame redraws anyway (a pulsing button inside a
// turning backdrop's redraw) is drawn where it is, and held from there.
TEST_F(DamageTrackerTest, AHeldPictureWhosePlaceIsRedrawnAnywayIsDrawnWhereItIs) {
  DamageTracker damage;
  auto frame = [&](float x, float curtainY) {
    DrawList list;
    list.quads = {placed({50, curtainY}, {60, 40}, 0, {0, 90, 255, 255}),
                  placed({x, 50}, {10, 10}, 0, {255, 255, 255, 255}, card.get())};
    return list;
  };
  auto xOf = [](const DrawList& list) { return list.quads[1].v[0].position.x; };
  DrawList list = frame(50, 50);
  damage.update(list, kMapping, kSide, kSide);
  list = frame(50.1f, 50);  // 0.2 px: held
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).empty());
  EXPECT_FLOAT_EQ(xOf(list), 45);
  list = frame(50.2f, 60);  // the curtain under it moves: its place is redrawn
  EXPECT_FALSE(damage.update(list, kMapping, kSide, kSide).empty());
  EXPECT_FLOAT_EQ(xOf(list), 45.2f) << "drawn where it is";
  list = frame(50.3f, 60);  // 0.2 px from there: held there
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).empty());
  EXPECT_FLOAT_EQ(xOf(list), 45.2f);
}

// A picture held behind that stops moving (a card sliding into its place) is drawn where
// it came to rest, once; after that its still frames are no damage.
TEST_F(DamageTrackerTest, AHeldPictureThatComesToRestIsDrawnWhereItRests) {
  DamageTracker damage;
  auto at = [&](float x) {
    DrawList list;
    list.quads = {placed({x, 50}, {10, 10}, 0, {255, 255, 255, 255}, card.get())};
    return list;
  };
  DrawList list = at(50);
  damage.update(list, kMapping, kSide, kSide);
  list = at(50.2f);  // 0.4 px: held
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).empty());
  list = at(50.2f);  // at rest
  EXPECT_FALSE(damage.update(list, kMapping, kSide, kSide).empty());
  EXPECT_FLOAT_EQ(list.quads[0].v[0].position.x, 45.2f) << "drawn where it rests";
  list = at(50.2f);
  EXPECT_TRUE(damage.update(list, kMapping, kSide, kSide).empty());
}

TEST_F(DamageTrackerTest, ALabelRenderedAnewAtTheSameAddressIsDamage) {
  // A new text may be allocated where the old one was; only its serial tells them apart.
  auto first = std::make_unique<Texture>("text:Czas: 1", Size{8, 8});
  DrawList list;
  list.quads = {placed({50, 50}, {8, 8}, 0, {255, 255, 255, 255}, first.get())};
  DamageTracker damage;
  damage.update(list, kMapping, kSide, kSide);
  first.reset();
  auto second = std::make_unique<Texture>("text:Czas: 2", Size{8, 8});
  list.quads[0].texture = second.get();
  EXPECT_FALSE(damage.update(list, kMapping, kSide, kSide).empty());
}

// What an unchanged opaque rectangle drawn later covers is no damage, whatever changed
// beneath it; only what shows around it is.
TEST_F(DamageTrackerTest, WhatAStillOpaqueRectangleDrawnLaterCoversIsNoDamage) {
  const DrawQuad bar = placed({50, 50}, {30.3f, 60}, 0, {254, 255, 255, 255});
  const PixelRect inside{72, 42, 56, 116};  // pixels the bar's every point covers, less one each side
  DrawQuad translucent = bar;
  for (DrawVertex& v : translucent.v) v.color.a = 250;
  DrawQuad turned = placed({50, 50}, {30.3f, 60}, 10, {254, 255, 255, 255});
  struct Case {
    const char* what;
    std::vector<DrawQuad> before, after;  // the list before and after the star moves under the bar
    bool covered;
  };
  const DrawQuad star0 = placed({45, 50}, {40, 40}, 0, {255, 220, 0, 255}, star.get());
  const DrawQuad star1 = placed({55, 52}, {40, 40}, 30, {255, 220, 0, 255}, star.get());
  const DrawQuad other = placed({10, 10}, {4, 4}, 0, {255, 255, 255, 255}, card.get());
  const std::vector<Case> cases = {
      {"a still bar over the star", {star0, bar}, {star1, bar}, true},
      {"and when a quad came below it", {star0, bar}, {other, star1, bar}, true},
      {"a bar drawn before the star", {bar, star0}, {bar, star1}, false},
      {"a translucent bar", {star0, translucent}, {star1, translucent}, false},
      {"a turned bar", {star0, turned}, {star1, turned}, false},
      {"a bar that moved too", {star0, bar}, {star1, placed({50.5f, 50}, {30.3f, 60}, 0, {254, 255, 255, 255})}, false},
  };
  for (const Case& c : cases) {
    DamageTracker damage;
    DrawList list;
    list.quads = c.before;
    damage.update(list, kMapping, kSide, kSide);
    list.quads = c.after;
    const std::vector<PixelRect>& rects = damage.update(list, kMapping, kSide, kSide);
    ASSERT_FALSE(damage.isFull()) << c.what;
    const bool touchesInside =
        std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return r.intersects(inside); });
    EXPECT_EQ(touchesInside, !c.covered) << c.what;
    // The star's corners stick out of the bar at either side: they are damage always.
    for (const auto& [x, y] : {std::pair{55, 85}, std::pair{145, 115}}) {
      const bool damaged =
          std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return r.contains(x, y); });
      EXPECT_TRUE(damaged) << c.what << ": pixel " << x << "," << y;
    }
  }
}

// As SDL's software renderer draws them, or the renderer itself into the window's surface.
TEST_F(DamageTrackerTest, PatchingTheDamageGivesTheSamePixelsAsAFullRedraw) {
  for (const bool itself : {false, true}) {
    Picture kept(itself), fresh(itself);
    DamageTracker damage;
    bool patchedSome = false;
    for (int t = 0; t < 12; ++t) {
      DrawList list = frame(t);
      const Patched p = patchAndRedraw(damage, list, kept, fresh);
      patchedSome = patchedSome || (!p.rects.empty() && !damage.isFull());
      ASSERT_EQ(p.differing, 0) << "frame " << t << (itself ? ", drawn by the renderer itself" : "");
    }
    EXPECT_TRUE(patchedSome);
  }
}

// Scaled pictures side by side (a board's cards) that a small change cuts are redrawn
// whole, each once, and the result is a full redraw's.
TEST_F(DamageTrackerTest, ScaledPicturesSideBySideThatAChangeCutsAreRedrawnOnce) {
  Picture kept, fresh;
  DamageTracker damage;
  for (const float starX : {20.0f, 23.0f, 40.0f}) {
    DrawList list = cardsAndStar(8, 11, starX, 3);
    const Patched p = patchAndRedraw(damage, list, kept, fresh);
    PixelRect cards = DamageTracker::bounds(list.quads[0], kMapping);
    for (int i = 1; i < 8; ++i) cards = cards.united(DamageTracker::bounds(list.quads[i], kMapping));
    long area = 0;
    for (const PixelRect& r : p.rects) area += static_cast<long>(r.w) * r.h;
    if (!damage.isFull()) {
      EXPECT_LE(area, static_cast<long>(cards.w) * cards.h) << "star at " << starX << ": each pixel drawn once";
    }
    EXPECT_EQ(p.differing, 0) << "star at " << starX;
  }
}

// A star pulsing in the gap between two cards cuts both: they are redrawn whole in one
// rectangle with it, each picture once, since SDL scales a clipped copy at nearly the cost
// of a whole one.
TEST_F(DamageTrackerTest, AStarPulsingBetweenCardsRedrawsEachPictureOnce) {
  Picture kept, fresh;
  DamageTracker damage;
  for (const float side : {3.0f, 4.0f, 3.2f}) {
    DrawList list = cardsAndStar(4, 13, 13, side);
    const Patched p = patchAndRedraw(damage, list, kept, fresh);
    if (!damage.isFull()) {
      EXPECT_EQ(p.rects.size(), 1u) << "star of " << side;
      EXPECT_EQ(kept.renderer->counts().copies, 3) << "star of " << side << ": the two cards and the star";
    }
    EXPECT_EQ(p.differing, 0) << "star of " << side;
  }
}

// Fills, blended fills and shaded rectangles at fractional places, and the clear colour:
// the renderer drawing them itself gives the pixels SDL's software renderer gives.
TEST_F(DamageTrackerTest, FillsDrawnByTheRendererItselfAreThoseSdlDraws) {
  DrawList list;
  list.clearColor = {10, 20, 30, 255};
  list.quads.push_back(placed({30.3f, 40.7f}, {25.6f, 17.2f}, 0, {250, 100, 0, 255}));
  list.quads.push_back(placed({40, 45}, {30, 30}, 0, {0, 90, 255, 77}));
  DrawQuad shaded = placed({60.2f, 60.1f}, {50.5f, 60.3f}, 0, {187, 225, 227, 255});
  shaded.v[2].color = shaded.v[3].color = {187, 255, 227, 180};
  list.quads.push_back(shaded);
  list.quads.push_back(placed({95, 5}, {20, 20}, 0, {255, 255, 255, 255}));  // partly off the picture
  Picture sdl, itself(true);
  sdl.renderer->draw(list, kMapping);
  sdl.finish();
  itself.renderer->draw(list, kMapping);
  itself.finish();
  EXPECT_EQ(itself.renderer->counts().fills, 4);
  int worst = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Uint32 a = sdl.at(x, y), b = itself.at(x, y);
      for (const int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
    }
  }
  EXPECT_EQ(worst, 0);
}

// A big turned picture drawn by the renderer itself, reaching past the picture's edge:
// it covers the pixels whose centres it holds, and only those.
TEST_F(DamageTrackerTest, ABigTurnedPictureDrawnItselfCoversWhatItHolds) {
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  const auto picture = std::make_shared<SdlTexture>("red", Size{8, 8}, red);
  Picture out(true);
  DrawList list;
  list.clearColor = {0, 0, 255, 255};
  const Vec2 centre{70, 40};
  const float side = 70, degrees = 30;
  list.quads = {placed(centre, {side, side}, degrees, {255, 255, 255, 255}, picture.get())};
  out.renderer->draw(list, kMapping);
  out.finish();
  ASSERT_EQ(out.renderer->counts().direct, 1);
  const float r = degrees * 3.14159265f / 180.0f;
  int wrong = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The pixel's centre in the picture's own axes, in pixels.
      const float dx = (static_cast<float>(x) + 0.5f) / 2 - centre.x,
                  dy = (200 - (static_cast<float>(y) + 0.5f)) / 2 - centre.y;
      const float along = std::cos(r) * dx - std::sin(r) * dy, up = std::sin(r) * dx + std::cos(r) * dy;
      const float inside = 2 * (side / 2 - std::max(std::fabs(along), std::fabs(up)));
      if (std::fabs(inside) < 1) continue;  // at the edge either may be right
      wrong += (out.at(x, y) == 0xFFFF0000u) != (inside > 0);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Drawing into the window's own pixels, a scaled picture is scaled once and kept: a
// rectangle that cuts it copies just its part, and the result is a full redraw's.
TEST_F(DamageTrackerTest, InTheWindowsOwnPixelsACutScaledPictureIsCopiedInPart) {
  Picture kept(true), fresh(true);
  DamageTracker damage;
  for (const float starX : {20.0f, 23.0f, 40.0f}) {
    DrawList list = cardsAndStar(8, 11, starX, 3);
    const Patched p = patchAndRedraw(damage, list, kept, fresh);
    EXPECT_EQ(p.differing, 0) << "star at " << starX;
    if (damage.isFull()) continue;
    long area = 0;
    for (const PixelRect& r : p.rects) area += static_cast<long>(r.w) * r.h;
    const PixelRect starBounds = DamageTracker::bounds(list.quads.back(), kMapping);
    EXPECT_LE(area, 2L * starBounds.w * starBounds.h) << "star at " << starX << ": only where the star was and is";
  }
}

// A picture of one colour, kept as its alpha and a table of that colour, draws the pixels
// its full-colour form draws: tinted or not, straight over the gradient under it (drawn
// in the same pass) or over other fills.
TEST_F(DamageTrackerTest, APictureOfOneColourKeptAsItsAlphaDrawsAsItsFullColours) {
  SDL_Surface* alpha = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = {250, 240, 200, static_cast<Uint8>(i)};
  SDL_SetPaletteColors(alpha->format->palette, colours, 0, 256);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      static_cast<Uint8*>(alpha->pixels)[y * alpha->pitch + x] = static_cast<Uint8>(x * 4 + y);
  SDL_Surface* full = SDL_ConvertSurfaceFormat(alpha, SDL_PIXELFORMAT_ARGB8888, 0);
  const auto asAlpha = std::make_shared<SdlTexture>("alpha", Size{64, 64}, alpha);
  const auto asColours = std::make_shared<SdlTexture>("colours", Size{64, 64}, full);
  DrawQuad gradient = placed({50, 50}, {100, 100}, 0, {187, 225, 227, 255});
  gradient.v[2].color = gradient.v[3].color = {20, 255, 90, 255};
  // Each way of drawing it gives the pixels of the first.
  for (const Color4B tint : {Color4B{255, 255, 255, 255}, Color4B{200, 180, 255, 160}}) {
    for (const float side : {150.0f, 64.0f}) {  // covering the whole picture, and not
      std::vector<Uint32> first;
      for (const bool between : {false, true}) {
        for (const SdlTexture* texture : {asAlpha.get(), asColours.get()}) {
          SCOPED_TRACE(testing::Message() << "tint alpha " << int{tint.a} << ", side " << side
                                          << (between ? ", a fill between" : "") << ", " << texture->name());
          DrawList list;
          list.clearColor = {0, 0, 0, 255};
          list.quads.push_back(gradient);
          if (between) list.quads.push_back(placed({20, 20}, {30, 30}, 0, {255, 0, 0, 0}));
          list.quads.push_back(placed({52, 47}, {side, side}, 30, tint, texture));
          Picture out(true);
          out.renderer->draw(list, kMapping);
          out.finish();
          ASSERT_EQ(out.renderer->counts().direct, 1);
          std::vector<Uint32> pixels;
          for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) pixels.push_back(out.at(x, y));
          if (first.empty()) {
            first = pixels;
            continue;
          }
          int differing = 0;
          for (std::size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != first[i];
          EXPECT_EQ(differing, 0);
        }
      }
    }
  }
}

TEST_F(DamageTrackerTest, EachQuadTakesTheCheapestCallItsShapeAllows) {
  Picture out;
  DrawList list;
  list.quads = {placed({50, 50}, {20, 20}, 0, {255, 0, 0, 255}),                        // upright solid: a fill
                placed({50, 50}, {20, 20}, 30, {255, 0, 0, 255}),                       // turned solid: triangles
                placed({30, 30}, {4, 4}, 0, {255, 255, 255, 255}, card.get()),          // pixel for pixel: a copy
                placed({30, 30}, {8, 8}, 70, {255, 128, 0, 90}, card.get(), -1, 2)};    // turned, tinted, mirrored
  list.quads.push_back(placed({30, 30}, {8, 8}, 0, {255, 255, 255, 255}, card.get()));  // scaled: a copy
  DrawQuad skewed = placed({70, 70}, {8, 8}, 0, {255, 255, 255, 255}, card.get());
  skewed.v[2].position.x += 3;
  skewed.v[3].position.x += 3;
  list.quads.push_back(skewed);
  out.renderer->draw(list, kMapping);
  EXPECT_EQ(out.renderer->counts().fills, 1);
  EXPECT_EQ(out.renderer->counts().copies, 3);
  EXPECT_EQ(out.renderer->counts().triangles, 2);
}

}  // namespace
}  // namespace zuka
