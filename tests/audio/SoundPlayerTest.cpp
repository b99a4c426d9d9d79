// Effects played at the shared effects volume on the mixer's free channels.
#include "audio/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SilentWav.h"
#include "audio/Sound.h"
#include "support/ScratchDir.h"

namespace {

// At the 22050 Hz, 16-bit mono of silentWav, 200 ms comes to 22050 * 200 / 1000 = 4410 samples, or
// 8820 bytes of data.
constexpr int EFFECT_MS = 200;
// SDL_mixer reads -1 as every channel: Mix_Playing then returns how many are busy, and
// Mix_HaltChannel stops them all.
constexpr int ALL_CHANNELS = -1;

const std::string BONK = "Data/Sound/Bonk.wav";

using Messages = std::vector<std::string>;

// Holds the mixer's audio thread, so no effect can finish and free its channel
// while a test counts channels.
class MixerHeld {
public:
    MixerHeld() { SDL_LockAudio(); }
    ~MixerHeld() { SDL_UnlockAudio(); }
    // One lock pairs with one unlock; a copy would unlock a second time.
    MixerHeld(const MixerHeld&) = delete;
    MixerHeld& operator=(const MixerHeld&) = delete;
};

class SoundPlayerTest : public testing::Test {
protected:
    SoundPlayerTest()
    {
        scratch.write(BONK, testsupport::silentWav(EFFECT_MS));
        bonk.load(BONK);
    }

    // Members are built from top to bottom, so the working folder exists before the audio starts,
    // and they are destroyed in reverse, so bonk goes before the audio it was loaded under.
    // effects refers into audio and has to stay below it.
    testsupport::ScratchDir scratch;
    AudioManager audio;
    SoundPlayer& effects = audio.effects;
    Sound bonk;
};

TEST_F(SoundPlayerTest, PlayUsesTheEffectsVolumeInsteadOfTheSoundsOwn)
{
    ASSERT_NE(bonk.getChunk(), nullptr);
    // The mixer's scale ends at 128, and the fraction is dropped: 128 * 15 / 100 = 19.2 gives 19.
    const struct {
        int percent;
        int volume;
    } cases[] = {{15, 19}, {50, 64}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // At its own volume of 100 the chunk would stand at 128, so the expected value can only
        // come from the effects volume.
        bonk.setVolume(100);
        effects.setVolume(c.percent);
        EXPECT_EQ(effects.getVolume(), c.percent);

        MixerHeld held;
        effects.play(&bonk);
        // A volume of -1 asks for the chunk's volume without changing it.
        EXPECT_EQ(Mix_VolumeChunk(bonk.getChunk(), -1), c.volume);
        // Even a silent effect takes its channel.
        EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);
        // Without this the next case would count two busy channels instead of one.
        Mix_HaltChannel(ALL_CHANNELS);
    }
    EXPECT_EQ(scratch.logMessages(), Messages{});
}

TEST_F(SoundPlayerTest, NullOrUnloadedSoundIsSkippedWithoutALogLine)
{
    Sound neverLoaded;
    Sound missing;
    // This load writes the one line expected at the end; the three plays must add nothing to it.
    missing.load("Data/Sound/Missing.wav");

    MixerHeld held;
    effects.play(nullptr);
    effects.play(&neverLoaded);
    effects.play(&missing);
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 0);
    EXPECT_EQ(scratch.logMessages(), Messages{"Error loading sound file: Data/Sound/Missing.wav"});
}

TEST_F(SoundPlayerTest, EffectWithNoFreeChannelIsLoggedAndSkipped)
{
    ASSERT_NE(bonk.getChunk(), nullptr);
    MixerHeld held;
    // Passing -1 returns the number of channels and leaves it unchanged.
    const int channels = Mix_AllocateChannels(-1);
    for (int i = 0; i < channels; ++i) {
        effects.play(&bonk);
    }
    // Filling the channels has to succeed without a log line, or the shortage below would prove
    // nothing.
    ASSERT_EQ(scratch.logMessages(), Messages{});

    effects.play(&bonk);
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), channels);
    EXPECT_EQ(scratch.logMessages(), Messages{"Failed to play sound: " + BONK});

    // Further shortages are skipped quietly; a freed channel plays the effect again.
    effects.play(&bonk);
    EXPECT_EQ(scratch.logMessages(), Messages{"Failed to play sound: " + BONK});
    Mix_HaltChannel(ALL_CHANNELS);
    effects.play(&bonk);
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);
    Mix_HaltChannel(ALL_CHANNELS);
}

} // namespace
