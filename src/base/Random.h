// The game's random numbers: one seedable generator whose integers run from 0 to
// RANDOM_MAX, whatever the platform's own generator reaches. Everything that draws
// (death bursts, hazards, missiles, sparks) draws from here, so fixing the seed
// fixes a whole fight.
#pragma once

#include <cstdint>
#include <initializer_list>

constexpr int RANDOM_MAX = 32767;

// Restarts the sequence; the program seeds once at start with the calendar time.
void seedRandom(std::uint32_t seed);
// A random integer from 0 to RANDOM_MAX.
int randomInt();
// randomInt() % n: 0 to n - 1; 0 when n is 0 or less.
int randomBelow(int n);

// A value that follows the generator's state: equal states give equal values.
std::uint32_t randomState();

// For tests: the next draws of randomInt return these values (each taken into
// 0 .. RANDOM_MAX) in order; then the generator resumes.
void scriptRandom(std::initializer_list<int> draws);
