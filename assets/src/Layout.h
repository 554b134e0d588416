#pragma once
// The board layout the card size has to satisfy: for each number of pairs the
// grid and card scale of the game, and the rectangles its cards occupy when
// cards have a given picture size. Used to check the chosen card size.

#include <vector>

namespace zuka::assets {

struct BoardGrid {
  int pairs;
  int rows;
  int cols;
  float cardScale;
};

struct Rect {
  float left;
  float bottom;
  float right;
  float top;
};

const std::vector<BoardGrid>& boardGrids();

// Rectangles of every grid cell (empty cells included, which only makes the
// check stricter) in the 640 x 1136 design.
std::vector<Rect> boardCells(const BoardGrid& grid, float cardWidth, float cardHeight);

}  // namespace zuka::assets
