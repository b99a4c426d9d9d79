// Writes stereo audio as a 16-bit PCM WAV file.
#include "sound/WavWriter.h"

#include "sound/AudioFormat.h"
#include "sound/Prng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace datagen::sound {

namespace {
// Builds the whole file in memory, header first and then interleaved samples, and writes it in one
// go. The put helpers append the low byte first, as RIFF demands, whatever the byte order of the
// machine. One dither generator with a fixed seed runs through both channels, so equal audio gives
// equal bytes.
constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 2;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;
constexpr std::uint16_t BYTES_PER_FRAME = CHANNELS * BITS_PER_SAMPLE / 8;
constexpr std::uint32_t FORMAT_CHUNK_BYTES = 16;
// "WAVE" plus the format chunk's and the data chunk's headers.
constexpr std::uint32_t RIFF_OVERHEAD_BYTES = 4 + (8 + FORMAT_CHUNK_BYTES) + 8;
// Limiting to this value on both sides keeps the range symmetric, so -32768 is not produced.
constexpr float FULL_SCALE = 32767.0f;
constexpr std::uint64_t DITHER_SEED = 0x57415645;

void
putU16(std::vector<char>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void
putU32(std::vector<char>& bytes, std::uint32_t value)
{
    putU16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// Copies exactly four characters, so the tag must have at least that many; its terminator is not
// written.
void
putTag(std::vector<char>& bytes, const char* tag)
{
    bytes.insert(bytes.end(), tag, tag + 4);
}

// Triangular dither of one least significant bit hides the rounding in quiet tails.
std::int16_t
quantise(float sample, Prng& dither)
{
    const float noise = (static_cast<float>(dither.uniform()) - static_cast<float>(dither.uniform()));
    // The noise is added after scaling, so it is measured in output steps.
    const float scaled = std::round(sample * FULL_SCALE + noise);
    // Clamping must precede the cast, as converting an out-of-range float is undefined. A sample
    // of 1.2 ends at 32767.
    return static_cast<std::int16_t>(std::clamp(scaled, -FULL_SCALE, FULL_SCALE));
}
} // namespace

bool
writeWav16(const std::string& path, const StereoBuffer& audio)
{
    const auto dataBytes = static_cast<std::uint32_t>(audio.size() * BYTES_PER_FRAME);
    std::vector<char> bytes;
    bytes.reserve(RIFF_OVERHEAD_BYTES + 8 + dataBytes);
    putTag(bytes, "RIFF");
    // The size leaves out the RIFF tag and this field itself: 1000 frames give 36 + 4000 = 4036.
    putU32(bytes, RIFF_OVERHEAD_BYTES + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putU32(bytes, FORMAT_CHUNK_BYTES);
    putU16(bytes, PCM_FORMAT);
    putU16(bytes, CHANNELS);
    putU32(bytes, SAMPLE_RATE_HZ);
    putU32(bytes, static_cast<std::uint32_t>(SAMPLE_RATE_HZ) * BYTES_PER_FRAME);
    putU16(bytes, BYTES_PER_FRAME);
    putU16(bytes, BITS_PER_SAMPLE);
    putTag(bytes, "data");
    putU32(bytes, dataBytes);
    Prng dither(DITHER_SEED);
    for (std::size_t i = 0; i < audio.size(); ++i) {
        putU16(bytes, static_cast<std::uint16_t>(quantise(audio.left[i], dither)));
        putU16(bytes, static_cast<std::uint16_t>(quantise(audio.right[i], dither)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing pushes buffered bytes out, so a failed open or a late write error shows in the
    // result.
    return static_cast<bool>(file.flush());
}

} // namespace datagen::sound
