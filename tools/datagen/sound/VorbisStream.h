// One Ogg Vorbis stream being encoded: owns the encoder's state and writes its pages.
#pragma once

#include "sound/StereoBuffer.h"

#include <vorbis/vorbisenc.h>

#include <cstddef>
#include <cstdio>

namespace datagen::sound {

class VorbisStream final {
public:
    VorbisStream() = default;
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Sets up a stereo variable-bit-rate encoder at SAMPLE_RATE_HZ; false if libvorbis refuses.
    bool open(float quality, int serialNumber);
    // Writes the three header packets on pages of their own, as the format requires.
    bool writeHeaders(std::FILE* file);
    // Encodes audio samples [first, first + count) and writes every page that fills up.
    bool encode(std::FILE* file, const StereoBuffer& audio, std::size_t first, std::size_t count);
    // Marks the end of the audio and writes the last pages.
    bool finish(std::FILE* file);

private:
    bool analyse(std::FILE* file);
    bool flush(std::FILE* file);
    static bool writePage(std::FILE* file, const ogg_page& page);

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool infoReady = false;
    bool dspReady = false;
    bool blockReady = false;
    bool streamReady = false;
};

} // namespace datagen::sound
