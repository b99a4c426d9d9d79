// Stereo hall reverb: a feedback delay network of eight damped lines.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace datagen::sound {

class Reverb final {
public:
    // size 0 (small room) to 1 (large hall); damping 0 (bright) to 1 (dark).
    Reverb(double size, double damping, double preDelayS);

    // Takes one stereo input sample and returns the reverberation only (fully wet).
    void process(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    static constexpr std::size_t LINES = 8;
    static constexpr std::size_t DIFFUSERS = 2;

    struct DelayLine {
        std::vector<float> samples;
        std::size_t position = 0;

        float read() const { return samples[position]; }
        void write(float value);
    };

    DelayLine preDelay;
    std::array<DelayLine, DIFFUSERS> diffusers;
    std::array<DelayLine, LINES> lines;
    std::array<float, LINES> lineGains{};
    std::array<float, LINES> damped{};
    float damping;
};

} // namespace datagen::sound
