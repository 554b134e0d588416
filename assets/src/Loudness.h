#pragma once
// Loudness as a listener hears it, measured with the EBU R128 meter
// (libebur128): integrated loudness for speech and music, the loudest
// 400 ms window for short effects. Every sound the generator makes is
// brought to one of the targets below, so that at equal music and effect
// volumes a spoken word stands well above the music and above the chime that
// plays with the praise. A peak limiter keeps the louder words from
// clipping where their level is raised.

#include "Wav.h"

namespace zuka::assets {

namespace loudness {
// Names and praise words, each word alone (LUFS, integrated).
inline constexpr double kSpeech = -16.0;
// The menu music loop: 14 LU under the words (LUFS, integrated).
inline constexpr double kMusic = -30.0;
// Effects, by their loudest 400 ms (LUFS, maximum momentary): 6 LU under the
// words, so a click or the gift star's chime never covers a word.
inline constexpr double kEffect = -22.0;
// No sample above -1 dBFS, which leaves the encoder room for its overshoot.
inline constexpr double kPeakCeiling = 0.891;
}  // namespace loudness

enum class LoudnessMeasure { Integrated, MaxMomentary };

// LUFS; minus infinity for silence or (integrated) a sound shorter than one
// 400 ms block.
double integratedLoudness(const Pcm& pcm);
double maxMomentaryLoudness(const Pcm& pcm);
double measureLoudness(const Pcm& pcm, LoudnessMeasure measure);

// `pcm` brought to `target` LUFS by `measure` within 0.1 LU, its peaks held
// under loudness::kPeakCeiling. Throws std::runtime_error for a sound that
// cannot be measured (silent, or too short for the measure).
Pcm withLoudness(const Pcm& pcm, double target, LoudnessMeasure measure);

// Scales the samples down where they would pass `ceiling`, smoothly over a few
// milliseconds so the limiting cannot be heard as a click.
void limitPeaks(Pcm& pcm, double ceiling);

}  // namespace zuka::assets
