// Counts the heap allocations made while counting is switched on: operator new and
// the C allocation functions alike, so SDL surfaces and library buffers count too.
#pragma once

#include <cstdint>

namespace allocations {

// Switches counting on from zero.
void start();
// Switches counting off and returns the number of allocations since start().
std::uint64_t stop();
// The number of allocations since start(), counting on.
std::uint64_t sinceStart();

} // namespace allocations
