#pragma once
// Which characters of a set of texts a font file has no glyph for.

#include <string>
#include <vector>

namespace zuka::assets {

std::vector<char32_t> decodeUtf8(const std::string& text);

// Characters (each once, in first-seen order) of `texts` without a glyph in
// the font; spaces count too. Throws std::runtime_error when the font cannot
// be opened.
std::vector<char32_t> missingGlyphs(const std::string& fontPath, const std::vector<std::string>& texts);

}  // namespace zuka::assets
