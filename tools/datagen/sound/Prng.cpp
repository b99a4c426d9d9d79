// Small deterministic random generator (xorshift64*) for noise and variation.
#include "sound/Prng.h"

namespace datagen::sound {

namespace {
// Scrambles a seed with splitMix, then steps the state by shifts and xors, so one seed gives the
// same sequence on every run.
constexpr std::uint64_t GOLDEN_GAMMA = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t XORSHIFT_STAR_MULTIPLIER = 0x2545F4914F6CDD1DULL;
constexpr double TWO_POW_MINUS_53 = 1.0 / 9007199254740992.0;

std::uint64_t
splitMix(std::uint64_t x)
{
    x += GOLDEN_GAMMA;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}
} // namespace

// A zero state would stay zero forever in next(), so the lowest bit is forced on.
Prng::Prng(std::uint64_t seed)
    : state(splitMix(seed) | 1U)
{
}

std::uint64_t
Prng::mix(std::uint64_t a, std::uint64_t b)
{
    return splitMix(splitMix(a) ^ (b + GOLDEN_GAMMA));
}

std::uint64_t
Prng::next()
{
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * XORSHIFT_STAR_MULTIPLIER;
}

double
Prng::uniform()
{
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * TWO_POW_MINUS_53;
}

float
Prng::bipolar()
{
    return static_cast<float>(uniform() * 2.0 - 1.0);
}

} // namespace datagen::sound
