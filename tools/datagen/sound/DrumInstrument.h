// Percussion voice: a swept tonal body, filtered noise bursts, metallic partials and a click.
#pragma once

#include "sound/Filter.h"
#include "sound/Instrument.h"
#include "sound/Oscillator.h"

namespace datagen::sound {

struct DrumPatch {
    // The body's pitch falls from start to end (a kick's thump, a tom's boom).
    double bodyStartHz = 0.0;
    double bodyEndHz = 0.0;
    double bodySweepS = 0.03;
    double bodyDecayS = 0.2;
    float bodyLevel = 0.0f;
    Wave bodyWave = Wave::Sine;
    float noiseLevel = 0.0f;
    double noiseDecayS = 0.1;
    FilterMode noiseFilter = FilterMode::HighPass;
    double noiseCutoffHz = 5000.0;
    double noiseResonance = 0.707;
    // A clap is several quick bursts; the last one rings out.
    int noiseBursts = 1;
    double burstGapS = 0.01;
    // Six square partials at clashing ratios, high passed: cymbals, cowbells, clanks.
    float metalLevel = 0.0f;
    double metalHz = 400.0;
    double metalDecayS = 0.1;
    float clickLevel = 0.0f;
    float drive = 0.0f;
    float level = 1.0f;
};

// Plays its sound on every note; the note's pitch retunes it around middle C.
class DrumInstrument final : public Instrument {
public:
    explicit DrumInstrument(const DrumPatch& patch);

    void render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const override;

private:
    DrumPatch patch;
};

} // namespace datagen::sound
