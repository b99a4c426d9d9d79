// How the game plays the files back, and the levels that leave its mix room.
//
// The game plays the music at mixer volume 64 of 128 and every effect at 19 of
// 128, each effect on the first free one of the mixer's 8 channels, and sums
// them all into 16-bit output. Effects started in the same mixing period start
// on the same sample, so at worst every channel's peak lands on the music's.
#pragma once

namespace datagen::sound {

constexpr double MUSIC_PLAYBACK_GAIN = 64.0 / 128.0;
constexpr double EFFECT_PLAYBACK_GAIN = 19.0 / 128.0;
constexpr int MIXING_CHANNELS = 8;
// Kept free at the top of the output for the Vorbis coding's overshoot of the music's peaks.
constexpr double OUTPUT_HEADROOM = 0.05;

// The music's loudest sample, below full scale: it plays under the effects.
constexpr float MUSIC_CEILING = 0.7f;
// The effects' loudest sample: the music at its ceiling and every channel at an
// effect's peak, all at once, still stay under full scale.
constexpr float EFFECT_CEILING = static_cast<float>(
    (1.0 - OUTPUT_HEADROOM - MUSIC_PLAYBACK_GAIN * MUSIC_CEILING) / (MIXING_CHANNELS * EFFECT_PLAYBACK_GAIN));

} // namespace datagen::sound
