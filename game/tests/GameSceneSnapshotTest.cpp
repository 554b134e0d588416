// A dealt board drawn offscreen with the built pictures: a card back shows at every
// dealt card's place and nothing but the backdrop where the grid leaves a cell empty;
// on a dense phone the pictures are as sharp as the frame can show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "cards/Grid.h"
#include "game/GameScene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

// The back pictures are of strong colours; the backdrop is a pale, greyish blue-green.
bool looksLikeABack(Color4B c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90; }

// The bed's screen drawn offscreen at its frame's size, as a window would show it.
std::unique_ptr<OffscreenRenderer> snapshot(testing::ScreenBed& bed) {
  DrawList list;
  bed.h.director.buildDrawList(list);
  const Size frame = bed.h.director.frameSize();
  auto camera = std::make_unique<OffscreenRenderer>(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                                    bed.h.diagnostics);
  if (camera->isReady()) camera->render(list, bed.h.director);
  return camera;
}

TEST(GameSceneSnapshotTest, BacksStandOnDealtCellsOnly) {
  for (int pairs : {8, 14, 18}) {
    SCOPED_TRACE(pairs);
    testing::ScreenBed bed;
    if (!bed.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    bed.values.currentPairsNumber = pairs;
    bed.values.currentThemeNumber = 3;
    auto* game = bed.open<GameScene>();
    const auto shot = snapshot(bed);
    ASSERT_TRUE(shot->isReady());
    const OffscreenRenderer& camera = *shot;

    const Board& board = game->board();
    const float w = board.cardScale * board.cardsTab[0].cardBack->contentSize().width;
    const float h = board.cardScale * board.cardsTab[0].cardBack->contentSize().height;
    auto pixelAt = [&](Vec2 world) {
      const Vec2 px = bed.h.director.worldToFrame(world);
      return camera.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    };
    for (const cardTab_struct& c : board.cardsTab) {
      // A little inside the back's corner: the pattern, not the middle's question mark.
      const Vec2 centre = game->gameLayer()->convertToWorldSpace(c.cardBack->position());
      EXPECT_TRUE(looksLikeABack(pixelAt({centre.x - 0.3f * w, centre.y + 0.3f * h}))) << c.imageName;
    }
    // Empty cells: the grid formula's centre of each, where no card was dealt.
    const int rows = board.rowsNumber, cols = board.colsNumber;
    int empty = 0;
    for (int r = 0; r < rows; ++r)
      for (int col = 0; col < cols; ++col) {
        if (!isEmptyCell(pairs, r * cols + col)) continue;
        ++empty;
        const Vec2 c = game->gameLayer()->convertToWorldSpace(cardCentre(r, col, rows, cols, {w, h}));
        EXPECT_FALSE(looksLikeABack(pixelAt({c.x - 0.3f * w, c.y + 0.3f * h}))) << "cell " << r << "," << col;
      }
    EXPECT_GT(empty, 0);
  }
}

// A 390 x 844 phone at 3 pixels a point: the frame shows 1.83 pixels a design unit, so
// the 2x pictures are used, scaled down a little rather than the 1x ones scaled up. Along
// a row through the left edge of a big card, its dark outline (3 units wide) is as wide as
// the scales predict, within a pixel, and the step from the backdrop to it is sharp: at
// most two pixels between the two colours (the 1x pictures, scaled up 2.5 times, take 3).
TEST(GameSceneSnapshotTest, CardEdgesAreSharpOnADensePhone) {
  testing::ScreenBed bed({1170, 2532});
  if (!bed.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
  EXPECT_EQ(bed.values.pictureScale, 2);
  bed.values.currentPairsNumber = 2;
  auto* game = bed.open<GameScene>();
  const auto shot = snapshot(bed);
  ASSERT_TRUE(shot->isReady());
  const OffscreenRenderer& camera = *shot;

  const Board& board = game->board();
  const Sprite* back = board.cardsTab[0].cardBack;
  const Vec2 centre = game->gameLayer()->convertToWorldSpace(back->position());
  const float half = 0.5f * board.cardScale * back->contentSize().width;
  const float pixelsPerUnit = bed.h.director.frameScale();
  // Below the question mark's circle, left of the pattern: backdrop, outline, card.
  const Vec2 from = bed.h.director.worldToFrame({centre.x - half - 6, centre.y - 40});
  const Vec2 to = bed.h.director.worldToFrame({centre.x - half + 3.5f * board.cardScale, centre.y - 40});
  std::vector<int> row;
  for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
    const Color4B c = camera.pixel(x, static_cast<int>(from.y));
    row.push_back(std::min({c.r, c.g, c.b}));
  }
  ASSERT_GT(row.size(), 10u);
  const int backdrop = row.front();
  const int outline = *std::min_element(row.begin(), row.end());
  ASSERT_GT(backdrop - outline, 100) << "the row starts on the backdrop and crosses the outline";
  const double step = backdrop - outline;
  int between = 0, core = 0;
  for (int v : row) {
    if (v > outline + 0.15 * step && v < outline + 0.85 * step && core == 0) ++between;
    if (v <= outline + 0.15 * step) ++core;
  }
  EXPECT_NEAR(core, 3 * board.cardScale * pixelsPerUnit, 1.0);
  EXPECT_LE(between, 2);
}

// The backdrop fills the screen on a tall phone (the picture alone would leave 37 units
// bare at the top and the bottom) and on a tablet, and is still one picture on the
// design's own frame.
TEST(GameSceneSnapshotTest, TheBackdropCoversEveryPixelOfTallAndWideScreens) {
  for (const Size frame : {Size{1080, 2340}, Size{1536, 2048}, Size{640, 1136}}) {
    SCOPED_TRACE(::testing::Message() << frame.width << "x" << frame.height);
    testing::ScreenBed bed(frame);
    if (!bed.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    bed.open<GameScene>();
    EXPECT_EQ(testing::pixelsLeftBareBy(bed.h.director, "tlo_menu_b_krecone.png"), 0);
  }
}

}  // namespace
}  // namespace zuka
