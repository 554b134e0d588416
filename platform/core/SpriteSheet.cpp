/*
 * Reads property-list sprite sheets and keeps their frames by name. addSheet() reads the file, has
 * parseSpriteSheet() turn it into plain data, then loads the picture and checks each frame against
 * its size before storing it. Problems with the whole document reject the sheet, while a bad frame
 * costs only itself. frame() serves lookups from the stored map and falls back to a picture file
 * of that name.
 */
#include "platform/core/SpriteSheet.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

namespace zuka {

namespace {

// The value element that follows <key>name</key> in a plist dictionary.
pugi::xml_node dictValue(pugi::xml_node dict, std::string_view name) {
  // Keys and values are siblings in a plist, so the value is whatever follows the key. The first
  // match wins; a null `dict` or an absent key yields a null node, which callers can test or read
  // as empty text.
  for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
    if (name == k.text().get()) return k.next_sibling();
  return {};
}

// Pulls the numbers out of "{{x,y},{w,h}}" or "{x,y}".
bool numbers(const char* text, float* out, int count) {
  // Punctuation is skipped rather than checked: "{{2,4},{60,40}}" with count 4 gives 2, 4, 60, 40.
  // Too few numbers, a sign without digits or a value overflowing to infinity fails, and `out` may
  // by then be partly filled.
  const char* p = text;
  for (int i = 0; i < count; ++i) {
    while (*p && *p != '-' && *p != '+' && *p != '.' && (*p < '0' || *p > '9')) ++p;
    if (!*p) return false;
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    if (end == p || !std::isfinite(v)) return false;
    out[i] = v;
    p = end;
  }
  return true;
}

bool parseFrame(pugi::xml_node dict, SheetFrame& f, std::string& why) {
  // Both key sets written by sheet packers are accepted.
  pugi::xml_node rect = dictValue(dict, "frame");
  if (!rect) rect = dictValue(dict, "textureRect");
  pugi::xml_node offset = dictValue(dict, "offset");
  if (!offset) offset = dictValue(dict, "spriteOffset");
  pugi::xml_node rotated = dictValue(dict, "rotated");
  if (!rotated) rotated = dictValue(dict, "textureRotated");
  pugi::xml_node source = dictValue(dict, "sourceSize");
  if (!source) source = dictValue(dict, "spriteSourceSize");

  float r[4];
  if (!rect || !numbers(rect.text().get(), r, 4)) {
    why = "no usable frame rectangle";
    return false;
  }
  if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) {
    why = "a frame rectangle with a negative or empty side";
    return false;
  }
  f.rect = Rect{r[0], r[1], r[2], r[3]};
  // An absent offset means centred, but one that is present and unreadable rejects the frame.
  float o[2] = {0, 0};
  if (offset && !numbers(offset.text().get(), o, 2)) {
    why = "an unreadable offset";
    return false;
  }
  f.offset = {o[0], o[1]};
  // Plist booleans are empty elements, <true/> or <false/>, so the element's name is the value.
  f.rotated = rotated && std::string_view(rotated.name()) == "true";
  // Without a source size the frame counts as untrimmed and keeps its rectangle's size.
  float s[2] = {r[2], r[3]};
  if (source && (!numbers(source.text().get(), s, 2) || s[0] <= 0 || s[1] <= 0)) {
    why = "an unreadable source size";
    return false;
  }
  f.sourceSize = {s[0], s[1]};
  return true;
}

}  // namespace

std::optional<SheetData> parseSpriteSheet(std::string_view xml, std::string& error, std::vector<std::string>* notes) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string("not XML: ") + parsed.description();
    return std::nullopt;
  }
  const pugi::xml_node root = doc.child("plist").child("dict");
  if (!root) {
    error = "no <plist><dict> at the top";
    return std::nullopt;
  }
  const pugi::xml_node frames = dictValue(root, "frames");
  if (!frames || std::string_view(frames.name()) != "dict") {
    error = "no \"frames\" dictionary";
    return std::nullopt;
  }
  SheetData sheet;
  const pugi::xml_node meta = dictValue(root, "metadata");
  pugi::xml_node file = dictValue(meta, "textureFileName");
  if (!file) file = dictValue(meta, "realTextureFileName");
  // A missing metadata dictionary needs no test of its own: null nodes pass through both lookups
  // and end here as an empty string.
  sheet.textureFile = file.text().get();
  if (sheet.textureFile.empty()) {
    error = "the metadata names no picture (textureFileName)";
    return std::nullopt;
  }
  for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
    SheetFrame f;
    f.name = k.text().get();
    const pugi::xml_node value = k.next_sibling();
    std::string why;
    if (f.name.empty() || std::string_view(value.name()) != "dict") {
      why = "not a frame dictionary";
    } else if (parseFrame(value, f, why)) {
      sheet.frames.push_back(std::move(f));
      continue;
    }
    // Skipped frames do not fail the sheet, so a result may hold fewer frames than the document,
    // or none.
    if (notes) notes->push_back("frame \"" + f.name + "\" skipped: " + why);
  }
  return sheet;
}

bool SpriteFrameCache::addSheet(const std::string& file) {
  const std::optional<std::string> text = assets_.readFile(file);
  if (!text) {
    diagnostics_.warn("sprite sheet " + file + " is missing");
    return false;
  }
  std::string error;
  std::vector<std::string> notes;
  std::optional<SheetData> sheet = parseSpriteSheet(*text, error, &notes);
  if (!sheet) {
    diagnostics_.warn("sprite sheet " + file + " skipped: " + error);
    return false;
  }
  for (const std::string& n : notes) diagnostics_.warn("sprite sheet " + file + ": " + n);
  TexturePtr texture = assets_.texture(sheet->textureFile);
  const Size ts = texture->size();
  for (SheetFrame& f : sheet->frames) {
    // `rect` holds the upright size, so a rotated frame swaps its sides in the texture. A 60 x 40
    // frame at (10, 20) reaches (50, 80) when rotated and fits a 64 x 80 picture; unrotated it
    // would reach x = 70 and be dropped.
    const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
    const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
    // Frames are not measured against a placeholder, so their names stay known when the picture is
    // missing.
    if (!texture->isPlaceholder() && (f.rect.origin.x + w > ts.width || f.rect.origin.y + h > ts.height)) {
      diagnostics_.warn("sprite sheet " + file + ": frame \"" + f.name + "\" lies outside " + sheet->textureFile);
      continue;
    }
    // A name already present is overwritten, so the sheet added last wins. Each frame shares
    // ownership of the texture.
    frames_[f.name] = SpriteFrame{texture, f.rect, f.rotated, f.offset, f.sourceSize};
  }
  sheets_.push_back(file);
  return true;
}

SpriteFrame SpriteFrameCache::frame(const std::string& name) {
  if (auto it = frames_.find(name); it != frames_.end()) return it->second;
  // insert() reports true only the first time, which limits the warning to once a name. The
  // fallback is not stored in `frames_`, so a sheet added later can still supply the name.
  if (warned_.insert(name).second) diagnostics_.warn("sprite frame " + name + " is in no loaded sheet");
  return SpriteFrame::wholeTexture(assets_.texture(name));
}

}  // namespace zuka
