// A running 64-bit hash of a fight's state, fed field by field.
#pragma once

#include <cstdint>

// Two fights whose states were fed in the same order with the same values give the
// same value. Floats are taken by their bits, so a difference in the last bit of a
// position shows. Not for security: a fast, well-mixing hash for telling states apart.
class StateDigest final {
public:
    void add(std::uint64_t value);
    void add(std::int32_t value) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void add(std::uint32_t value) { add(static_cast<std::uint64_t>(value)); }
    void add(bool value) { add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    void add(float value);
    void add(double value);
    // Whether a link is set; where it points is the linked object's own business.
    void addLink(const void* link) { add(link != nullptr); }

    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
};
