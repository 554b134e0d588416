#pragma once
// Packs frame pictures into one sprite-sheet texture with a rectangle packer
// and describes where each frame lies.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "PlistSheet.h"

namespace zuka::assets {

struct PackedSheet {
  std::unique_ptr<Canvas> texture;
  SheetDescription description;
};

// Frames keep their given order in the description. Throws when they do not
// fit the largest texture tried (2048 x 2048).
PackedSheet packSheet(const std::string& textureName, const std::vector<std::pair<std::string, const Canvas*>>& frames);

}  // namespace zuka::assets
