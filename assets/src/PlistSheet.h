#pragma once
// The XML property list that describes a sprite sheet: the texture's file
// name and size and, for each frame, its rectangle in the texture. Frames are
// never rotated or trimmed, so offset is {0,0} and sourceSize the frame size.

#include <string>
#include <vector>

namespace zuka::assets {

struct SheetFrame {
  std::string name;
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct SheetDescription {
  std::string texture;
  int width = 0;
  int height = 0;
  std::vector<SheetFrame> frames;
};

std::string writePlist(const SheetDescription& sheet);
// Reads what writePlist writes; throws std::runtime_error on anything else.
SheetDescription parsePlist(const std::string& xml);

}  // namespace zuka::assets
