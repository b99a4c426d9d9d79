// Two-operator FM voice (bells, electric pianos, glassy leads), optionally chorused.
#pragma once

#include "sound/Envelope.h"
#include "sound/Instrument.h"
#include "sound/PitchContour.h"

namespace datagen::sound {

struct FmPatch {
    // Modulator frequency as a multiple of the note; non-integers ring like metal.
    double ratio = 1.0;
    // Peak modulation depth in radians; it falls to indexSustain of itself.
    double index = 2.0;
    double indexDecayS = 0.3;
    double indexSustain = 0.2;
    double feedback = 0.0;
    // A second modulator for the strike (a tine, a clank); decays twice as fast.
    double ratio2 = 0.0;
    double index2 = 0.0;
    // A second, detuned carrier pair; with stereoSpread the two go left and right.
    double detuneCents = 0.0;
    float stereoSpread = 0.0f;
    // How strongly velocity scales the modulation (brighter when harder).
    double velocityIndex = 1.0;
    AdsrShape amp;
    PitchMotion pitch;
    float level = 1.0f;
};

class FmInstrument final : public Instrument {
public:
    explicit FmInstrument(const FmPatch& patch);

    void render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const override;

private:
    FmPatch patch;
};

} // namespace datagen::sound
