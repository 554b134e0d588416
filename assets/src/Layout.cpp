/*
 * Holds the table of grids and turns a grid and a card size into card rectangles, row by row from
 * the top, with y growing upwards.
 */
#include "Layout.h"

namespace zuka::assets {

const std::vector<BoardGrid>& boardGrids() {
  static const std::vector<BoardGrid> grids = {
      {2, 2, 2, 1.386f},  {4, 4, 2, 1.008f},   {6, 4, 3, 0.882f},   {8, 5, 4, 0.756f},   {10, 6, 4, 0.693f},
      {12, 6, 4, 0.693f}, {14, 6, 5, 0.6048f}, {16, 7, 5, 0.5796f}, {18, 8, 5, 0.5544f},
  };
  return grids;
}

std::vector<Rect> boardCells(const BoardGrid& grid, float cardWidth, float cardHeight) {
  const float w = grid.cardScale * cardWidth;
  const float h = grid.cardScale * cardHeight;
  const float c = static_cast<float>(grid.cols);
  const float r = static_cast<float>(grid.rows);
  std::vector<Rect> cells;
  for (int row = 0; row < grid.rows; ++row)
    for (int col = 0; col < grid.cols; ++col) {
      // Centres are 1.05 card widths apart. For two columns and w = 207.9 they fall at 205.655 and
      // 423.95, so the row's middle lies 0.025 w left of 320.
      const float x = 320.f - (c / 2.f - 0.5f) * w + 1.05f * static_cast<float>(col) * w - 0.025f * c * w;
      // Likewise the column's middle lies 0.025 h above 618.
      const float y = 618.f + (r / 2.f - 0.5f) * h - 1.05f * static_cast<float>(row) * h + 0.025f * r * h;
      cells.push_back({x - w / 2.f, y - h / 2.f, x + w / 2.f, y + h / 2.f});
    }
  return cells;
}

}  // namespace zuka::assets
