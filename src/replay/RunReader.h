// Reads one stream of a record back frame by frame, checking every byte it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace replay {

class RunReader final {
public:
    // Reads from bytes, which must outlive the reader.
    explicit RunReader(const std::vector<std::uint8_t>& bytes)
        : data(bytes.data())
        , size(bytes.size())
    {
    }

    // The next frame's value; false when the stream ends or a run is broken (see
    // isBroken).
    bool next(std::uint64_t& value);
    // Every byte of the stream has been read and no run is under way.
    bool isAtEnd() const { return left == 0 && position == size; }
    // A run was cut short or covers no frame, or a number overflows.
    bool isBroken() const { return broken; }

    // Reads an unsigned LEB128 number from data at position (moved past it). False
    // when it runs past size or does not fit 64 bits.
    static bool readNumber(const std::uint8_t* data, std::size_t size, std::size_t& position, std::uint64_t& value);

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
    std::uint64_t value = 0;
    std::uint64_t left = 0;
    bool broken = false;
};

} // namespace replay
