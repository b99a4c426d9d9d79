// One sound effect: decoding, its own volume and unreadable files.
#include "audio/Sound.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SilentWav.h"
#include "support/ScratchDir.h"

namespace {

constexpr int EFFECT_MS = 200;

const std::string BONK = "Data/Sound/Bonk.wav";

using Messages = std::vector<std::string>;

// The file is written but not loaded, so a test can set a volume first or choose another file to
// load.
class SoundTest : public testing::Test {
protected:
    SoundTest() { scratch.write(BONK, testsupport::silentWav(EFFECT_MS)); }

    // Reads the volume the mixer applies, on its scale of 0 to 128, where getVolume() gives a
    // percentage. The -1 makes it a query that changes nothing.
    static int chunkVolume(const Sound& sound) { return Mix_VolumeChunk(sound.getChunk(), -1); }

    testsupport::ScratchDir scratch;
    AudioManager audio;
    Sound sound;
};

TEST_F(SoundTest, LoadDecodesTheFileAtHalfVolume)
{
    sound.load(BONK);
    ASSERT_NE(sound.getChunk(), nullptr);
    EXPECT_EQ(sound.getFileName(), BONK);
    EXPECT_EQ(sound.getVolume(), 50);
    // 50 percent of 128.
    EXPECT_EQ(chunkVolume(sound), 64);
    EXPECT_EQ(scratch.logMessages(), Messages{});
}

TEST_F(SoundTest, VolumeSetBeforeLoadReachesTheChunk)
{
    // Set while there is no chunk yet, so the sound has to remember the percentage and apply it on
    // load: 128 * 15 / 100 = 19.2, cut to 19.
    sound.setVolume(15);
    sound.load(BONK);
    ASSERT_NE(sound.getChunk(), nullptr);
    EXPECT_EQ(chunkVolume(sound), 19);

    // With a chunk present the change must reach it at once, with no second load.
    sound.setVolume(100);
    EXPECT_EQ(sound.getVolume(), 100);
    EXPECT_EQ(chunkVolume(sound), 128);
}

TEST_F(SoundTest, UnreadableFileIsLoggedAndLeavesNoChunk)
{
    // Three ways to fail: Missing.wav is never written, Broken.wav starts like a WAV but holds no
    // sound, and Empty.wav has no bytes.
    scratch.write("Data/Sound/Broken.wav", "RIFF this is not a sound");
    scratch.write("Data/Sound/Empty.wav", "");
    const std::string names[] = {"Data/Sound/Missing.wav", "Data/Sound/Broken.wav", "Data/Sound/Empty.wav"};
    Messages expected;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Sound broken;
        broken.load(name);
        EXPECT_EQ(broken.getChunk(), nullptr);
        EXPECT_EQ(broken.getFileName(), name);
        // Gathered in load order, because the final comparison checks the order as well as the
        // text.
        expected.push_back("Error loading sound file: " + name);
    }
    EXPECT_EQ(scratch.logMessages(), expected);
}

TEST_F(SoundTest, LoadingAgainReplacesTheChunk)
{
    sound.load(BONK);
    ASSERT_NE(sound.getChunk(), nullptr);

    // A failed load must not leave the earlier effect in place, and the same object must still be
    // able to load afterwards.
    sound.load("Data/Sound/Missing.wav");
    EXPECT_EQ(sound.getChunk(), nullptr);

    sound.load(BONK);
    EXPECT_NE(sound.getChunk(), nullptr);
}

} // namespace
