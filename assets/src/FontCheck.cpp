#include "FontCheck.h"

#include <filesystem>
#include <stdexcept>

#include "Catalog.h"
#include "FontCoverage.h"
#include "Sources.h"

namespace zuka::assets {

void installFont(const std::string& outDir) {
  const std::vector<char32_t> missing = missingGlyphs(sources::textFontBold, allShownTexts());
  if (!missing.empty()) {
    std::string list;
    for (char32_t cp : missing) list += " U+" + std::to_string(static_cast<unsigned>(cp));
    throw std::runtime_error(std::string("the typeface ") + sources::textFontBold + " lacks" + list);
  }
  // FreeType reads the face by its content, so the OpenType file works under
  // the .ttf name the game uses.
  std::filesystem::copy_file(sources::textFontBold, std::filesystem::path(outDir) / fontName(),
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace zuka::assets
