#pragma once
// The memory cards: the object pictures of the five themes, the four card
// backs and the themes' face backgrounds, and the contact sheet that shows
// every card with its name for a person to check the art.

#include <string>

#include "Canvas.h"

namespace zuka::assets {

// Theme indices as the game numbers them (0 nature ... 4 flags), each drawn by its row
// of themes(): its pictures' recipes and its colour.
void drawCardPicture(Canvas& canvas, int theme, int cardNumber);
// 1..4; throws std::logic_error for a back without a pattern.
void drawCardBack(Canvas& canvas, int backNumber);
void drawFaceBackground(Canvas& canvas, int theme);

// One PNG, every card of every theme on its face background with both its
// names under it. Written outside the shipped folder.
void writeContactSheet(const std::string& path);

}  // namespace zuka::assets
