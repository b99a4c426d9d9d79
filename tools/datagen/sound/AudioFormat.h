// The sample format every generated sound shares, and pitch helpers.
#pragma once

#include <cmath>
#include <cstddef>

namespace datagen::sound {

constexpr int SAMPLE_RATE_HZ = 44100;
constexpr double PI = 3.14159265358979323846;
constexpr int A4_MIDI = 69;
constexpr double A4_HZ = 440.0;

inline double
midiToHz(double midi)
{
    return A4_HZ * std::exp2((midi - A4_MIDI) / 12.0);
}

inline std::size_t
secondsToSamples(double seconds)
{
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE_HZ));
}

} // namespace datagen::sound
