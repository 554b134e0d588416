#pragma once
// The game's sound effects, studio jingle and menu music, synthesised from
// fixed note lists and a seeded noise source so every run gives the same
// samples.

#include <string>

#include "Wav.h"

namespace zuka::assets {

// One of effectSoundNames() or menuMusicName(); throws std::logic_error for
// any other name.
Pcm synthesise(const std::string& soundName);

}  // namespace zuka::assets
