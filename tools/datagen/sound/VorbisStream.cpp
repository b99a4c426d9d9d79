// One Ogg Vorbis stream being encoded: owns the encoder's state and writes its pages.
#include "sound/VorbisStream.h"

#include "sound/AudioFormat.h"

#include <algorithm>

namespace datagen::sound {

namespace {
// Passes stereo float samples through libvorbis and libogg and writes the resulting pages to a
// file the caller has opened. The calls must come in the order open, writeHeaders, encode as often
// as needed, then finish, because they all advance the same encoder state. Samples enter through
// encode, and analyse turns whatever is ready into packets and full pages. A failed write travels
// back up as false.
constexpr int CHANNELS = 2;
constexpr const char* ENCODER_TAG = "ENCODER=Voidarc datagen";
} // namespace

// The flags record how far open() came, so a stream that was set up only in part is cleared only
// in part.
VorbisStream::~VorbisStream()
{
    // libvorbis wants its structures cleared in the reverse order of their set-up.
    if (streamReady) {
        ogg_stream_clear(&stream);
    }
    if (blockReady) {
        vorbis_block_clear(&block);
    }
    if (dspReady) {
        vorbis_dsp_clear(&dsp);
    }
    if (infoReady) {
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
}

bool
VorbisStream::open(float quality, int serialNumber)
{
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    // Set before the encoder is configured, so the destructor also clears these two when the next
    // step is refused.
    infoReady = true;
    if (vorbis_encode_init_vbr(&info, CHANNELS, SAMPLE_RATE_HZ, quality) != 0) {
        return false;
    }
    vorbis_comment_add(&comment, ENCODER_TAG);
    dspReady = vorbis_analysis_init(&dsp, &info) == 0;
    // A block is built on the analysis state, so the short circuit skips it when that state
    // failed.
    blockReady = dspReady && vorbis_block_init(&dsp, &block) == 0;
    streamReady = ogg_stream_init(&stream, serialNumber) == 0;
    return dspReady && blockReady && streamReady;
}

bool
VorbisStream::writeHeaders(std::FILE* file)
{
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // A flush forces out a partly filled page, so the audio begins on a fresh one.
    return flush(file);
}

// The range must lie within audio, and count must not be 0, which libvorbis takes as the end of
// the stream.
bool
VorbisStream::encode(std::FILE* file, const StereoBuffer& audio, std::size_t first, std::size_t count)
{
    // The buffers belong to libvorbis and have room for count samples per channel; the later call
    // reports how many were filled.
    float** buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    std::copy_n(audio.left.begin() + static_cast<std::ptrdiff_t>(first), count, buffers[0]);
    std::copy_n(audio.right.begin() + static_cast<std::ptrdiff_t>(first), count, buffers[1]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    return analyse(file);
}

bool
VorbisStream::finish(std::FILE* file)
{
    // Writing no samples tells the encoder the stream ends here; the last page
    // then records the exact sample count, so the decoded track has the loop's length.
    vorbis_analysis_wrote(&dsp, 0);
    return analyse(file) && flush(file);
}

// Drains the encoder in three levels: blocks give packets, and packets fill pages. Samples too few
// for a block stay inside until more arrive or the end is marked.
bool
VorbisStream::analyse(std::FILE* file)
{
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        // No packet is taken here because the bitrate manager hands them out below.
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
VorbisStream::flush(std::FILE* file)
{
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        if (!writePage(file, page)) {
            return false;
        }
    }
    return true;
}

// Header and body lie in separate memory, and a short write of either counts as failure.
bool
VorbisStream::writePage(std::FILE* file, const ogg_page& page)
{
    const auto headerLength = static_cast<std::size_t>(page.header_len);
    const auto bodyLength = static_cast<std::size_t>(page.body_len);
    return std::fwrite(page.header, 1, headerLength, file) == headerLength &&
           std::fwrite(page.body, 1, bodyLength, file) == bodyLength;
}

} // namespace datagen::sound
