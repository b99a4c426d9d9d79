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

// Turns a loop round so that it starts at the quietest sample within its first
// searchS seconds: the samples before it move to the end, so the loop plays on
// exactly as before, but a track started from silence begins without a click.
void startAtQuietestSample(StereoBuffer& audio, double searchS);

} // namespace datagen::sound
