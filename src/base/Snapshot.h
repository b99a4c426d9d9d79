// Storage for one saved state of a fight, reserved before play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Plain bytes and a mark of the fight they belong to; only the fight reads or
// writes them. Reserving is the one allocation: saving into reserved storage and
// restoring from it allocate nothing.
class Snapshot final {
public:
    Snapshot() = default;

    // Makes room for size bytes, for a fight marked owner.
    void reserve(std::size_t size, std::uint64_t owner);
    // Room for a fight of that mark and size.
    bool fits(std::size_t size, std::uint64_t owner) const { return bytes.size() == size && mark == owner; }
    bool isFilled() const { return filled; }
    void setFilled(bool value) { filled = value; }

    std::uint8_t* data() { return bytes.data(); }
    const std::uint8_t* data() const { return bytes.data(); }
    std::size_t size() const { return bytes.size(); }
    std::uint64_t owner() const { return mark; }

    // Both hold the same saved state, byte for byte.
    bool sameState(const Snapshot& other) const;

private:
    std::vector<std::uint8_t> bytes;
    std::uint64_t mark = 0;
    bool filled = false;
};
