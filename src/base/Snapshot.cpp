// Storage for one saved state of a fight, reserved before play.
#include "base/Snapshot.h"

#include <cstring>

void
Snapshot::reserve(std::size_t size, std::uint64_t owner)
{
    bytes.assign(size, 0);
    mark = owner;
    filled = false;
}

bool
Snapshot::sameState(const Snapshot& other) const
{
    return filled && other.filled && mark == other.mark && bytes.size() == other.bytes.size()
           && std::memcmp(bytes.data(), other.bytes.data(), bytes.size()) == 0;
}
