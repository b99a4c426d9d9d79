// A running 64-bit hash of a fight's state, fed field by field.
#include "base/StateDigest.h"

#include <cstring>

namespace {

// The finaliser of the splitmix64 generator: every input bit reaches every output bit.
std::uint64_t
mix(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    value ^= value >> 31;
    return value;
}

} // namespace

void
StateDigest::add(std::uint64_t value)
{
    hash = mix(hash ^ mix(value + 0x9E3779B97F4A7C15ull));
}

void
StateDigest::add(float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
}

void
StateDigest::add(double value)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
}
