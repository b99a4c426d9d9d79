// Little-endian field writing with a bounds check on every field.
#include "net/WireWriter.h"

#include <algorithm>

namespace {

constexpr int BITS_PER_BYTE = 8;
constexpr std::uint64_t BYTE_MASK = 0xFFu;

} // namespace

bool
WireWriter::claim(std::size_t count)
{
    // used never passes room, so the subtraction cannot wrap. A failure sticks: even a smaller
    // field that would fit is refused afterwards.
    ok = ok && room - used >= count;
    return ok;
}

void
WireWriter::little(std::uint64_t value, std::size_t count)
{
    if (!claim(count)) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Lowest byte first, whatever the machine's own byte order: 0x1234 goes out as 34 12, the
        // order WireReader puts back together.
        out[used + i] = static_cast<std::uint8_t>((value >> (BITS_PER_BYTE * i)) & BYTE_MASK);
    }
    used += count;
}

void
WireWriter::u8(std::uint8_t value)
{
    little(value, sizeof value);
}

void
WireWriter::u16(std::uint16_t value)
{
    little(value, sizeof value);
}

void
WireWriter::u32(std::uint32_t value)
{
    little(value, sizeof value);
}

void
WireWriter::u64(std::uint64_t value)
{
    little(value, sizeof value);
}

void
WireWriter::bytes(const std::uint8_t* data, std::size_t count)
{
    // All or nothing: a block that does not fit leaves no partial copy behind.
    if (!claim(count)) {
        return;
    }
    std::copy(data, data + count, out + used);
    used += count;
}
