// The game's one random-number generator.
#include "base/Random.h"

#include <random>
#include <vector>

namespace {

constexpr std::uint32_t DEFAULT_SEED = 1;

std::minstd_rand&
engine()
{
    static std::minstd_rand generator(DEFAULT_SEED);
    return generator;
}

// Draws a test has asked for, handed out before the generator's own.
std::vector<int>& scripted()
{
    static std::vector<int> draws;
    return draws;
}

} // namespace

void
seedRandom(std::uint32_t seed)
{
    engine().seed(seed);
}

int
randomInt()
{
    std::vector<int>& script = scripted();
    if (!script.empty()) {
        const int draw = script.front();
        script.erase(script.begin());
        return ((draw % (RANDOM_MAX + 1)) + RANDOM_MAX + 1) % (RANDOM_MAX + 1);
    }
    // The generator's high bits are its best; 15 of them give 0 .. 32767.
    constexpr int DROPPED_LOW_BITS = 15;
    return static_cast<int>((engine()() >> DROPPED_LOW_BITS) & static_cast<std::uint32_t>(RANDOM_MAX));
}

std::uint32_t
randomState()
{
    // The next raw number a copy would give stands for the state it came from.
    std::minstd_rand copy = engine();
    return static_cast<std::uint32_t>(copy());
}

int
randomBelow(int n)
{
    return n > 0 ? randomInt() % n : 0;
}

void
scriptRandom(std::initializer_list<int> draws)
{
    scripted().assign(draws.begin(), draws.end());
}
