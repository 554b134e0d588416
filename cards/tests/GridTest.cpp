// The grid of every supported board and where its cards lie.
#include <gtest/gtest.h>

#include "cards/Grid.h"

namespace zuka {
namespace {

// Checks the table of board sizes against written-out shapes, scales and empty cells, then the
// geometry that turns a row and column into a card's centre. The two halves are independent: the
// centres are computed from the shape and card size passed in, not looked up by pairs.
TEST(GridTest, EverySizeHasItsShapeScaleAndEmptyCells) {
  struct Case {
    int pairs, rows, columns;
    float scale;
    std::vector<int> empty;
  };
  const Case cases[] = {
      {2, 2, 2, 1.386f, {}},
      {4, 4, 2, 1.008f, {}},
      {6, 4, 3, 0.882f, {}},
      {8, 5, 4, 0.756f, {6, 7, 14, 15}},
      {10, 6, 4, 0.693f, {8, 11, 12, 15}},
      {12, 6, 4, 0.693f, {}},
      {14, 6, 5, 0.6048f, {12, 27}},
      {16, 7, 5, 0.5796f, {16, 17, 18}},
      {18, 8, 5, 0.5544f, {12, 17, 22, 27}},
  };
  for (const Case& c : cases) {
    const Grid* g = gridForPairs(c.pairs);
    ASSERT_NE(g, nullptr) << c.pairs;
    EXPECT_EQ(g->rows, c.rows) << c.pairs;
    EXPECT_EQ(g->columns, c.columns) << c.pairs;
    EXPECT_EQ(g->cardScale, c.scale) << c.pairs;
    std::vector<int> empty;
    // Scanning two cells past the grid also catches an empty cell listed outside the board.
    for (int cell = 0; cell < c.rows * c.columns + 2; ++cell)
      if (isEmptyCell(c.pairs, cell)) empty.push_back(cell);
    EXPECT_EQ(empty, c.empty) << c.pairs;
    // The cells left must hold the deck exactly: for 8 pairs, 5 * 4 - 4 = 16 cards.
    EXPECT_EQ(c.rows * c.columns - static_cast<int>(empty.size()), 2 * c.pairs) << c.pairs;
  }
  // One grid per case above, so a size added without its case fails here.
  EXPECT_EQ(grids().size(), 9u);
  for (int unsupported : {0, 1, 3, 17, 20}) {
    EXPECT_EQ(gridForPairs(unsupported), nullptr) << unsupported;
    // Cell 6 is empty on the 8-pair board, so this shows the answer depends on the size.
    EXPECT_FALSE(isEmptyCell(unsupported, 6)) << unsupported;
  }
}

TEST(GridTest, CardCentres) {
  struct Case {
    int row, column, rows, columns;
    Size card;
    Vec2 centre;
  };
  // Cards of a 100 x 140 back at the scale of their board.
  const Size two{138.6f, 194.04f}, eight{75.6f, 105.84f}, eighteen{55.44f, 77.616f};
  // Neighbouring centres lie 1.05 cards apart, and y falls as the row grows: for the 2 x 2 board
  // 138.6 * 1.05 = 145.53 across and 194.04 * 1.05 = 203.742 down.
  const Case cases[] = {
      {0, 0, 2, 2, two, {243.77f, 724.722f}},
      {0, 1, 2, 2, two, {389.3f, 724.722f}},
      {1, 1, 2, 2, two, {389.3f, 520.98f}},
      {2, 0, 5, 4, eight, {199.04f, 620.646f}},
      {4, 3, 5, 4, eight, {437.18f, 398.382f}},
      // The middle of an odd grid lies 0.025 card off the layout's centre.
      {2, 2, 5, 5, eight, {318.11f, 620.646f}},
      {0, 2, 8, 5, eighteen, {318.614f, 905.1792f}},
  };
  for (const Case& c : cases) {
    const Vec2 p = cardCentre(c.row, c.column, c.rows, c.columns, c.card);
    EXPECT_NEAR(p.x, c.centre.x, 1e-3) << c.row << "," << c.column << " of " << c.rows << "x" << c.columns;
    EXPECT_NEAR(p.y, c.centre.y, 1e-3) << c.row << "," << c.column << " of " << c.rows << "x" << c.columns;
  }
}

}  // namespace
}  // namespace zuka
