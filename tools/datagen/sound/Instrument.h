// Base of every voice that turns a note into samples.
#pragma once

#include "sound/NoteEvent.h"

#include <cstdint>
#include <vector>

namespace datagen::sound {

// One rendered note; right stays empty when the voice is mono.
struct RenderedNote {
    std::vector<float> left;
    std::vector<float> right;
};

class Instrument {
public:
    Instrument() = default;
    virtual ~Instrument() = default;
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;

    // Renders one note from its onset to the end of its release tail into out
    // (cleared first). gateS is how long the key is held in seconds; seed makes
    // the note's noise, phases and drift repeatable.
    virtual void render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const = 0;

protected:
    // Fades the last few milliseconds so a cut tail never clicks.
    static void fadeTail(std::vector<float>& samples);
};

} // namespace datagen::sound
