// A dealt board drawn offscreen with the built pictures: a card back shows at every
// dealt card's place and nothing but the backdrop where the grid leaves a cell empty.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/Grid.h"
#include "game/GameScene.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "testbed/ScreenBed.h"

namespace zuka {
namespace {

// The back pictures are of strong colours; the backdrop is a pale, greyish blue-green.
bool looksLikeABack(Color4B c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90; }

TEST(GameSceneSnapshotTest, BacksStandOnDealtCellsOnly) {
  for (int pairs : {8, 14, 18}) {
    SCOPED_TRACE(pairs);
    testing::ScreenBed bed;
    if (!bed.useRealAssets()) GTEST_SKIP() << "no built assets in ZUKA_ASSET_DIR";
    bed.values.currentPairsNumber = pairs;
    bed.values.currentThemeNumber = 3;
    auto* game = bed.open<GameScene>();
    DrawList list;
    bed.h.director.buildDrawList(list);
    OffscreenRenderer camera(640, 1136, bed.h.diagnostics);
    ASSERT_TRUE(camera.isReady());
    camera.render(list, bed.h.director);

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

}  // namespace
}  // namespace zuka
