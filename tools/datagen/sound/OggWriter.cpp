// Encodes stereo audio as an Ogg Vorbis file.
#include "sound/OggWriter.h"

#include "sound/AudioFormat.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace datagen::sound {

namespace {
constexpr int CHANNELS = 2;
constexpr std::size_t BLOCK_SAMPLES = 4096;
constexpr const char* ENCODER_TAG = "ENCODER=Voidarc datagen";

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Owns the encoder's state structures and clears them in reverse order.
class VorbisEncoder {
public:
    VorbisEncoder() = default;
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder()
    {
        if (streamReady) {
            ogg_stream_clear(&stream);
        }
        if (blockReady) {
            vorbis_block_clear(&block);
        }
        if (dspReady) {
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    bool
    open(float quality, int serialNumber)
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        if (vorbis_encode_init_vbr(&info, CHANNELS, SAMPLE_RATE_HZ, quality) != 0) {
            return false;
        }
        vorbis_comment_add(&comment, ENCODER_TAG);
        dspReady = vorbis_analysis_init(&dsp, &info) == 0;
        blockReady = dspReady && vorbis_block_init(&dsp, &block) == 0;
        streamReady = ogg_stream_init(&stream, serialNumber) == 0;
        return dspReady && blockReady && streamReady;
    }

    bool
    writeHeaders(std::FILE* file)
    {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The audio must start on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) {
            if (!writePage(file, page)) {
                return false;
            }
        }
        return true;
    }

    // Hands samples to the encoder (none at all marks the end) and writes every page it completes.
    bool
    encode(std::FILE* file, const StereoBuffer& audio, std::size_t first, std::size_t count)
    {
        if (count > 0) {
            float** buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(audio.left.begin() + static_cast<std::ptrdiff_t>(first), count, buffers[0]);
            std::copy_n(audio.right.begin() + static_cast<std::ptrdiff_t>(first), count, buffers[1]);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    if (!writePage(file, page)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool
    finish(std::FILE* file)
    {
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) {
            if (!writePage(file, page)) {
                return false;
            }
        }
        return true;
    }

private:
    static bool
    writePage(std::FILE* file, const ogg_page& page)
    {
        const auto headerLength = static_cast<std::size_t>(page.header_len);
        const auto bodyLength = static_cast<std::size_t>(page.body_len);
        return std::fwrite(page.header, 1, headerLength, file) == headerLength &&
               std::fwrite(page.body, 1, bodyLength, file) == bodyLength;
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    bool blockReady = false;
    bool streamReady = false;
};
} // namespace

bool
writeOggVorbis(const std::string& path, const StereoBuffer& audio, float quality, int serialNumber)
{
    VorbisEncoder encoder;
    if (!encoder.open(quality, serialNumber)) {
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || !encoder.writeHeaders(file.get())) {
        return false;
    }
    for (std::size_t first = 0; first < audio.size(); first += BLOCK_SAMPLES) {
        if (!encoder.encode(file.get(), audio, first, std::min(BLOCK_SAMPLES, audio.size() - first))) {
            return false;
        }
    }
    if (!encoder.encode(file.get(), audio, audio.size(), 0) || !encoder.finish(file.get())) {
        return false;
    }
    return std::fflush(file.get()) == 0;
}

} // namespace datagen::sound
