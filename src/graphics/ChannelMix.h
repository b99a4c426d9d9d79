// Mixing two 32-bit pixels channel by channel, two channels at a time.
#pragma once

#include <cstdint>

namespace channelmix {

// Weights have 8 bits: ONE is the whole of the second pixel.
constexpr int WEIGHT_SHIFT = 8;
constexpr std::uint32_t ONE = 1u << WEIGHT_SHIFT;

// (a * (ONE - weight) + b * weight) / ONE for each of the four 8-bit channels,
// weight in 0..ONE. Each pair of channels travels in its own 16-bit lanes.
inline std::uint32_t
mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    constexpr std::uint32_t EVEN_CHANNELS = 0x00FF00FF;
    constexpr int CHANNEL_BITS = 8;
    const std::uint32_t keep = ONE - weight;
    const std::uint32_t even = ((a & EVEN_CHANNELS) * keep + (b & EVEN_CHANNELS) * weight) >> WEIGHT_SHIFT;
    const std::uint32_t odd =
        ((a >> CHANNEL_BITS & EVEN_CHANNELS) * keep + (b >> CHANNEL_BITS & EVEN_CHANNELS) * weight) >> WEIGHT_SHIFT;
    return (even & EVEN_CHANNELS) | (odd & EVEN_CHANNELS) << CHANNEL_BITS;
}

// An alpha of 0-255 as a weight of 0-ONE, so that 255 is the whole of the pixel drawn.
constexpr std::uint32_t
weightOfAlpha(std::uint32_t alpha)
{
    return alpha + (alpha >> 7);
}

} // namespace channelmix
