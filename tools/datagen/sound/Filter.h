// Resonant state-variable filter (low, band or high pass) with a movable cutoff.
#pragma once

namespace datagen::sound {

enum class FilterMode { LowPass, BandPass, HighPass };

class Filter final {
public:
    explicit Filter(FilterMode mode, double cutoffHz = 1000.0, double resonance = 0.707);

    // resonance is the filter's Q: 0.5 is soft, 0.707 flat, higher rings.
    void setCutoff(double cutoffHz, double resonance);
    void setCutoff(double cutoffHz);
    // Defined below: it runs for every sample of every voice, so it must inline.
    float process(float input);

private:
    FilterMode mode;
    double resonance;
    double k = 1.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    double state1 = 0.0;
    double state2 = 0.0;
};

inline float
Filter::process(float input)
{
    const double v3 = input - state2;
    const double v1 = a1 * state1 + a2 * v3;
    const double v2 = state2 + a2 * state1 + a3 * v3;
    state1 = 2.0 * v1 - state1;
    state2 = 2.0 * v2 - state2;
    switch (mode) {
    case FilterMode::LowPass:
        return static_cast<float>(v2);
    case FilterMode::BandPass:
        return static_cast<float>(v1);
    case FilterMode::HighPass:
        break;
    }
    return static_cast<float>(input - k * v1 - v2);
}

} // namespace datagen::sound
