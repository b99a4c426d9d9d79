// Renders a track's notes, reusing the render of a note that was already played.
#include "sound/NoteCache.h"

#include "sound/AudioFormat.h"
#include "sound/Prng.h"

#include <cstring>
#include <utility>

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

void
NoteCache::startTrack(const Instrument& instrumentIn, double secondsPerBeatIn, std::uint64_t seedIn)
{
    instrument = &instrumentIn;
    secondsPerBeat = secondsPerBeatIn;
    seed = seedIn;
    slotOf.clear();
    slotsUsed = 0;
    storedSamples = 0;
}

const RenderedNote&
NoteCache::render(const NoteEvent& note)
{
    const Key key{note.midi, note.lengthBeats, note.velocity, note.glideFromMidi, note.toneOctaves};
    const auto found = slotOf.find(key);
    if (found != slotOf.end()) {
        return slots[found->second];
    }
    const double gateS = note.lengthBeats * secondsPerBeat;
    const std::uint64_t noteSeed = Prng::mix(seed, hashKey(key));
    instrument->render(note, gateS, noteSeed, latest);
    const std::size_t size = latest.left.size() + latest.right.size();
    if (size > NOTE_LIMIT_SAMPLES || storedSamples + size > BUDGET_SAMPLES) {
        return latest;
    }
    if (slotsUsed == slots.size()) {
        slots.emplace_back();
    }
    // Swapping hands the render to the slot and the slot's old memory to the next render.
    RenderedNote& slot = slots[slotsUsed];
    std::swap(slot, latest);
    slotOf.emplace(key, slotsUsed++);
    storedSamples += size;
    return slot;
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
