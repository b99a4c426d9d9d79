// Reads a received packet field by field, little-endian, never past its end.
#pragma once

#include <cstddef>
#include <cstdint>

// A read past the end gives 0, reads nothing and marks the packet truncated; every
// later read fails too, so a reader checks once after its last field.
class WireReader final {
public:
    WireReader(const std::uint8_t* data, std::size_t size) : in(data), length(size) {}

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    // Copies count bytes to out (nothing when they are not all there).
    void bytes(std::uint8_t* out, std::size_t count);

    bool isOk() const { return ok; }
    bool atEnd() const { return ok && read == length; }

private:
    // Whether count more bytes are there; a read that finds them missing marks the
    // packet truncated.
    bool claim(std::size_t count);
    std::uint64_t little(std::size_t count);

    const std::uint8_t* in;
    std::size_t length;
    std::size_t read = 0;
    bool ok = true;
};
