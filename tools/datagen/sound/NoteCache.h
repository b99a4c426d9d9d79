// Renders a track's notes, reusing the render of a note that was already played.
#pragma once

#include "sound/Instrument.h"
#include "sound/NoteEvent.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace datagen::sound {

// Songs repeat themselves (a drum pattern, a riff, a section played twice), so
// each distinct short note of a track is rendered once and then reused, up to
// a memory budget. A note's render depends only on the note and the seed, so a
// reused note is exactly what a fresh render would give. The buffers are kept
// from track to track, because fresh memory is slow to touch.
class NoteCache final {
public:
    NoteCache() = default;
    NoteCache(const NoteCache&) = delete;
    NoteCache& operator=(const NoteCache&) = delete;

    // Forgets the previous track's notes and renders with this instrument from now on.
    void startTrack(const Instrument& instrument, double secondsPerBeat, std::uint64_t seed);
    // The rendered note; valid until the next call.
    const RenderedNote& render(const NoteEvent& note);

private:
    using Key = std::tuple<int, double, float, int, float>;

    static std::uint64_t hashKey(const Key& key);

    const Instrument* instrument = nullptr;
    double secondsPerBeat = 0.0;
    std::uint64_t seed = 0;
    std::map<Key, std::size_t> slotOf;
    std::vector<RenderedNote> slots;
    std::size_t slotsUsed = 0;
    std::size_t storedSamples = 0;
    RenderedNote latest;
};

} // namespace datagen::sound
