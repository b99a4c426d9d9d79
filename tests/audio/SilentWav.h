// Tiny silent WAV files for the audio tests, built in memory.
#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// A mono, 16-bit PCM WAV file of the given length, every sample zero.
inline std::string
silentWav(int milliseconds)
{
    constexpr std::uint32_t RATE_HZ = 22050;
    constexpr std::uint16_t CHANNELS = 1;
    constexpr std::uint16_t BITS_PER_SAMPLE = 16;
    constexpr std::uint32_t FORMAT_CHUNK_BYTES = 16;
    constexpr std::uint16_t PCM_FORMAT = 1;
    constexpr std::uint32_t HEADER_BYTES_AFTER_SIZE = 36;
    constexpr std::uint32_t MS_PER_SECOND = 1000;
    constexpr std::uint16_t BLOCK_BYTES = CHANNELS * BITS_PER_SAMPLE / 8;

    const std::uint32_t frames = RATE_HZ * static_cast<std::uint32_t>(milliseconds) / MS_PER_SECOND;
    const std::uint32_t dataBytes = frames * BLOCK_BYTES;

    std::string wav;
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    wav += "RIFF";
    put(HEADER_BYTES_AFTER_SIZE + dataBytes, 4);
    wav += "WAVEfmt ";
    put(FORMAT_CHUNK_BYTES, 4);
    put(PCM_FORMAT, 2);
    put(CHANNELS, 2);
    put(RATE_HZ, 4);
    put(RATE_HZ * BLOCK_BYTES, 4);
    put(BLOCK_BYTES, 2);
    put(BITS_PER_SAMPLE, 2);
    wav += "data";
    put(dataBytes, 4);
    wav.append(dataBytes, '\0');
    return wav;
}

} // namespace testsupport
