// Renders a track's notes, reusing the render of a note that was already played.
#pragma once

#include "sound/Instrument.h"
#include "sound/NoteEvent.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace datagen::sound {

// Songs repeat themselves (a drum pattern, a riff, a section played twice), so
// each distinct short note is rendered once and then reused, up to a memory
// budget. A note's render depends only on the note and the seed, so a reused
// note is exactly what a fresh render would give.
class NoteCache final {
public:
    NoteCache(const Instrument& instrument, double secondsPerBeat, std::uint64_t seed);
    NoteCache(const NoteCache&) = delete;
    NoteCache& operator=(const NoteCache&) = delete;

    // The rendered note; valid until the next call.
    const RenderedNote& render(const NoteEvent& note);

private:
    using Key = std::tuple<int, double, float, int, float>;

    static std::uint64_t hashKey(const Key& key);

    const Instrument& instrument;
    double secondsPerBeat;
    std::uint64_t seed;
    std::map<Key, RenderedNote> notes;
    RenderedNote latest;
    std::size_t storedSamples = 0;
};

} // namespace datagen::sound
