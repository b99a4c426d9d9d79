// Ping-pong echo: the echoes bounce between left and right, darker each time.
#include "sound/StereoDelay.h"

#include "sound/AudioFormat.h"

#include <algorithm>

namespace datagen::sound {

namespace {
// Keeps the decaying lines out of denormal numbers, which are very slow to compute.
constexpr float ANTI_DENORMAL = 1e-18f;
} // namespace

StereoDelay::StereoDelay(double delayS, float feedbackIn, double toneHz)
    : leftLine(std::max<std::size_t>(1, secondsToSamples(delayS)), 0.0f),
      rightLine(leftLine.size(), 0.0f),
      feedback(feedbackIn),
      leftTone(FilterMode::LowPass, toneHz),
      rightTone(FilterMode::LowPass, toneHz)
{
}

void
StereoDelay::process(float inLeft, float inRight, float& outLeft, float& outRight)
{
    outLeft = leftLine[position];
    outRight = rightLine[position];
    // Input enters on the left; each echo is fed to the other side.
    leftLine[position] = 0.5f * (inLeft + inRight) + ANTI_DENORMAL + feedback * rightTone.process(outRight);
    rightLine[position] = feedback * leftTone.process(outLeft);
    if (++position == leftLine.size()) {
        position = 0;
    }
}

} // namespace datagen::sound
