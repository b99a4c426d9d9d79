// Runs of equal values, read back one frame at a time.
#include "replay/RunReader.h"

namespace replay {

namespace {

constexpr std::uint8_t LOW_SEVEN_BITS = 0x7F;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
constexpr int BITS_PER_BYTE = 7;
constexpr int NUMBER_BITS = 64;

} // namespace

// Bytes 3, 5 give the value 5 on three calls while left falls from 3 to 0; only then is the next
// run read.
bool
RunReader::next(std::uint64_t& frameValue)
{
    if (broken) {
        return false;
    }
    if (left == 0) {
        if (position == size) {
            return false;
        }
        // A count of zero has to be refused, or --left would wrap round to a huge run. The count
        // may have been read before the value failed, so left is cleared.
        if (!readNumber(data, size, position, left) || left == 0 || !readNumber(data, size, position, value)) {
            broken = true;
            left = 0;
            return false;
        }
    }
    --left;
    frameValue = value;
    return true;
}

bool
RunReader::readNumber(const std::uint8_t* data, std::size_t size, std::size_t& position, std::uint64_t& number)
{
    number = 0;
    for (int shift = 0; shift < NUMBER_BITS; shift += BITS_PER_BYTE) {
        if (position >= size) {
            return false;
        }
        const std::uint8_t byte = data[position++];
        // Shift 0 skips the test below because shifting 64 bits by 64 is undefined. At shift 63,
        // bits may be only 0 or 1.
        const std::uint64_t bits = byte & LOW_SEVEN_BITS;
        // The last of ten bytes may hold only the top bit.
        if (shift > 0 && (bits >> (NUMBER_BITS - shift)) != 0) {
            return false;
        }
        number |= bits << shift;
        if ((byte & MORE_FOLLOWS) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace replay
