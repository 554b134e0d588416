/*
 * Decodes each text to code points and looks every one up in the font's character map through
 * FreeType, collecting those that have no glyph. The face is opened once for the whole set of
 * texts and released before the list is returned.
 */
#include "FontCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace zuka::assets {

std::vector<char32_t> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of continuation bytes, each adding six bits: C5 82 has one,
    // so 5 << 6 | 2 gives U+0142.
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // i + extra is the sequence's last byte, so a text cut off mid-character throws before the
    // loop below reads past its end.
    if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0)
      throw std::runtime_error("broken UTF-8 in \"" + text + "\"");
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<char32_t> missingGlyphs(const std::string& fontPath, const std::vector<std::string>& texts) {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(lib, fontPath.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(lib);
    throw std::runtime_error("cannot open the font " + fontPath);
  }
  std::vector<char32_t> missing;
  // FreeType returns glyph index 0 for an unmapped character.
  for (const std::string& text : texts)
    for (char32_t cp : decodeUtf8(text))
      if (FT_Get_Char_Index(face, cp) == 0 && std::find(missing.begin(), missing.end(), cp) == missing.end())
        missing.push_back(cp);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return missing;
}

}  // namespace zuka::assets
