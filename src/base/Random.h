// The game's random numbers: seedable streams whose integers run from 0 to
// RANDOM_MAX, whatever the platform's own generator reaches. A fight owns one stream
// for its rules and one for what only changes its looks, and binds them while it
// steps, so fixing a fight's seed fixes the whole fight; each computer pilot draws
// from a stream of its own.
#pragma once

#include <cstdint>

constexpr int RANDOM_MAX = 32767;

// One stream. Its whole state is one number, which can be read and set, so a stream
// can be saved with the fight it belongs to and a copy goes on exactly as the original.
class Random {
public:
    explicit Random(std::uint32_t seed = DEFAULT_SEED) { reseed(seed); }
    virtual ~Random() = default;
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;

    // Restarts the stream.
    void reseed(std::uint32_t seed);
    // A random integer from 0 to RANDOM_MAX.
    virtual int next();
    // next() % n: 0 to n - 1; 0 (and nothing drawn) when n is 0 or less.
    int below(int n) { return n > 0 ? next() % n : 0; }

    std::uint32_t getState() const { return state; }
    void setState(std::uint32_t value) { state = value; }

    static constexpr std::uint32_t DEFAULT_SEED = 1;

private:
    std::uint32_t state = DEFAULT_SEED;
};

// While one lives, the rules draw from rules and the looks from looks; the streams
// bound before come back when it ends. Not owned; they must outlive the binding.
class RandomBinding final {
public:
    RandomBinding(Random& rules, Random& looks);
    ~RandomBinding();
    RandomBinding(const RandomBinding&) = delete;
    RandomBinding& operator=(const RandomBinding&) = delete;

private:
    Random* previousRules;
    Random* previousLooks;
};

// Restarts the streams used when no fight has bound its own; the program seeds them
// once at start with the calendar time.
void seedRandom(std::uint32_t seed);
// A draw of the bound rules stream: 0 to RANDOM_MAX.
int randomInt();
// randomInt() % n: 0 to n - 1; 0 when n is 0 or less.
int randomBelow(int n);
// A draw of the bound looks stream, for what changes only how the fight looks.
int lookBelow(int n);
// The rules' stream drawn from when nothing is bound, which seedRandom restarts.
Random& unboundRandom();
