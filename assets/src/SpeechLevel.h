#pragma once
// The clean-up every spoken recording gets: leading and trailing silence
// cut (with a few milliseconds kept so the word's edges are not clipped),
// the speech brought to one loudness, and short fades so it starts and
// stops without a click.

#include "Wav.h"

namespace zuka::assets {

// Throws std::runtime_error when `raw` holds only silence.
Pcm trimAndLevel(const Pcm& raw);

}  // namespace zuka::assets
