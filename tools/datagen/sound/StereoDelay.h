// Ping-pong echo: the echoes bounce between left and right, darker each time.
#pragma once

#include "sound/Filter.h"

#include <cstddef>
#include <vector>

namespace datagen::sound {

class StereoDelay final {
public:
    StereoDelay(double delayS, float feedback, double toneHz);

    // Takes one stereo input sample and returns the echoes only (fully wet).
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> leftLine;
    std::vector<float> rightLine;
    std::size_t position = 0;
    float feedback;
    Filter leftTone;
    Filter rightTone;
};

} // namespace datagen::sound
