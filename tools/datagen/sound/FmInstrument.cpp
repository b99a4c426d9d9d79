// Two-operator FM voice (bells, electric pianos, glassy leads), optionally chorused.
#include "sound/FmInstrument.h"

#include "sound/AudioFormat.h"
#include "sound/Oscillator.h"
#include "sound/Prng.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace datagen::sound {

namespace {
// Sums one or two sine carriers per sample, each with its phase bent by modulators that fade as
// the note ages. The render method draws carrier start phases and the pitch contour from the seed,
// then walks the note in blocks: frequencies first, then for every sample the two modulation
// depths, the envelope, and each Operator's output and phase advance. The patch is only read and
// all running state is local to the call, so notes don't affect one another.
constexpr std::size_t BLOCK_SAMPLES = 64;
constexpr double NEUTRAL_VELOCITY = 0.8;
constexpr double CENTS_PER_OCTAVE = 1200.0;
constexpr double CYCLES_PER_RADIAN = 1.0 / (2.0 * PI);
constexpr double STRIKE_DECAY_SPEEDUP = 2.0;
constexpr double MIN_DECAY_S = 0.001;

// Keeps a phase that advanced by less than a cycle within [0, 1).
double
wrapCycle(double phase)
{
    // One subtraction is enough only while a step is below 1, so hz times the largest ratio must
    // stay under the sample rate.
    return phase >= 1.0 ? phase - 1.0 : phase;
}

struct Operator {
    double carrier = 0.0;
    double modulator = 0.0;
    double modulator2 = 0.0;
    // Held before index scaling, so the feedback doesn't weaken as the index decays.
    double lastModulation = 0.0;
};
} // namespace

FmInstrument::FmInstrument(const FmPatch& patchIn)
    : patch(patchIn)
{
}

void
FmInstrument::render(const NoteEvent& note, double gateS, std::uint64_t seed, RenderedNote& out) const
{
    const std::size_t length = secondsToSamples(Envelope::lengthS(patch.amp, gateS));
    const bool chorus = patch.detuneCents != 0.0;
    // Spread without detune still gives a mono note, because there is no second pair to place;
    // right then stays empty and must not be written.
    const bool stereo = chorus && patch.stereoSpread > 0.0f;
    out.left.assign(length, 0.0f);
    out.right.assign(stereo ? length : 0, 0.0f);

    Prng random(seed);
    PitchContour contour(patch.pitch, note, Prng::mix(seed, 1));
    Envelope amp(patch.amp, gateS);
    std::array<Operator, 2> pairs;
    for (Operator& pair : pairs) {
        pair.carrier = random.uniform();
    }
    // Phase step per hertz of each carrier pair, the two pairs tuned apart by detuneCents.
    const std::array<double, 2> stepPerHz{std::exp2(-0.5 * patch.detuneCents / CENTS_PER_OCTAVE) / SAMPLE_RATE_HZ,
                                          std::exp2(0.5 * patch.detuneCents / CENTS_PER_OCTAVE) / SAMPLE_RATE_HZ};
    const int pairCount = chorus ? 2 : 1;

    // Velocity 0.8 plays the index as the patch gives it; with velocityIndex 1, a velocity of 0.3
    // halves it and 1.0 gives 1.2 times. The clamp keeps a steep velocityIndex from turning the
    // depth negative.
    const double velocityScale = std::max(0.0, 1.0 + patch.velocityIndex * (note.velocity - NEUTRAL_VELOCITY));
    // Per-sample factor that leaves 1/e (about 0.37) of the excess after indexDecayS; the floor on
    // the time avoids dividing by zero.
    const double indexDecay = std::exp(-1.0 / (std::max(MIN_DECAY_S, patch.indexDecayS) * SAMPLE_RATE_HZ));
    const double strikeDecay =
        std::exp(-STRIKE_DECAY_SPEEDUP / (std::max(MIN_DECAY_S, patch.indexDecayS) * SAMPLE_RATE_HZ));
    double indexExcess = 1.0;
    double strikeLevel = 1.0;
    const float gain = patch.level * note.velocity / static_cast<float>(pairCount);
    const float spread = patch.stereoSpread;

    std::array<double, BLOCK_SAMPLES> frequencies{};
    for (std::size_t start = 0; start < length; start += BLOCK_SAMPLES) {
        const std::size_t count = std::min(BLOCK_SAMPLES, length - start);
        contour.fill(frequencies.data(), count);
        for (std::size_t i = 0; i < count; ++i) {
            const double hz = frequencies[i];
            const double index =
                patch.index * velocityScale * (patch.indexSustain + (1.0 - patch.indexSustain) * indexExcess);
            const double index2 = patch.index2 * velocityScale * strikeLevel;
            indexExcess *= indexDecay;
            strikeLevel *= strikeDecay;
            // Advanced once per sample outside the pair loop, so both pairs share the same
            // envelope value.
            const float envelope = amp.next() * gain;
            for (int p = 0; p < pairCount; ++p) {
                Operator& op = pairs[static_cast<std::size_t>(p)];
                const double step = hz * stepPerHz[static_cast<std::size_t>(p)];
                double modulation = Oscillator::sine(op.modulator + patch.feedback * op.lastModulation * CYCLES_PER_RADIAN);
                op.lastModulation = modulation;
                modulation *= index;
                if (index2 != 0.0) {
                    modulation += index2 * Oscillator::sine(op.modulator2);
                }
                const float sample = Oscillator::sine(op.carrier + modulation * CYCLES_PER_RADIAN) * envelope;
                op.carrier += step;
                op.modulator += step * patch.ratio;
                op.modulator2 += step * patch.ratio2;
                op.carrier = wrapCycle(op.carrier);
                op.modulator = wrapCycle(op.modulator);
                op.modulator2 = wrapCycle(op.modulator2);
                if (stereo) {
                    // Across the two pairs each channel's weights add up to 2, which the division
                    // by pairCount in gain cancels. A spread of 0.6 gives pair 0 weights of 1.6
                    // left and 0.4 right, and pair 1 the reverse.
                    const float side = p == 0 ? -spread : spread;
                    out.left[start + i] += sample * (1.0f - side);
                    out.right[start + i] += sample * (1.0f + side);
                } else {
                    out.left[start + i] += sample;
                }
            }
        }
    }
    fadeTail(out.left);
    if (stereo) {
        fadeTail(out.right);
    }
}

} // namespace datagen::sound
