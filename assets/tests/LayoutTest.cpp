// The sizes the pictures are drawn at fit the game's layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Layout.h"
#include "Sizes.h"

namespace zuka::assets {
namespace {

TEST(Layout, EveryBoardFitsTheScreenWithoutOverlap) {
  for (const BoardGrid& grid : boardGrids()) {
    SCOPED_TRACE(std::to_string(grid.pairs) + " pairs");
    const std::vector<Rect> cells = boardCells(grid, sizes::card.w, sizes::card.h);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(grid.rows * grid.cols));
    for (const Rect& r : cells) {
      EXPECT_GE(r.left, 0.f);
      EXPECT_LE(r.right, 640.f);
      EXPECT_GE(r.bottom, 60.f);
      EXPECT_LE(r.top, 1075.f);
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
      for (std::size_t j = i + 1; j < cells.size(); ++j) {
        const Rect &a = cells[i], &b = cells[j];
        EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom);
      }
  }
}

TEST(Layout, BoardCheckNoticesACardTooBig) {
  const BoardGrid largest = boardGrids().back();  // 18 pairs, 8 rows
  float top = 0;
  for (const Rect& r : boardCells(largest, 150, 260)) top = std::max(top, r.top);
  EXPECT_GT(top, 1075.f);
}

TEST(Layout, TitleCardsFitTheScreenAtTheHoldersSpacing) {
  const float w = sizes::titleHolder.w, half = sizes::titleCard.w / 2.f;
  const float centres[] = {320 - 50 * w, 320 - 15 * w, 320 + 20 * w, 320 + 55 * w};
  EXPECT_GE(centres[0] - half, 0.f);
  EXPECT_LE(centres[3] + half, 640.f);
  for (int i = 0; i < 3; ++i) EXPECT_GE(centres[i + 1] - centres[i], sizes::titleCard.w + 10.f);
}

TEST(Layout, StripButtonsStackInsideTheirStrip) {
  // centred at 0.6 w in a strip 138 wide; nine pairs buttons 1.1 h apart
  EXPECT_NEAR(0.6f * sizes::pairsButton.w, 69.f, 1.f);
  EXPECT_NEAR(0.6f * sizes::themeButton.w, 69.f, 1.f);
  EXPECT_LE(8 * 1.1f * sizes::pairsButton.h + sizes::pairsButton.h, 1136.f);
  EXPECT_GT(sizes::pairsFrame.w, sizes::pairsButton.w);
  EXPECT_GT(sizes::pairsFrame.h, sizes::pairsButton.h);
  EXPECT_GT(sizes::themeFrame.w, sizes::themeButton.w);
  EXPECT_GT(sizes::themeFrame.h, sizes::themeButton.h);
}

TEST(Layout, PiecesPlacedAtFixedPointsSitWhereTheyBelong) {
  // the rate-us panel's children are placed around its centre (291.5, 158)
  EXPECT_EQ(sizes::popupPanel.w, 583);
  EXPECT_EQ(sizes::popupPanel.h, 316);
  // a timer fill goes to (11.5, 12) of its rim: the rim's centre
  EXPECT_FLOAT_EQ(sizes::timerRim.w / 2.f, 11.5f);
  EXPECT_FLOAT_EQ(sizes::timerRim.h / 2.f, 12.f);
  // five rims from x 26, 28 apart, inside the hold picture
  EXPECT_LE(26 + 4 * 28 + sizes::timerRim.w / 2.f, static_cast<float>(sizes::holdPicture.w));
  // language buttons: dimming copies at their centres, check marks inside
  EXPECT_FLOAT_EQ(sizes::langEnglish.w / 2.f, 82.f);
  EXPECT_FLOAT_EQ(sizes::langPolish.w / 2.f, 73.5f);
  EXPECT_FLOAT_EQ(sizes::langEnglish.h / 2.f, 52.5f);
  EXPECT_LT(139.f, static_cast<float>(sizes::langEnglish.w));
  // the speech toggle's cross at its centre (94, 37.5)
  EXPECT_FLOAT_EQ(sizes::speechToggle.w / 2.f, 94.f);
  EXPECT_FLOAT_EQ(sizes::speechToggle.h / 2.f, 37.5f);
  // the turning background covers the design at every angle
  EXPECT_GE(sizes::menuBackground.w / 2.f, std::hypot(320.f + 2, 568.f));
}

}  // namespace
}  // namespace zuka::assets
