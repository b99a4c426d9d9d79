// Renders songs to stereo: every track's notes, panning, pumping, echo and reverb.
//
// A song is rendered as a loop. A note's tail that runs past the last sample
// wraps round onto the first, and the echo and reverb hear the loop's last
// seconds before they run over it, so the effects' tails at the start are the
// ones the end leaves behind. Played end to start the result has no seam.
#pragma once

#include "sound/NoteCache.h"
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
    // A stretch of one rendered note that lands without wrapping at sample `at` of the loop.
    struct NoteSpan {
        const float* left;
        const float* right;
        std::size_t at;
        std::size_t count;
        float leftGain;
        float rightGain;
        float duckDepth;
    };

    // Fills duck with how far the ducking tracks pull the others down at each
    // sample (0 none, up to the hit's velocity); leaves it empty when no track ducks.
    void buildDuckCurve(const Song& song);
    // Renders a track's notes straight into the mix and the effect sends.
    void renderTrack(const Song& song, std::size_t index);
    // Adds a note's stretch to one bus at the given send level, pumped by the duck curve.
    void addNote(const NoteSpan& part, StereoBuffer& bus, float send) const;
    void addEffects(const Song& song);

    std::uint64_t seed = 0;
    StereoBuffer mix;
    StereoBuffer delaySend;
    StereoBuffer reverbSend;
    std::vector<float> duck;
    NoteCache cache;
};

} // namespace datagen::sound
