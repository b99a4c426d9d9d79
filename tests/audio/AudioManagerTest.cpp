// The mixer device's lifetime, its volume scale and a failed start.
#include "audio/AudioManager.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/SilentWav.h"
#include "audio/Sound.h"
#include "support/ScopedEnvironment.h"
#include "support/ScratchDir.h"

namespace {

// Points SDL at an audio driver that does not exist for the lifetime of the object.
class MissingAudioDriver {
public:
    // The driver member is built before this body runs, so the environment already names the
    // missing driver. Quitting the subsystem here makes the next audio start choose a driver
    // afresh instead of keeping one already running.
    MissingAudioDriver() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    // This body runs before the driver member is destroyed, so the audio subsystem is released
    // first and a later start picks its driver again.
    ~MissingAudioDriver() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    MissingAudioDriver(const MissingAudioDriver&) = delete;
    MissingAudioDriver& operator=(const MissingAudioDriver&) = delete;

private:
    testsupport::ScopedEnvironment driver{{"SDL_AUDIODRIVER", "no-such-driver"}};
};

TEST(AudioManager, MixerVolumeTruncatesPercentOfFullScale)
{
    const struct {
        // Full scale is 128. 15% gives 19.2 and 99% gives 126.72, so 19 and 126 hold only when the
        // fraction is cut off; rounding would turn 99% into 127.
        int percent;
        int volume;
    } cases[] = {{50, 64}, {15, 19}, {0, 0}, {100, 128}, {99, 126}};
    for (const auto& c : cases) {
        EXPECT_EQ(AudioManager::mixerVolume(c.percent), c.volume) << c.percent << "%";
    }
}

TEST(AudioManager, OpensStereo16BitMixerAt44100HzUntilDestroyed)
{
    testsupport::ScratchDir scratch;
    {
        AudioManager audio;
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        // Mix_QuerySpec returns how many times the device has been opened, so 1 means a single
        // open and the 0 after the inner scope means it was closed again.
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels), 1);
        EXPECT_EQ(frequency, 44100);
        EXPECT_EQ(format, AUDIO_S16LSB);
        EXPECT_EQ(channels, 2);
        // An argument of -1 only reports the channel count and changes nothing.
        EXPECT_EQ(Mix_AllocateChannels(-1), MIX_CHANNELS) << "the mixer's own number of effect channels";
    }
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(scratch.logMessages().empty());
}

TEST(AudioManager, MusicAndEffectsStartAtHalfVolume)
{
    testsupport::ScratchDir scratch;
    AudioManager audio;
    EXPECT_EQ(audio.music.getVolume(), 50);
    EXPECT_EQ(audio.effects.getVolume(), 50);
    EXPECT_EQ(audio.music.getFileName(), "");
    EXPECT_FALSE(audio.music.isPlaying());
}

TEST(AudioManager, FailedOpenIsLoggedAndLaterAudioCallsFailSoftly)
{
    testsupport::ScratchDir scratch;
    // The file really exists, so the load below fails for want of a mixer and not for want of a
    // file.
    scratch.write("Data/Sound/Bonk.wav", testsupport::silentWav(100));
    MissingAudioDriver driver;
    AudioManager audio;
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);

    Sound bonk;
    bonk.load("Data/Sound/Bonk.wav");
    EXPECT_EQ(bonk.getChunk(), nullptr);
    audio.effects.play(&bonk);
    audio.music.play();
    audio.music.fadeOut(1000);
    EXPECT_FALSE(audio.music.isPlaying());

    const std::vector<std::string> expected = {
        "Audio failed to initialize.",
        "Error loading sound file: Data/Sound/Bonk.wav",
    };
    EXPECT_EQ(scratch.logMessages(), expected);
}

} // namespace
