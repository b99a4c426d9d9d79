// Renders a track's notes, reusing the render of a note that was already played.
#include "sound/NoteCache.h"

#include "sound/AudioFormat.h"
#include "sound/Prng.h"

#include <cstring>

namespace datagen::sound {

namespace {
// Rendered notes kept per track: at most 4 M samples (16 MB), each note no
// longer than two seconds of stereo. Longer notes rarely repeat exactly.
constexpr std::size_t BUDGET_SAMPLES = 4'000'000;
constexpr std::size_t NOTE_LIMIT_SAMPLES = 2 * 2 * SAMPLE_RATE_HZ;

template <typename T>
std::uint64_t
bitsOf(T value)
{
    static_assert(sizeof(T) <= sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}
} // namespace

NoteCache::NoteCache(const Instrument& instrumentIn, double secondsPerBeatIn, std::uint64_t seedIn)
    : instrument(instrumentIn),
      secondsPerBeat(secondsPerBeatIn),
      seed(seedIn)
{
}

const RenderedNote&
NoteCache::render(const NoteEvent& note)
{
    const Key key{note.midi, note.lengthBeats, note.velocity, note.glideFromMidi, note.toneOctaves};
    const auto found = notes.find(key);
    if (found != notes.end()) {
        return found->second;
    }
    instrument.render(note, note.lengthBeats * secondsPerBeat, Prng::mix(seed, hashKey(key)), latest);
    const std::size_t size = latest.left.size() + latest.right.size();
    if (size > NOTE_LIMIT_SAMPLES || storedSamples + size > BUDGET_SAMPLES) {
        // Not kept: the next render reuses the same buffer instead of taking fresh memory.
        return latest;
    }
    storedSamples += size;
    return notes.emplace(key, latest).first->second;
}

std::uint64_t
NoteCache::hashKey(const Key& key)
{
    std::uint64_t hash = Prng::mix(bitsOf(std::get<0>(key)), bitsOf(std::get<1>(key)));
    hash = Prng::mix(hash, bitsOf(std::get<2>(key)));
    hash = Prng::mix(hash, bitsOf(std::get<3>(key)));
    return Prng::mix(hash, bitsOf(std::get<4>(key)));
}

} // namespace datagen::sound
