// Attack-decay-sustain-release envelope, stepped one sample (or one control step) at a time.
#include "sound/Envelope.h"

#include "sound/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace datagen::sound {

namespace {
// The decay covers about three time constants and the release five, so both
// sound finished when their stated time is up.
constexpr double DECAY_TIME_CONSTANTS = 3.0;
constexpr double RELEASE_TIME_CONSTANTS = 5.0;
constexpr double MIN_SEGMENT_S = 0.0005;

long
toSteps(double seconds, int samplesPerStep)
{
    return static_cast<long>(std::lround(seconds * SAMPLE_RATE_HZ / samplesPerStep));
}
} // namespace

Envelope::Envelope(const AdsrShape& shapeIn, double gateS, int samplesPerStep)
    : shape(shapeIn),
      gateSteps(toSteps(std::max(0.0, gateS), samplesPerStep)),
      attackRates(std::max(1L, toSteps(shapeIn.attackS, samplesPerStep))),
      releaseRates(std::max(1L, toSteps(std::max(MIN_SEGMENT_S, shapeIn.releaseS), samplesPerStep))),
      decayFactor(std::exp(-DECAY_TIME_CONSTANTS * samplesPerStep /
                           (std::max(MIN_SEGMENT_S, shapeIn.decayS) * SAMPLE_RATE_HZ))),
      releaseFactor(std::exp(-RELEASE_TIME_CONSTANTS / static_cast<double>(releaseRates))),
      attackRate(1.0 / static_cast<double>(attackRates)),
      releaseRate(1.0 / static_cast<double>(releaseRates))
{
}

double
Envelope::lengthS(const AdsrShape& shape, double gateS)
{
    return std::max(0.0, gateS) + std::max(MIN_SEGMENT_S, shape.releaseS);
}

} // namespace datagen::sound
