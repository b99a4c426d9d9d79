// Writes one stream of a record as runs of equal values into a buffer reserved
// beforehand, so that recording allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace replay {

// A run is two unsigned LEB128 numbers: how many frames it covers (at least one),
// then the value they share.
class RunWriter final {
public:
    // The most bytes one number takes.
    static constexpr std::size_t MAX_NUMBER_BYTES = 10;

    // Writes into out, which the caller has reserved; a run that would not fit in
    // what is reserved is not written.
    explicit RunWriter(std::vector<std::uint8_t>& out)
        : bytes(out)
    {
    }

    // One more frame of value. False (nothing changed) when the run it ends does not
    // fit in the reserved buffer.
    bool add(std::uint64_t value);
    // Writes the run under way. False when it does not fit.
    bool flush();
    // Whether the reserved buffer still has room for the run under way to end.
    bool hasRoom() const;

    // Appends value as an unsigned LEB128 number; the caller checks the room.
    static void appendNumber(std::vector<std::uint8_t>& out, std::uint64_t value);

private:
    std::vector<std::uint8_t>& bytes;
    std::uint64_t value = 0;
    std::uint64_t count = 0;
};

} // namespace replay
