// The background track: loading, looping, pausing, fading and failures.
#include "audio/Music.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SilentWav.h"
#include "support/ScratchDir.h"

namespace {

constexpr int TRACK_MS = 2000;
// Far longer than any test runs, so a fade started here is still running when checked.
constexpr int LONG_FADE_MS = 600000;

const std::string MENU_TRACK = "Data/Music/Menu.wav";
const std::string MATCH_TRACK = "Data/Music/Match.wav";
const std::string MISSING_TRACK = "Data/Music/Missing.ogg";

using Messages = std::vector<std::string>;

class MusicTest : public testing::Test {
protected:
    // The members are already built when this body runs, so the folder is in place for the tracks.
    MusicTest()
    {
        scratch.write(MENU_TRACK, testsupport::silentWav(TRACK_MS));
        scratch.write(MATCH_TRACK, testsupport::silentWav(TRACK_MS));
    }

    static bool mixerPaused() { return Mix_PausedMusic() != 0; }

    // The order matters: the folder comes before the audio, so a message from a failed start lands
    // in this log, and the audio comes before the reference into it.
    testsupport::ScratchDir scratch;
    AudioManager audio;
    Music& music = audio.music;
};

TEST_F(MusicTest, LoadAppliesTheStoredVolumeToTheNewTrack)
{
    music.load(MENU_TRACK);
    EXPECT_EQ(music.getFileName(), MENU_TRACK);
    // An argument of -1 only asks for the volume. 64 is the starting 50 percent of 128.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    music.setVolume(15);
    EXPECT_EQ(music.getVolume(), 15);
    EXPECT_EQ(Mix_VolumeMusic(-1), 19);

    // No setVolume follows this load, so the 19 below, 15 percent of 128, has to come from the
    // stored value.
    music.load(MATCH_TRACK);
    EXPECT_EQ(Mix_VolumeMusic(-1), 19);
    EXPECT_EQ(scratch.logMessages(), Messages{});
}

TEST_F(MusicTest, LoadedTrackWaitsForPlay)
{
    music.load(MENU_TRACK);
    EXPECT_FALSE(music.isPlaying());

    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(mixerPaused());
}

TEST_F(MusicTest, PlayResumesAPausedTrack)
{
    music.load(MENU_TRACK);
    music.play();
    music.pause();
    EXPECT_TRUE(mixerPaused());

    music.play();
    EXPECT_FALSE(mixerPaused());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MusicTest, PlayStartsAHaltedTrackAgain)
{
    music.load(MENU_TRACK);
    music.play();
    // The halt goes straight to the mixer, so the Music object is not told that its track has
    // stopped.
    Mix_HaltMusic();
    ASSERT_FALSE(music.isPlaying());

    music.play();
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MusicTest, PlayLeavesAPlayingTrackAlone)
{
    music.load(MENU_TRACK);
    music.play();
    // The fade serves as a marker: it survives only if the next play does not start the track
    // over.
    music.fadeOut(LONG_FADE_MS);
    ASSERT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);

    // Starting the track over would cancel the fade.
    music.play();
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MusicTest, PauseWithNothingPlayingDoesNothing)
{
    music.load(MENU_TRACK);
    music.pause();
    EXPECT_FALSE(mixerPaused());

    // An ignored pause must not be remembered either, so the track has to start unpaused.
    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(mixerPaused());
}

TEST_F(MusicTest, FadeOutFadesOnlyAPlayingTrack)
{
    music.load(MENU_TRACK);
    // Nothing is playing yet, so this request is dropped. If it were kept, the track would start
    // out fading.
    music.fadeOut(LONG_FADE_MS);
    music.play();
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);

    music.fadeOut(LONG_FADE_MS);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MusicTest, LoadWhilePausedDiscardsTheOldTrackAndTheNewOneStartsUnpaused)
{
    music.load(MENU_TRACK);
    music.play();
    music.pause();

    // The pause belongs to the mixer and not to the track, so loading has to clear it or the next
    // track would start paused.
    music.load(MATCH_TRACK);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(mixerPaused());
    EXPECT_EQ(music.getFileName(), MATCH_TRACK);

    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(mixerPaused());
}

TEST_F(MusicTest, FailedLoadIsLoggedAndLeavesNoTrack)
{
    music.load(MENU_TRACK);
    music.play();
    // Full volume is set behind the object's back as a marker. The stored volume of 15 percent
    // would show as 19, so still finding 128 at the end proves that setVolume left the mixer
    // alone.
    Mix_VolumeMusic(MIX_MAX_VOLUME);

    music.load(MISSING_TRACK);
    EXPECT_EQ(scratch.logMessages(), Messages{"Error loading music file: " + MISSING_TRACK});
    // The name is that of the file last asked for, even though no track came of it. The old track
    // is gone as well, so play below has nothing to start.
    EXPECT_EQ(music.getFileName(), MISSING_TRACK);
    EXPECT_FALSE(music.isPlaying());

    music.play();
    EXPECT_FALSE(music.isPlaying());
    music.setVolume(15);
    EXPECT_EQ(music.getVolume(), 15);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(MusicTest, FadeOutWithoutATrackLeavesOtherMusicAlone)
{
    // This track is loaded and started directly through the mixer, so the Music object still has
    // none of its own.
    Mix_Music* other = Mix_LoadMUS(MATCH_TRACK.c_str());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(Mix_PlayMusic(other, -1), 0);

    music.fadeOut(LONG_FADE_MS);
    EXPECT_EQ(Mix_FadingMusic(), MIX_NO_FADING);

    // The fixture does not own this track, so it is stopped and freed here while the audio device
    // is still open.
    Mix_HaltMusic();
    Mix_FreeMusic(other);
}

TEST_F(MusicTest, FailedStartIsLoggedOnceHoweverOftenItIsTried)
{
    music.load(MENU_TRACK);
    // The stream stays loaded but the device is gone, so starting it fails.
    Mix_CloseAudio();

    music.play();
    music.play();
    // This builds a list of one copy of the message, so two failed starts must leave a single
    // entry.
    const Messages expected(1, "Failed to play music: " + MENU_TRACK);
    EXPECT_EQ(scratch.logMessages(), expected);
}

TEST_F(MusicTest, DestructionHaltsTheTrack)
{
    {
        // A second Music object in its own block dies while the fixture's audio is still open, so
        // the silence afterwards comes from its destructor and not from the device closing.
        Music track;
        track.load(MATCH_TRACK);
        track.play();
        ASSERT_TRUE(track.isPlaying());
    }
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

} // namespace
