// Small deterministic random generator (xorshift64*) for noise and variation.
#pragma once

#include <cstdint>

namespace datagen::sound {

class Prng final {
public:
    // Mixes two values into one well-spread seed.
    static std::uint64_t mix(std::uint64_t a, std::uint64_t b);

    explicit Prng(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    float bipolar();

private:
    std::uint64_t state;
};

} // namespace datagen::sound
