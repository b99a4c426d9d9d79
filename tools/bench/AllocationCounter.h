// Counts the heap allocations made through operator new while counting is switched on.
#pragma once

#include <cstdint>

namespace allocations {

// Switches counting on from zero.
void start();
// Switches counting off and returns the number of allocations since start().
std::uint64_t stop();

} // namespace allocations
