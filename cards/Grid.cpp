/*
 * Holds the fixed table of boards, answers lookups in it, and turns a cell into a position.
 */
#include "cards/Grid.h"

#include <algorithm>

namespace zuka {

// In each row, rows * columns less the empty cells must equal 2 * pairs, such as 7 * 5 - 3 = 32
// for 16 pairs, so that cards and cells match up.
const std::vector<Grid>& grids() {
  // The 8-pair board leaves the right half of rows 1 and 3 empty; the others are
  // symmetric.
  static const std::vector<Grid> kGrids = {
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
  return kGrids;
}

const Grid* gridForPairs(int pairs) {
  for (const Grid& g : grids())
    if (g.pairs == pairs) return &g;
  return nullptr;
}

bool isEmptyCell(int pairs, int cell) {
  const Grid* g = gridForPairs(pairs);
  return g && std::find(g->emptyCells.begin(), g->emptyCells.end(), cell) != g->emptyCells.end();
}

Vec2 cardCentre(int row, int column, int rows, int columns, Size card) {
  const float c = static_cast<float>(columns);
  const float r = static_cast<float>(rows);
  const float w = card.width;
  const float h = card.height;
  // With 2 columns and w = 100, column 0 lies at 320 - 50 - 5 = 265 and column 1 at 370; y falls
  // as row grows.
  return {320 - (c / 2 - 0.5f) * w + 1.05f * static_cast<float>(column) * w - 0.025f * c * w,
          618 + (r / 2 - 0.5f) * h - 1.05f * static_cast<float>(row) * h + 0.025f * r * h};
}

}  // namespace zuka
