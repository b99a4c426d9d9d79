// Final level stage shared by the music and the effects: centring, loudness, limiting.
#pragma once

#include "sound/StereoBuffer.h"

namespace datagen::sound {

// Subtracts each channel's average so the waveform is centred on zero. On a
// loop this keeps the seam intact, unlike a running high-pass filter.
void removeOffset(StereoBuffer& audio);
// Scales the audio so its loudest sample is at peak.
void normalisePeak(StereoBuffer& audio, float peak);
// Scales the audio so the level that only one sample in a thousand exceeds
// becomes level; the rare higher peaks are left for softLimit.
void normaliseLoudness(StereoBuffer& audio, float level);
// Leaves samples under knee alone and bends louder ones smoothly towards
// ceiling, which is never reached. Sample by sample, so a loop stays seamless.
void softLimit(StereoBuffer& audio, float knee, float ceiling);

// Dips a loop's level to silence right at its seam: the first samples rise from
// zero and the last ones fall towards it over fadeS. The songs are written to
// be quiet there, so the dip is not heard, but the track then starts without a
// click from silence and its two ends meet at the same level.
void fadeLoopPoint(StereoBuffer& audio, double fadeS);

} // namespace datagen::sound
