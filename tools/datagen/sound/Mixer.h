// Renders songs to stereo: every track's notes, panning, pumping, echo and reverb.
//
// A song is rendered as a loop. A note's tail that runs past the last sample
// wraps round onto the first, and the echo and reverb hear the loop's last
// seconds before they run over it, so the effects' tails at the start are the
// ones the end leaves behind. Played end to start the result has no seam.
#pragma once

#include "sound/Song.h"
#include "sound/StereoBuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datagen::sound {

class Mixer final {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Takes the memory for songs of up to this many samples at once: the
    // buffers are reused from song to song, and fresh memory is slow to touch.
    void reserve(std::size_t samples);
    // The song's finished loop, mastered to a safe level; valid until the next render.
    const StereoBuffer& render(const Song& song);

private:
    // Fills duck with how far the ducking tracks pull the others down at each
    // sample (0 none, up to the hit's velocity); leaves it empty when no track ducks.
    void buildDuckCurve(const Song& song);
    void renderTrack(const Song& song, std::size_t index);
    void addEffects(const Song& song);

    std::uint64_t seed = 0;
    StereoBuffer mix;
    StereoBuffer delaySend;
    StereoBuffer reverbSend;
    StereoBuffer trackSound;
    std::vector<float> duck;
};

} // namespace datagen::sound
