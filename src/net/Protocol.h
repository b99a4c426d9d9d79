// The wire format of the messages between two machines: each field written on its
// own, little-endian, and every field checked as it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/Message.h"

namespace protocol {

// Why a packet was refused.
enum class ReadError {
    NONE,
    EMPTY,
    OVERSIZED,
    UNKNOWN_TYPE,
    // It ended before its last field.
    TRUNCATED,
    // A field held a value no machine sends.
    BAD_FIELD,
    // Bytes were left after its last field.
    TRAILING_BYTES,
};

// Reads one packet into out. Anything but NONE leaves out meaningless; nothing is
// read outside data[0, size).
ReadError read(const std::uint8_t* data, std::size_t size, Message& out);
// Writes message into out and gives its size: 0 when it does not fit or holds
// values read() would refuse, so a machine never sends what the other drops.
std::size_t write(const Message& message, std::uint8_t* out, std::size_t capacity);

const char* describe(ReadError error);

// One seat's frame in its byte, and back.
std::uint8_t pack(const SeatFrame& frame);
SeatFrame unpack(std::uint8_t bits);

// Empty when two machines with these hellos can play together, else what the player
// is told: what differs, said of the other machine.
std::string refusal(const Hello& mine, const Hello& theirs);

} // namespace protocol
