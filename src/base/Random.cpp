// The game's random streams.
#include "base/Random.h"

namespace {

// The minimal standard generator: x' = 48271 x mod (2^31 - 1).
constexpr std::uint64_t MULTIPLIER = 48271;
constexpr std::uint64_t MODULUS = 2147483647;
// The generator's high bits are its best; 15 of them give 0 .. 32767.
constexpr int DROPPED_LOW_BITS = 15;

Random defaultRules;
Random defaultLooks;
Random* boundRules = &defaultRules;
Random* boundLooks = &defaultLooks;

} // namespace

void
Random::reseed(std::uint32_t seed)
{
    const std::uint32_t reduced = static_cast<std::uint32_t>(seed % MODULUS);
    // Zero would stay zero for ever.
    state = reduced == 0 ? 1 : reduced;
}

int
Random::next()
{
    state = static_cast<std::uint32_t>(state * MULTIPLIER % MODULUS);
    return static_cast<int>((state >> DROPPED_LOW_BITS) & static_cast<std::uint32_t>(RANDOM_MAX));
}

RandomBinding::RandomBinding(Random& rules, Random& looks)
    : previousRules(boundRules), previousLooks(boundLooks)
{
    boundRules = &rules;
    boundLooks = &looks;
}

RandomBinding::~RandomBinding()
{
    boundRules = previousRules;
    boundLooks = previousLooks;
}

void
seedRandom(std::uint32_t seed)
{
    defaultRules.reseed(seed);
    defaultLooks.reseed(seed);
}

int
randomInt()
{
    return boundRules->next();
}

int
randomBelow(int n)
{
    return boundRules->below(n);
}

int
lookBelow(int n)
{
    return boundLooks->below(n);
}

Random&
unboundRandom()
{
    return defaultRules;
}
