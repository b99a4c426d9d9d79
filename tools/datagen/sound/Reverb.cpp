// Stereo hall reverb: a feedback delay network of eight damped lines.
#include "sound/Reverb.h"

#include "sound/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace datagen::sound {

namespace {
// Mutually prime line lengths (samples at 44.1 kHz) so the echoes never line up.
constexpr std::array<std::size_t, 8> LINE_SAMPLES{1117, 1277, 1423, 1559, 1693, 1811, 1951, 2083};
constexpr std::array<std::size_t, 2> DIFFUSER_SAMPLES{347, 113};
constexpr float DIFFUSER_FEEDBACK = 0.6f;
// Time for the tail to fall by 60 dB, from the smallest room to the largest hall.
constexpr double MIN_DECAY_S = 0.6;
constexpr double DECAY_RANGE_S = 4.0;
constexpr double DECIBELS_PER_DECAY = -60.0;
constexpr float DAMPING_RANGE = 0.7f;
// The mixing matrix is I - 2/N * ones (Householder): lossless, every line feeds every other.
constexpr float HOUSEHOLDER_SCALE = 2.0f / 8.0f;
constexpr float OUTPUT_GAIN = 0.35f;
// Keeps the decaying lines out of denormal numbers, which are very slow to compute.
constexpr float ANTI_DENORMAL = 1e-18f;
// Signs that take two uncorrelated mixes of the lines for the left and right outputs.
constexpr std::array<float, 8> LEFT_SIGNS{1, -1, 1, -1, 1, -1, 1, -1};
constexpr std::array<float, 8> RIGHT_SIGNS{1, 1, -1, -1, 1, 1, -1, -1};
constexpr std::array<float, 8> INPUT_SIGNS{1, 1, 1, 1, -1, -1, -1, -1};
} // namespace

void
Reverb::DelayLine::write(float value)
{
    samples[position] = value;
    if (++position == samples.size()) {
        position = 0;
    }
}

Reverb::Reverb(double size, double dampingIn, double preDelayS)
    : damping(DAMPING_RANGE * static_cast<float>(std::clamp(dampingIn, 0.0, 1.0)))
{
    preDelay.samples.assign(std::max<std::size_t>(1, secondsToSamples(preDelayS)), 0.0f);
    for (std::size_t i = 0; i < DIFFUSERS; ++i) {
        diffusers[i].samples.assign(DIFFUSER_SAMPLES[i], 0.0f);
    }
    const double decayS = MIN_DECAY_S + DECAY_RANGE_S * std::clamp(size, 0.0, 1.0);
    for (std::size_t i = 0; i < LINES; ++i) {
        lines[i].samples.assign(LINE_SAMPLES[i], 0.0f);
        const double lineS = static_cast<double>(LINE_SAMPLES[i]) / SAMPLE_RATE_HZ;
        lineGains[i] = static_cast<float>(std::pow(10.0, DECIBELS_PER_DECAY / 20.0 * lineS / decayS));
    }
}

void
Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight)
{
    float input = preDelay.read() + ANTI_DENORMAL;
    preDelay.write(0.5f * (inLeft + inRight));

    // All-pass diffusers smear the input into a dense wash before the lines.
    for (DelayLine& diffuser : diffusers) {
        const float buffered = diffuser.read();
        const float fed = input + DIFFUSER_FEEDBACK * buffered;
        diffuser.write(fed);
        input = buffered - DIFFUSER_FEEDBACK * fed;
    }

    std::array<float, LINES> taps{};
    float sum = 0.0f;
    outLeft = 0.0f;
    outRight = 0.0f;
    for (std::size_t i = 0; i < LINES; ++i) {
        // Each line loses its highs a little on every pass, as air and walls would.
        damped[i] = lines[i].read() * (1.0f - damping) + damped[i] * damping;
        taps[i] = damped[i] * lineGains[i];
        sum += taps[i];
        outLeft += LEFT_SIGNS[i] * taps[i];
        outRight += RIGHT_SIGNS[i] * taps[i];
    }
    const float feedback = sum * HOUSEHOLDER_SCALE;
    for (std::size_t i = 0; i < LINES; ++i) {
        lines[i].write(taps[i] - feedback + INPUT_SIGNS[i] * input);
    }
    outLeft *= OUTPUT_GAIN;
    outRight *= OUTPUT_GAIN;
}

} // namespace datagen::sound
