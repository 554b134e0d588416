#pragma once
// The board's grid for each supported number of pairs: its shape, its empty cells and
// the card scale, and where a card of a cell lies. Rows run top to bottom, columns left
// to right; cell = row * columns + column.

#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

struct Grid {
  int pairs;
  int rows;
  int columns;
  float cardScale;
  std::vector<int> emptyCells;
};

// The grids of the nine supported boards (2 to 18 pairs in steps of 2), smallest first.
const std::vector<Grid>& grids();
// The grid for `pairs`, or null for an unsupported number.
const Grid* gridForPairs(int pairs);
// True when `cell` stays empty on a board of `pairs`.
bool isEmptyCell(int pairs, int cell);

// The centre of the card in (`row`, `column`) of a `rows` x `columns` grid of cards of
// `card` size (scaled), in the game layer's space. Centres are 1.05 cards apart and the
// grid is centred on (320 - 0.025 w, 618 + 0.025 h).
Vec2 cardCentre(int row, int column, int rows, int columns, Size card);

}  // namespace zuka
