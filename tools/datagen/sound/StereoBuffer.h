// A block of stereo float samples at SAMPLE_RATE_HZ, nominally within [-1, 1].
#pragma once

#include <cstddef>
#include <vector>

namespace datagen::sound {

struct StereoBuffer {
    std::vector<float> left;
    std::vector<float> right;

    explicit StereoBuffer(std::size_t length = 0)
        : left(length, 0.0f),
          right(length, 0.0f)
    {
    }

    std::size_t size() const { return left.size(); }
    // Silence of the given length; keeps the memory already held, so a buffer
    // reused for several songs takes fresh memory only when it must grow.
    void reset(std::size_t length)
    {
        left.assign(length, 0.0f);
        right.assign(length, 0.0f);
    }
    void reserve(std::size_t length)
    {
        left.reserve(length);
        right.reserve(length);
    }
};

} // namespace datagen::sound
