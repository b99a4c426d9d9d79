// Entry point of the sound part of the data generator: music and effects.
#include "sound/Sounds.h"

#include "sound/Mixer.h"
#include "sound/OggWriter.h"
#include "sound/Songs.h"
#include "sound/SoundEffects.h"
#include "sound/WavWriter.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

namespace datagen {

namespace {
constexpr const char* MUSIC_FOLDER = "Data/Music";
constexpr const char* SOUND_FOLDER = "Data/Sound";
constexpr float VORBIS_QUALITY = 0.4f;
// A fixed Ogg stream serial number keeps every build's files byte-identical.
constexpr int OGG_SERIAL_NUMBER = 0x56444741;

struct MusicTrack {
    const char* fileName;
    sound::Song (*compose)();
};

constexpr MusicTrack MUSIC_TRACKS[] = {
    {"LoveLikeWinter.ogg", sound::composeLoveLikeWinter},
    {"DimensionalRift.ogg", sound::composeDimensionalRift},
    {"Junkyard.ogg", sound::composeJunkyard},
    {"Nebula.ogg", sound::composeNebula},
    {"NorthernEdge.ogg", sound::composeNorthernEdge},
    {"SectorX1AV8.ogg", sound::composeSectorX1AV8},
};

struct EffectFile {
    const char* fileName;
    sound::StereoBuffer (*render)();
};

constexpr EffectFile EFFECTS[] = {
    {"Bonk.wav", sound::renderBonk},
    {"Explode.wav", sound::renderExplosion},
};

bool
makeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "datagen: cannot create " << folder.string() << ": " << error.message() << '\n';
        return false;
    }
    return true;
}

bool
writeMusic(const std::filesystem::path& path, const sound::Song& song, sound::Mixer& mixer)
{
    if (!sound::writeOggVorbis(path.string(), mixer.render(song), VORBIS_QUALITY, OGG_SERIAL_NUMBER)) {
        std::cerr << "datagen: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

bool
writeEffect(const std::filesystem::path& folder, const EffectFile& effect)
{
    const std::filesystem::path path = folder / effect.fileName;
    if (!sound::writeWav16(path.string(), effect.render())) {
        std::cerr << "datagen: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}
} // namespace

bool
writeSounds(const std::string& root)
{
    const std::filesystem::path musicFolder = std::filesystem::path(root) / MUSIC_FOLDER;
    const std::filesystem::path soundFolder = std::filesystem::path(root) / SOUND_FOLDER;
    if (!makeFolder(musicFolder) || !makeFolder(soundFolder)) {
        return false;
    }
    bool allWritten = true;
    try {
        for (const EffectFile& effect : EFFECTS) {
            allWritten = writeEffect(soundFolder, effect) && allWritten;
        }
        // Composing is quick; all the songs are composed first so the mixer
        // can take the memory for the longest one once and reuse it.
        std::vector<sound::Song> songs;
        std::size_t longest = 0;
        for (const MusicTrack& track : MUSIC_TRACKS) {
            songs.push_back(track.compose());
            longest = std::max(longest, songs.back().lengthSamples());
        }
        sound::Mixer mixer;
        mixer.reserve(longest);
        for (std::size_t i = 0; i < songs.size(); ++i) {
            allWritten = writeMusic(musicFolder / MUSIC_TRACKS[i].fileName, songs[i], mixer) && allWritten;
        }
    } catch (const std::exception& error) {
        // A mistake in a song's own text (a bad note or chord name) or a lack of memory ends up here.
        std::cerr << "datagen: sound generation failed: " << error.what() << '\n';
        return false;
    }
    return allWritten;
}

} // namespace datagen
