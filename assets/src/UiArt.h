#pragma once
// Every picture other than the cards and the sprite-sheet frames: buttons,
// strips' labels, frames, the menu background and title, the gift star, the
// popups, the hold gate and the settings screen's pieces.

#include <memory>
#include <string>

#include "Canvas.h"

namespace zuka::assets {

// Throws std::logic_error for a name that is not one of interfacePictureNames().
std::unique_ptr<Canvas> makeInterfacePicture(const std::string& name);
std::unique_ptr<Canvas> makePairsLabel(int pairs);

// Shared by the menu's title star and the loading screen's logo star.
void drawHappyStar(cairo_t* cr, double cx, double cy, double radius);

}  // namespace zuka::assets
