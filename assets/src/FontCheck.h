#pragma once
// The game's font: the packaged child-friendly typeface, copied under the
// name the game asks for after checking that it can show every text.

#include <string>

namespace zuka::assets {

// Throws std::runtime_error naming the characters the typeface lacks.
void installFont(const std::string& outDir);

}  // namespace zuka::assets
