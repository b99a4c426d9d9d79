// Band-limited basic waveforms driven by a phase accumulator.
#pragma once

#include "sound/AudioFormat.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace datagen::sound {

enum class Wave { Sine, Triangle, Saw, Square };

class Oscillator final {
public:
    static constexpr int SINE_TABLE_SIZE = 4096;

    // sin(2 pi cycles), from a table: fast and the same on every run.
    static float sine(double cycles);

    // phase is where the cycle starts, in [0, 1).
    explicit Oscillator(Wave wave, double phase = 0.0);

    // Defined below: it runs for every sample of every voice, so it must inline.
    float next(double frequencyHz);
    // Writes count samples into out, sample i at frequencyHz[i] * ratio.
    void render(const double* frequencyHz, double ratio, float* out, std::size_t count);

private:
    static const std::array<float, SINE_TABLE_SIZE + 1> sineTable;

    // One waveform's value at a phase, for a phase step of dt per sample.
    template <Wave W>
    static float shape(double phase, double dt);
    static double advance(double phase, double dt);
    // The value at the current phase; then the phase moves on by dt.
    template <Wave W>
    float step(double dt);
    template <Wave W>
    void renderWave(const double* frequencyHz, double ratio, float* out, std::size_t count);

    // Polynomial correction that rounds off a waveform's jump so it does not alias.
    static double polyBlep(double t, double dt);

    Wave wave;
    double phase;
};

inline float
Oscillator::sine(double cycles)
{
    // Truncation instead of std::floor, which is a library call on baseline x86-64.
    double whole = static_cast<double>(static_cast<long long>(cycles));
    if (whole > cycles) {
        whole -= 1.0;
    }
    const double position = (cycles - whole) * SINE_TABLE_SIZE;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    const float a = sineTable[static_cast<std::size_t>(index)];
    const float b = sineTable[static_cast<std::size_t>(index) + 1];
    return a + (b - a) * fraction;
}

inline double
Oscillator::polyBlep(double t, double dt)
{
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

template <Wave W>
inline float
Oscillator::shape(double phase, double dt)
{
    if constexpr (W == Wave::Sine) {
        return sine(phase);
    } else if constexpr (W == Wave::Triangle) {
        return static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
    } else if constexpr (W == Wave::Saw) {
        return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt));
    } else {
        const double half = phase < 0.5 ? phase + 0.5 : phase - 0.5;
        return static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(half, dt));
    }
}

inline double
Oscillator::advance(double phase, double dt)
{
    phase += dt;
    if (phase >= 1.0) {
        phase -= 1.0;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
        }
    }
    return phase;
}

template <Wave W>
inline float
Oscillator::step(double dt)
{
    const float value = shape<W>(phase, dt);
    phase = advance(phase, dt);
    return value;
}

inline float
Oscillator::next(double frequencyHz)
{
    const double dt = std::fabs(frequencyHz) * (1.0 / SAMPLE_RATE_HZ);
    switch (wave) {
    case Wave::Sine:
        return step<Wave::Sine>(dt);
    case Wave::Triangle:
        return step<Wave::Triangle>(dt);
    case Wave::Saw:
        return step<Wave::Saw>(dt);
    case Wave::Square:
        break;
    }
    return step<Wave::Square>(dt);
}

} // namespace datagen::sound
