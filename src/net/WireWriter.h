// Writes a packet field by field, little-endian, into a buffer the caller owns.
#pragma once

#include <cstddef>
#include <cstdint>

// A write that would pass the end of the buffer writes nothing and marks the whole
// packet failed, so the caller checks once at the end.
class WireWriter final {
public:
    WireWriter(std::uint8_t* buffer, std::size_t capacity) : out(buffer), room(capacity) {}

    void u8(std::uint8_t value);
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void u64(std::uint64_t value);
    void bytes(const std::uint8_t* data, std::size_t count);

    bool isOk() const { return ok; }
    // The bytes written so far; 0 once a write failed.
    std::size_t size() const { return ok ? used : 0; }

private:
    // Whether count more bytes fit; a write that does not marks the packet failed.
    bool claim(std::size_t count);
    void little(std::uint64_t value, std::size_t count);

    std::uint8_t* out;
    std::size_t room;
    std::size_t used = 0;
    bool ok = true;
};
