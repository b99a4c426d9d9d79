// Percussion voice: a swept tonal body, filtered noise bursts, metallic partials and a click.
#include "sound/DrumInstrument.h"

#include "sound/AudioFormat.h"
#include "sound/Prng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace datagen::sound {

namespace {
// Renders one drum hit into a mono buffer. The constructor keeps a copy of the patch, and render
// first works out how long the loudest-lasting part needs, then sets up oscillators, filters and
// per-sample decay factors. Its loop adds body, noise, metal and click for each sample, saturates
// the sum, and scales it by fade-in, level and velocity. All running state is local to render, so
// hits don't affect one another, and the seed drives the random parts.
constexpr int MIDDLE_C_MIDI = 60;
// exp(-7) is about -60 dB: where a decay counts as finished.
constexpr double DECAYS_TO_SILENCE = 7.0;
// Cuts off long decays: a 0.6 s decay would need 0.6 * 7 = 4.2 s and is stopped at 4 s.
constexpr double MAX_LENGTH_S = 4.0;
constexpr double CLICK_S = 0.0015;
constexpr double BURST_DECAY_S = 0.006;
constexpr std::array<double, 6> METAL_RATIOS{1.0, 1.4829, 1.8003, 2.5463, 2.6304, 3.8968};
// Puts the high pass just above the highest ratio, 3.8968, so the partials' fundamentals are
// damped and their upper harmonics dominate.
constexpr double METAL_HIGH_PASS_RATIO = 4.0;
constexpr double ATTACK_S = 0.0008;
// A part whose level has fallen under -80 dB is no longer computed.
constexpr double INAUDIBLE_LEVEL = 1e-4;
} // namespace

DrumInstrument::DrumInstrument(const DrumPatch& patchIn)
    : patch(patchIn)
{
    // render subtracts one from this and converts the result to an unsigned type, where -1 would
    // become a huge burst offset.
    patch.noiseBursts = std::max(1, patch.noiseBursts);
}

// The gate time is ignored, so a drum rings for its own length however long the note is held. Four
// bursts 9 ms apart with a 0.09 s decay give 0.027 + 0.09 * 7 = 0.657 s.
void
DrumInstrument::render(const NoteEvent& note, double, std::uint64_t seed, RenderedNote& out) const
{
    const double burstsS = (patch.noiseBursts - 1) * patch.burstGapS;
    // Silent parts count as zero so they can't lengthen the buffer; CLICK_S is the floor even
    // without a click.
    const double longestDecayS =
        std::max({patch.bodyLevel != 0.0f ? patch.bodyDecayS : 0.0, patch.noiseLevel != 0.0f ? patch.noiseDecayS : 0.0,
                  patch.metalLevel != 0.0f ? patch.metalDecayS : 0.0, CLICK_S});
    const std::size_t length = secondsToSamples(std::min(MAX_LENGTH_S, burstsS + longestDecayS * DECAYS_TO_SILENCE));
    out.left.assign(length, 0.0f);
    out.right.clear();

    // Middle C gives 1.0 and an octave up gives 2.0. It scales frequencies only, never decay
    // times.
    const double tune = std::exp2((note.midi - MIDDLE_C_MIDI) / 12.0);
    Prng random(seed);
    Oscillator body(patch.bodyWave);
    Filter noiseFilter(patch.noiseFilter, patch.noiseCutoffHz * tune, patch.noiseResonance);
    // These draws come from the generator that later makes the noise, so adding or removing one
    // changes the noise for a given seed.
    std::array<Oscillator, METAL_RATIOS.size()> metal{
        Oscillator(Wave::Square, random.uniform()), Oscillator(Wave::Square, random.uniform()),
        Oscillator(Wave::Square, random.uniform()), Oscillator(Wave::Square, random.uniform()),
        Oscillator(Wave::Square, random.uniform()), Oscillator(Wave::Square, random.uniform())};
    Filter metalFilter(FilterMode::HighPass, patch.metalHz * tune * METAL_HIGH_PASS_RATIO, 1.0);

    const double sampleS = 1.0 / SAMPLE_RATE_HZ;
    // Multiplying by this every sample brings the level to 1/e after bodyDecayS. The lower bound
    // of one sample avoids dividing by zero.
    const double bodyDecay = std::exp(-sampleS / std::max(sampleS, patch.bodyDecayS));
    const double noiseDecay = std::exp(-sampleS / std::max(sampleS, patch.noiseDecayS));
    const double burstDecay = std::exp(-sampleS / BURST_DECAY_S);
    const double metalDecay = std::exp(-sampleS / std::max(sampleS, patch.metalDecayS));
    const std::size_t burstGap = secondsToSamples(patch.burstGapS);
    const std::size_t lastBurst = burstGap * static_cast<std::size_t>(patch.noiseBursts - 1);
    const std::size_t clickLength = std::max<std::size_t>(1, secondsToSamples(CLICK_S));
    const std::size_t attack = std::max<std::size_t>(1, secondsToSamples(ATTACK_S));
    // Scales the curve so that an input of 1.0 still comes out as 1.0; quieter input is lifted.
    const float driveNorm = patch.drive > 0.0f ? 1.0f / std::tanh(1.0f + patch.drive) : 1.0f;

    // The body's pitch glides exponentially: its distance to the end pitch shrinks by a fixed factor.
    const double sweepDecay = std::exp(-sampleS / std::max(sampleS, patch.bodySweepS));
    // In Hz: 160 to 48 starts 112 above the end pitch and is about 41 above it after bodySweepS.
    double sweepExcess = (patch.bodyStartHz - patch.bodyEndHz) * tune;
    double bodyLevel = 1.0;
    double noiseLevel = 1.0;
    double metalLevel = 1.0;
    for (std::size_t i = 0; i < length; ++i) {
        float sample = 0.0f;
        if (patch.bodyLevel != 0.0f && bodyLevel > INAUDIBLE_LEVEL) {
            sample += patch.bodyLevel * static_cast<float>(bodyLevel) * body.next(patch.bodyEndHz * tune + sweepExcess);
            bodyLevel *= bodyDecay;
            sweepExcess *= sweepDecay;
        }
        if (patch.noiseLevel != 0.0f) {
            // Each burst restarts the noise envelope; only the last one keeps its full decay.
            if (i < lastBurst + burstGap && burstGap > 0 && i % burstGap == 0) {
                noiseLevel = 1.0;
            }
            // Before the last burst the noise keeps running however quiet it gets, since the next
            // burst raises it again.
            if (i < lastBurst || noiseLevel > INAUDIBLE_LEVEL) {
                sample += patch.noiseLevel * static_cast<float>(noiseLevel) * noiseFilter.process(random.bipolar());
                noiseLevel *= i < lastBurst ? burstDecay : noiseDecay;
            }
        }
        if (patch.metalLevel != 0.0f && metalLevel > INAUDIBLE_LEVEL) {
            float partials = 0.0f;
            for (std::size_t m = 0; m < metal.size(); ++m) {
                partials += metal[m].next(patch.metalHz * tune * METAL_RATIOS[m]);
            }
            sample += patch.metalLevel * static_cast<float>(metalLevel) * metalFilter.process(partials / static_cast<float>(metal.size()));
            metalLevel *= metalDecay;
        }
        if (patch.clickLevel != 0.0f && i < clickLength) {
            sample += patch.clickLevel * (1.0f - static_cast<float>(i) / static_cast<float>(clickLength));
        }
        if (patch.drive > 0.0f) {
            sample = std::tanh(sample * (1.0f + patch.drive)) * driveNorm;
        }
        const float fadeIn = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        // Velocity comes after the saturation, so soft and loud hits share the same tone.
        out.left[i] = sample * fadeIn * patch.level * note.velocity;
    }
    fadeTail(out.left);
}

} // namespace datagen::sound
