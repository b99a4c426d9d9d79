// The record's file layout: a fixed little-endian layout written and read field by
// field, every field bounds-checked on the way in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/ReplayRecord.h"

// The layout, in order:
//   the tag "VOIDARC" and a zero byte, the format version (16 bits);
//   the game's version (a length byte and its characters), the data digest (64),
//   the seed (32), the sector, both ships and who flew each seat (a byte each), the
//   play area's width and height (16 each), the date (64, signed);
//   the frame count (32); for each stream its length in bytes (32) and its runs;
//   the count of checkpoint digests (32) and the digests (64 each), the final digest (64);
//   a check value (64) of every byte before it.
class ReplayCodec final {
public:
    static constexpr std::uint16_t FORMAT_VERSION = 1;
    // No record is read into memory past this size.
    static constexpr std::size_t LARGEST_FILE_BYTES = 64u << 20;

    static std::vector<std::uint8_t> encode(const replay::ReplayRecord& record);
    // Reads a record from size bytes at data. Refuses (false, problem says why in a
    // sentence) another format version, a truncated or damaged record and anything
    // the rules could not be built from.
    static bool decode(const std::uint8_t* data, std::size_t size, replay::ReplayRecord& record, std::string& problem);
    // The check value of size bytes at data (the record's last field).
    static std::uint64_t checkValue(const std::uint8_t* data, std::size_t size);

    // Reads the record in file; a file that cannot be read or is refused is logged
    // (naming the file and why, the line also left in problem) and gives false.
    static bool readFile(const std::string& file, replay::ReplayRecord& record, std::string& problem);
};
