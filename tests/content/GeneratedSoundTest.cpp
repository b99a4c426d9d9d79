// The generated music and effects as the game plays them: every track's end runs
// into its start at the same level, and effects at the game's volumes sit near
// the music without ever driving the mix to full scale.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/Music.h"
#include "content/SectorTable.h"
#include "support/ScratchDir.h"

namespace {

// The options screen's effects volume while sound is on.
constexpr int EFFECTS_ON_PERCENT = 15;
constexpr double JOIN_WINDOW_S = 0.25;
constexpr double MAX_JOIN_JUMP_DB = 3.0;
// Either side of the join this far under the track's own level is a fade, not music.
constexpr double MAX_JOIN_DIP_DB = 12.0;
// The window in which a listener hears an effect's loudness.
constexpr double LOUDNESS_WINDOW_S = 0.4;
// An explosion may sit this far under the music and a single effect this far over it.
constexpr double MAX_EFFECT_UNDER_MUSIC_DB = 3.0;
constexpr double MAX_EFFECT_OVER_MUSIC_DB = 6.0;
constexpr double FULL_SCALE = 32768.0;

const char* const EFFECT_FILES[] = {"Data/Sound/Bonk.wav", "Data/Sound/Explode.wav"};
constexpr const char* EXPLOSION_FILE = "Data/Sound/Explode.wav";

double
toDecibels(double level)
{
    return 20.0 * std::log10(std::max(level, 1e-9));
}

// One decoded file in the mixer's output format, as the game hears it before its volumes apply.
class Decoded {
public:
    explicit Decoded(const std::string& path)
    {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            return;
        }
        const auto* data = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        samples.assign(data, data + chunk->alen / sizeof(std::int16_t));
        Mix_FreeChunk(chunk);
    }

    bool empty() const { return samples.size() < CHANNELS; }
    std::size_t frames() const { return samples.size() / CHANNELS; }

    double peak() const
    {
        int loudest = 0;
        for (const std::int16_t sample : samples) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest / FULL_SCALE;
    }

    // RMS of count frames from first, reading past the end round to the start as a loop plays.
    double rms(std::size_t first, std::size_t count) const
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < count * CHANNELS; ++i) {
            const double sample = samples[(first * CHANNELS + i) % samples.size()] / FULL_SCALE;
            sum += sample * sample;
        }
        return std::sqrt(sum / static_cast<double>(count * CHANNELS));
    }

    // The loudest RMS over any window of count frames (the whole file when shorter).
    double loudestRms(std::size_t count) const
    {
        count = std::min(count, frames());
        double best = 0.0;
        const std::size_t step = std::max<std::size_t>(1, count / 8);
        for (std::size_t first = 0; first + count <= frames(); first += step) {
            best = std::max(best, rms(first, count));
        }
        return best;
    }

    static constexpr std::size_t CHANNELS = 2;

private:
    std::vector<std::int16_t> samples;
};

class GeneratedSoundTest : public testing::Test {
protected:
    GeneratedSoundTest()
    {
        std::filesystem::create_directory_symlink(std::filesystem::path(VOIDARC_RUN_DIR) / "Data",
                                                  scratch.getPath() / "Data");
        int channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
            open = format == AUDIO_S16SYS && channels == static_cast<int>(Decoded::CHANNELS);
        }
    }

    std::size_t framesIn(double seconds) const { return static_cast<std::size_t>(seconds * rate); }

    static std::vector<std::string> musicFiles()
    {
        std::set<std::string> files;
        for (const content::SectorRow& sector : content::SECTORS) {
            files.insert(sector.musicFile);
        }
        return {files.begin(), files.end()};
    }

    testsupport::ScratchDir scratch;
    AudioManager audio;
    int rate = 0;
    bool open = false;
};

TEST_F(GeneratedSoundTest, EveryTrackRunsFromItsEndIntoItsStartWithoutAFadeOrAJump)
{
    ASSERT_TRUE(open) << "the mixer is not open in 16-bit stereo";
    for (const std::string& file : musicFiles()) {
        const Decoded track(file);
        ASSERT_FALSE(track.empty()) << file << ": " << Mix_GetError();
        const std::size_t window = framesIn(JOIN_WINDOW_S);
        const double whole = toDecibels(track.rms(0, track.frames()));
        const double end = toDecibels(track.rms(track.frames() - window, window));
        const double start = toDecibels(track.rms(0, window));
        EXPECT_LE(std::fabs(start - end), MAX_JOIN_JUMP_DB)
            << file << ": the last " << JOIN_WINDOW_S << " s play at " << end << " dBFS, the first at " << start;
        EXPECT_GE(end, whole - MAX_JOIN_DIP_DB) << file << ": fades to " << end << " dBFS under " << whole;
        EXPECT_GE(start, whole - MAX_JOIN_DIP_DB) << file << ": starts at " << start << " dBFS under " << whole;
    }
}

// The mixer starts every effect asked for within one mixing period on the same
// sample, so at worst each of its default channels peaks together with the music.
TEST_F(GeneratedSoundTest, MusicAndEveryDefaultChannelAtTheirPeaksStayUnderFullScale)
{
    ASSERT_TRUE(open) << "the mixer is not open in 16-bit stereo";
    const double musicGain = AudioManager::mixerVolume(Music().getVolume()) / static_cast<double>(MIX_MAX_VOLUME);
    const double effectGain = AudioManager::mixerVolume(EFFECTS_ON_PERCENT) / static_cast<double>(MIX_MAX_VOLUME);
    double musicPeak = 0.0;
    for (const std::string& file : musicFiles()) {
        const Decoded track(file);
        ASSERT_FALSE(track.empty()) << file << ": " << Mix_GetError();
        musicPeak = std::max(musicPeak, track.peak());
    }
    double effectPeak = 0.0;
    for (const char* file : EFFECT_FILES) {
        const Decoded effect(file);
        ASSERT_FALSE(effect.empty()) << file << ": " << Mix_GetError();
        effectPeak = std::max(effectPeak, effect.peak());
    }
    const double worst = musicGain * musicPeak + MIX_CHANNELS * effectGain * effectPeak;
    EXPECT_LT(worst, 1.0) << "music peaks at " << toDecibels(musicPeak) << " dBFS and effects at "
                          << toDecibels(effectPeak) << " dBFS in their files";
}

TEST_F(GeneratedSoundTest, EffectsPlayNearTheMusicNeverFarOverIt)
{
    ASSERT_TRUE(open) << "the mixer is not open in 16-bit stereo";
    const double musicGain = AudioManager::mixerVolume(Music().getVolume()) / static_cast<double>(MIX_MAX_VOLUME);
    const double effectGain = AudioManager::mixerVolume(EFFECTS_ON_PERCENT) / static_cast<double>(MIX_MAX_VOLUME);
    std::vector<double> levels;
    for (const char* effectFile : EFFECT_FILES) {
        const Decoded effect(effectFile);
        ASSERT_FALSE(effect.empty()) << effectFile << ": " << Mix_GetError();
        levels.push_back(toDecibels(effectGain * effect.loudestRms(framesIn(LOUDNESS_WINDOW_S))));
    }
    for (const std::string& file : musicFiles()) {
        const Decoded track(file);
        ASSERT_FALSE(track.empty()) << file << ": " << Mix_GetError();
        const double music = toDecibels(musicGain * track.rms(0, track.frames()));
        for (std::size_t e = 0; e < levels.size(); ++e) {
            const char* effectFile = EFFECT_FILES[e];
            const double level = levels[e];
            EXPECT_LE(level, music + MAX_EFFECT_OVER_MUSIC_DB)
                << effectFile << " plays at " << level << " dBFS over " << file << " at " << music;
            if (std::string(effectFile) == EXPLOSION_FILE) {
                EXPECT_GE(level, music - MAX_EFFECT_UNDER_MUSIC_DB)
                    << effectFile << " plays at " << level << " dBFS under " << file << " at " << music;
            }
        }
    }
}

} // namespace
