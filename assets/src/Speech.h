#pragma once
// Spoken names and praise words: speech synthesis of the exact table text
// with an English or Polish voice, trimmed of the silence around it,
// brought to one loudness and kept within 0.3 to 3 s; and MP3 encoding with
// fixed encoder settings.

#include <string>

#include "SpeechLevel.h"
#include "Wav.h"

namespace zuka::assets {

// `work` is a path prefix for this sound's temporary files.
Pcm speak(const std::string& text, bool polish, const std::string& work);

void encodeMp3(const Pcm& pcm, const std::string& mp3Path, const std::string& work, int kbps);

}  // namespace zuka::assets
