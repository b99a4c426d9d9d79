// Little-endian field reading with a bounds check on every field.
#include "net/WireReader.h"

#include <algorithm>

namespace {

constexpr int BITS_PER_BYTE = 8;

} // namespace

bool
WireReader::claim(std::size_t count)
{
    // read never passes length, so the subtraction cannot wrap, as read + count could for a huge
    // count. Once ok is false it stays false.
    ok = ok && length - read >= count;
    return ok;
}

std::uint64_t
WireReader::little(std::size_t count)
{
    if (!claim(count)) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Widened before the shift, since a byte would otherwise be shifted as an int, too narrow
        // for a u64's upper bytes. Bytes 34 12 give 0x1234.
        value |= static_cast<std::uint64_t>(in[read + i]) << (BITS_PER_BYTE * i);
    }
    read += count;
    return value;
}

std::uint8_t
WireReader::u8()
{
    return static_cast<std::uint8_t>(little(sizeof(std::uint8_t)));
}

std::uint16_t
WireReader::u16()
{
    return static_cast<std::uint16_t>(little(sizeof(std::uint16_t)));
}

std::uint32_t
WireReader::u32()
{
    return static_cast<std::uint32_t>(little(sizeof(std::uint32_t)));
}

std::uint64_t
WireReader::u64()
{
    return little(sizeof(std::uint64_t));
}

void
WireReader::bytes(std::uint8_t* out, std::size_t count)
{
    // On failure out keeps whatever it held.
    if (!claim(count)) {
        return;
    }
    std::copy(in + read, in + read + count, out);
    read += count;
}
