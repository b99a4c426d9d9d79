// Plucked-string voice (Karplus-Strong): a noise burst ringing in a tuned delay loop.
#pragma once

#include "sound/Instrument.h"

namespace datagen::sound {

struct PluckPatch {
    // Time for a ringing string to fall by 60 dB.
    double sustainS = 1.5;
    // 0 dull, 1 bright: how much of the pick survives and how little the loop damps.
    double brightness = 0.5;
    // Fade after the key is released.
    double releaseS = 0.15;
    float level = 1.0f;
};

class PluckInstrument final : public Instrument {
public:
    explicit PluckInstrument(const PluckPatch& patch);

    void render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const override;

private:
    PluckPatch patch;
};

} // namespace datagen::sound
