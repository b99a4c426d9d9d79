// Analogue-style voice: detuned oscillators, sub, noise, resonant filter, envelopes.
#pragma once

#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Instrument.h"
#include "sound/Oscillator.h"
#include "sound/PitchContour.h"

namespace datagen::sound {

struct SubtractivePatch {
    Wave wave = Wave::Saw;
    // Unison copies of the main oscillator, spread over voiceSpreadCents.
    int voices = 1;
    double voiceSpreadCents = 0.0;
    // 0 keeps the voice mono; 1 spreads the unison copies hard left and right.
    float stereoSpread = 0.0f;
    // Level of the main oscillator; 0 leaves only the second one, the sub and the noise.
    float level1 = 1.0f;
    Wave wave2 = Wave::Square;
    float level2 = 0.0f;
    double interval2Semitones = 0.0;
    double detune2Cents = 0.0;
    // Sine one octave below the note.
    float subLevel = 0.0f;
    float noiseLevel = 0.0f;
    FilterMode filterMode = FilterMode::LowPass;
    double cutoffHz = 2000.0;
    double resonance = 0.707;
    double filterEnvOctaves = 0.0;
    // How far the cutoff follows the pitch (1 follows fully), from middle C.
    double keyTracking = 0.5;
    // Harder notes open the filter by this many octaves per unit of velocity.
    double velocityOctaves = 1.0;
    AdsrShape amp;
    AdsrShape filterEnv{0.005, 0.3, 0.0, 0.3};
    PitchMotion pitch;
    // Saturation after the filter; 0 is clean.
    float drive = 0.0f;
    float level = 1.0f;
};

class SubtractiveInstrument final : public Instrument {
public:
    explicit SubtractiveInstrument(const SubtractivePatch& patch);

    void render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const override;

private:
    SubtractivePatch patch;
};

} // namespace datagen::sound
