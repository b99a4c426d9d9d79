// Runs of equal values, written as they end.
#include "replay/RunWriter.h"

namespace replay {

namespace {

constexpr std::uint8_t LOW_SEVEN_BITS = 0x7F;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
constexpr int BITS_PER_BYTE = 7;

} // namespace

// A run stays in count and value until a different value arrives, so the last one reaches bytes
// only through a closing flush.
bool
RunWriter::add(std::uint64_t frameValue)
{
    if (count > 0 && frameValue == value) {
        ++count;
        return true;
    }
    if (!flush()) {
        return false;
    }
    value = frameValue;
    count = 1;
    return true;
}

bool
RunWriter::flush()
{
    if (count == 0) {
        return true;
    }
    // Room for both numbers is checked before either is written, so a run is never left half
    // written.
    if (!hasRoom()) {
        return false;
    }
    appendNumber(bytes, count);
    appendNumber(bytes, value);
    count = 0;
    return true;
}

bool
RunWriter::hasRoom() const
{
    return bytes.capacity() - bytes.size() >= 2 * MAX_NUMBER_BYTES;
}

// 300 becomes 0xAC 0x02: its low seven bits, 44, with the flag set, then 300 >> 7 = 2.
void
RunWriter::appendNumber(std::vector<std::uint8_t>& out, std::uint64_t number)
{
    while (number > LOW_SEVEN_BITS) {
        out.push_back(static_cast<std::uint8_t>((number & LOW_SEVEN_BITS) | MORE_FOLLOWS));
        number >>= BITS_PER_BYTE;
    }
    out.push_back(static_cast<std::uint8_t>(number));
}

} // namespace replay
