// Encodes stereo audio as an Ogg Vorbis file.
#include "sound/OggWriter.h"

#include "sound/VorbisStream.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace datagen::sound {

namespace {
// Opens the encoder before the file, so settings it refuses leave an existing file untouched, then
// writes the headers, the audio in blocks and the end of the stream.
constexpr std::size_t BLOCK_SAMPLES = 4096;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
} // namespace

bool
writeOggVorbis(const std::string& path, const StereoBuffer& audio, float quality, int serialNumber)
{
    VorbisStream stream;
    if (!stream.open(quality, serialNumber)) {
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || !stream.writeHeaders(file.get())) {
        return false;
    }
    for (std::size_t first = 0; first < audio.size(); first += BLOCK_SAMPLES) {
        if (!stream.encode(file.get(), audio, first, std::min(BLOCK_SAMPLES, audio.size() - first))) {
            return false;
        }
    }
    // Flushing here reports a failed write, such as a full disk, because the File deleter drops
    // the result of fclose.
    return stream.finish(file.get()) && std::fflush(file.get()) == 0;
}

} // namespace datagen::sound
