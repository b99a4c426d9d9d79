// Resonant state-variable filter (low, band or high pass) with a movable cutoff.
#include "sound/Filter.h"

#include "sound/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace datagen::sound {

namespace {
// Turns a cutoff and resonance into the coefficients that process uses for each sample. Changing
// them leaves the two state values alone, so the cutoff can move during a note.
constexpr double MIN_CUTOFF_HZ = 16.0;
constexpr double MAX_CUTOFF_FRACTION = 0.45;
constexpr double MIN_RESONANCE = 0.3;
} // namespace

Filter::Filter(FilterMode modeIn, double cutoffHz, double resonanceIn)
    : mode(modeIn),
      resonance(resonanceIn)
{
    setCutoff(cutoffHz, resonanceIn);
}

void
Filter::setCutoff(double cutoffHz, double resonanceIn)
{
    // Stored first because the call below derives k from it; the minimum also prevents division by
    // zero.
    resonance = std::max(MIN_RESONANCE, resonanceIn);
    setCutoff(cutoffHz);
}

void
Filter::setCutoff(double cutoffHz)
{
    // tan grows without bound towards half the sample rate, so the cutoff stops at 0.45 of it.
    const double clamped = std::clamp(cutoffHz, MIN_CUTOFF_HZ, MAX_CUTOFF_FRACTION * SAMPLE_RATE_HZ);
    const double g = std::tan(PI * clamped / SAMPLE_RATE_HZ);
    k = 1.0 / resonance;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

} // namespace datagen::sound
