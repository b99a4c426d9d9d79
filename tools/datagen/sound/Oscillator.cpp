// Band-limited basic waveforms driven by a phase accumulator.
#include "sound/Oscillator.h"

namespace datagen::sound {

const std::array<float, Oscillator::SINE_TABLE_SIZE + 1> Oscillator::sineTable = [] {
    std::array<float, SINE_TABLE_SIZE + 1> values{};
    for (int i = 0; i <= SINE_TABLE_SIZE; ++i) {
        values[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * PI * i / SINE_TABLE_SIZE));
    }
    return values;
}();

Oscillator::Oscillator(Wave waveIn, double phaseIn)
    : wave(waveIn),
      phase(phaseIn - std::floor(phaseIn))
{
}

template <Wave W>
void
Oscillator::renderWave(const double* frequencyHz, double ratio, float* out, std::size_t count)
{
    const double scale = ratio / SAMPLE_RATE_HZ;
    // A local phase stays in a register through the loop.
    double at = phase;
    for (std::size_t i = 0; i < count; ++i) {
        const double dt = std::fabs(frequencyHz[i]) * scale;
        out[i] = shape<W>(at, dt);
        at = advance(at, dt);
    }
    phase = at;
}

void
Oscillator::render(const double* frequencyHz, double ratio, float* out, std::size_t count)
{
    // The waveform is chosen once per block, not once per sample.
    switch (wave) {
    case Wave::Sine:
        renderWave<Wave::Sine>(frequencyHz, ratio, out, count);
        return;
    case Wave::Triangle:
        renderWave<Wave::Triangle>(frequencyHz, ratio, out, count);
        return;
    case Wave::Saw:
        renderWave<Wave::Saw>(frequencyHz, ratio, out, count);
        return;
    case Wave::Square:
        break;
    }
    renderWave<Wave::Square>(frequencyHz, ratio, out, count);
}

} // namespace datagen::sound
