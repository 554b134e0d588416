#pragma once
// Sprite sheets in the XML property-list form: a "frames" dictionary (each frame's
// rectangle, offset, rotated flag and untrimmed size) and a "metadata" dictionary that
// names the sheet's picture. The cache looks frames up by name.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Services.h"
#include "platform/core/Texture.h"

namespace zuka {

struct SheetFrame {
  std::string name;
  Rect rect;
  Vec2 offset;
  bool rotated = false;
  Size sourceSize;
};

struct SheetData {
  std::string textureFile;
  std::vector<SheetFrame> frames;
};

// Parses a sheet. Returns nothing, with the reason in `error`, for a document that is
// not a sheet; frames whose fields are unusable are left out, each with a note.
std::optional<SheetData> parseSpriteSheet(std::string_view xml, std::string& error,
                                          std::vector<std::string>* notes = nullptr);

class SpriteFrameCache {
 public:
  SpriteFrameCache(Assets& assets, Diagnostics& diagnostics) : assets_(assets), diagnostics_(diagnostics) {}

  // Loads a sheet and its picture; a missing or malformed sheet warns and adds nothing.
  bool addSheet(const std::string& file);
  bool hasFrame(const std::string& name) const { return frames_.count(name) != 0; }
  // The named frame; an unknown name warns once and falls back to a picture file of the
  // same name (a placeholder if there is none).
  SpriteFrame frame(const std::string& name);
  const std::vector<std::string>& sheets() const { return sheets_; }

 private:
  Assets& assets_;
  Diagnostics& diagnostics_;
  std::map<std::string, SpriteFrame> frames_;
  std::vector<std::string> sheets_;
  std::set<std::string> warned_;
};

}  // namespace zuka
