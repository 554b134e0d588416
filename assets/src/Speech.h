#pragma once
// Spoken names and praise words: speech synthesis of the exact table text
// with the language's voice at a child's pace, trimmed of the silence
// around it, a short gap put before it, brought to the speech loudness and
// kept within 0.3 to 3 s; and MP3 encoding with fixed encoder settings that
// keeps a sound at its loudness.

#include <string>

#include "Loudness.h"
#include "SpeechLevel.h"
#include "Wav.h"
#include "globals/Language.h"

namespace zuka::assets {

// `work` is a path prefix for this sound's temporary files.
Pcm speak(const std::string& text, const zuka::Language& language, const std::string& work);

void encodeMp3(const Pcm& pcm, const std::string& mp3Path, const std::string& work, int kbps);
// Encodes so that the decoded file meets `target` LUFS by `measure` within
// 0.15 LU. Throws std::runtime_error when it cannot.
void encodeMp3AtLoudness(const Pcm& pcm, const std::string& mp3Path, const std::string& work, int kbps, double target,
                         LoudnessMeasure measure);

}  // namespace zuka::assets
