// The options screen: choices read from the settings, edited, saved or discarded,
// and the sound choice reaching the effects volume at once.
#include "menus/OptionsMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "menus/MenuTestKit.h"
#include "menus/ScreenState.h"
#include "platform/Settings.h"
#include "support/ScratchDir.h"

namespace {

// Runs the options screen against a real settings file in a scratch directory. Each test writes a
// file, opens the settings, audio and menu from it, sends keys, then compares the labels, the
// effects volume and the file's text. Edits live in the menu until Save writes them; Cancel and
// Escape read the settings back instead. Sound is the exception, since its volume follows the
// choice at once and so has to be restored on leaving.
constexpr const char* FILE_NAME = "Voidarc.ini";
// Positions of the four values among the menu's text entries, not row numbers: rows 1 to 4 show
// entries 2, 4, 6 and 8.
constexpr int RESOLUTION = 2;
constexpr int FULLSCREEN = 4;
constexpr int MUSIC = 6;
constexpr int SOUND = 8;
// Positions among the sprite entries, which are numbered apart from the text entries.
constexpr int LEFT_MARKER = 1;
constexpr int RIGHT_MARKER = 2;

// Serves both as the input and as the expected result. The comparison is on the whole text, so the
// order of the lines and their spacing must match what saving writes.
std::string
settingsFile(int fullscreen, int width, int height, int music, int sound)
{
    return "Fullscreen: " + std::to_string(fullscreen) + "\nResX: " + std::to_string(width)
           + "\nResY: " + std::to_string(height) + "\nMusic: " + std::to_string(music)
           + "\nSound: " + std::to_string(sound) + "\nRendering: S\n";
}

// The settings (which start the platform and open the screen), the audio and the
// options screen loaded with both, from a settings file written first.
class OptionsMenuTest : public testing::Test {
protected:
    void open(const std::string& contents)
    {
        scratch.write(FILE_NAME, contents);
        settings = std::make_unique<Settings>();
        ASSERT_TRUE(settings->load(FILE_NAME));
        audio = std::make_unique<AudioManager>();
        menu = std::make_unique<OptionsMenu>();
        // The screen exists only once the settings are loaded, and the menu is handed plain
        // pointers to settings and audio, so it is built last.
        menu->load(settings->getScreen(), settings.get(), audio.get());
        menu->setState(SCREEN_OPTIONS);
    }

    void TearDown() override
    {
        // Taken down in reverse, so the menu goes before what it points to and the audio before
        // the platform shuts down.
        menu.reset();
        audio.reset();
        // Still null when a test never called open.
        if (settings) {
            settings->shutdown();
        }
    }

    const std::string& label(int entry) const { return menu->getTextEntry(entry).text; }
    void tapEach(const std::vector<SDLKey>& keys) { menutest::tapEach(*menu, keys); }

    testsupport::ScratchDir scratch;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AudioManager> audio;
    std::unique_ptr<OptionsMenu> menu;
};

} // namespace

TEST_F(OptionsMenuTest, ShowsTheSavedChoicesAndAppliesTheSoundAtLoad)
{
    open(settingsFile(1, 1280, 1024, 0, 0));
    EXPECT_EQ(label(RESOLUTION), "1280x1024");
    EXPECT_EQ(label(FULLSCREEN), "Yes");
    EXPECT_EQ(label(MUSIC), "Off");
    EXPECT_EQ(label(SOUND), "Off");
    // No key has been pressed, so loading the menu alone has silenced the effects.
    EXPECT_EQ(audio->effects.getVolume(), 0);
    EXPECT_EQ(menu->getTextEntry(0).text, "Options");
    EXPECT_EQ(menu->getTextEntry(9).text, "Save");
    EXPECT_EQ(menu->getTextEntry(10).text, "Cancel");
    // The screen is 1280 x 1024: values at w/2 + 150, rows from h/2 - 210.
    EXPECT_EQ(menu->getTextEntry(RESOLUTION).x, 790.0f);
    EXPECT_EQ(menu->getTextEntry(RESOLUTION).y, 302.0f);
    // The centre is at 640, so the markers sit 425 to its left and 400 to its right.
    EXPECT_EQ(menu->getSpriteEntry(LEFT_MARKER).x, 215.0f);
    EXPECT_EQ(menu->getSpriteEntry(RIGHT_MARKER).x, 1040.0f);
}

TEST_F(OptionsMenuTest, ResolutionWrapsBothWays)
{
    open(settingsFile(0, 1440, 900, 1, 1));
    EXPECT_EQ(label(RESOLUTION), "1440x900");
    // 1440x900 is the last choice, so one step right comes round to the first, and one step left
    // goes back.
    tapEach({SDLK_RIGHT});
    EXPECT_EQ(label(RESOLUTION), "1024x768");
    tapEach({SDLK_LEFT});
    EXPECT_EQ(label(RESOLUTION), "1440x900");
    // Return steps forward like Right: 1440x900 to 1024x768, then to 1152x864.
    tapEach({SDLK_RETURN, SDLK_RETURN});
    EXPECT_EQ(label(RESOLUTION), "1152x864");
    tapEach({SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT});
    EXPECT_EQ(label(RESOLUTION), "1280x1024");
    EXPECT_EQ(menu->getState(), SCREEN_OPTIONS);
}

TEST_F(OptionsMenuTest, SoundChoiceActsAtOnceAndCancelRestoresIt)
{
    open(settingsFile(0, 1024, 768, 1, 1));
    EXPECT_EQ(audio->effects.getVolume(), 15);
    // Three steps down lead from row 1 to row 4, the sound.
    tapEach({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_LEFT});
    EXPECT_EQ(label(SOUND), "Off");
    EXPECT_EQ(audio->effects.getVolume(), 0);

    // Up from row 4 passes 3, 2 and 1, then wraps to row 6, Cancel.
    tapEach({SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN});
    EXPECT_EQ(menu->getState(), SCREEN_MAIN_MENU);
    EXPECT_EQ(menu->getRow(), 1);
    EXPECT_EQ(label(SOUND), "On");
    EXPECT_EQ(audio->effects.getVolume(), 15);
    EXPECT_EQ(scratch.read(FILE_NAME), settingsFile(0, 1024, 768, 1, 1));
}

TEST_F(OptionsMenuTest, SaveWritesAllFourChoicesAndLeaves)
{
    open(settingsFile(0, 1024, 768, 1, 1));
    // Resolution right, full screen toggled, music and sound off, then Save.
    tapEach({SDLK_RIGHT, SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_COMMA, SDLK_DOWN, SDLK_RETURN, SDLK_DOWN});
    // Nothing is written while editing, only by Return on Save.
    EXPECT_EQ(scratch.read(FILE_NAME), settingsFile(0, 1024, 768, 1, 1));
    tapEach({SDLK_RETURN});

    EXPECT_EQ(scratch.read(FILE_NAME), settingsFile(1, 1152, 864, 0, 0));
    EXPECT_EQ(settings->getResX(), 1152);
    EXPECT_TRUE(settings->isFullscreen());
    EXPECT_FALSE(settings->isMusicOn());
    EXPECT_FALSE(settings->isSoundOn());
    EXPECT_EQ(menu->getState(), SCREEN_MAIN_MENU);
    EXPECT_EQ(menu->getRow(), 1);
    // The running screen keeps its size until the next start.
    EXPECT_EQ(settings->getScreen()->w, 1024);
}

TEST_F(OptionsMenuTest, BackDiscardsTheChangesAndLeavesTheFileAlone)
{
    open(settingsFile(0, 1024, 768, 1, 1));
    tapEach({SDLK_RIGHT, SDLK_DOWN, SDLK_LEFT, SDLK_DOWN});
    // The edits must show first, or the checks after Escape would prove nothing.
    EXPECT_EQ(label(RESOLUTION), "1152x864");
    EXPECT_EQ(label(FULLSCREEN), "Yes");
    tapEach({SDLK_ESCAPE});
    EXPECT_EQ(menu->getState(), SCREEN_MAIN_MENU);
    EXPECT_EQ(menu->getRow(), 1);
    EXPECT_EQ(label(RESOLUTION), "1024x768");
    EXPECT_EQ(label(FULLSCREEN), "No");
    EXPECT_EQ(scratch.read(FILE_NAME), settingsFile(0, 1024, 768, 1, 1));
    EXPECT_EQ(settings->getResX(), 1024);
}

TEST_F(OptionsMenuTest, UnlistedResolutionKeepsTheChoiceShown)
{
    open(settingsFile(0, 800, 600, 1, 1));
    // 800x600 is not among the choices, so the label stays on the first one.
    EXPECT_EQ(label(RESOLUTION), "1024x768");
    // Cancel cannot undo a changed resolution: the reread finds no match.
    tapEach({SDLK_RIGHT, SDLK_UP, SDLK_RETURN});
    EXPECT_EQ(menu->getState(), SCREEN_MAIN_MENU);
    EXPECT_EQ(label(RESOLUTION), "1152x864");

    menu->setState(SCREEN_OPTIONS);
    // Left goes back from 1152x864 to 1024x768, then two steps up wrap through Cancel to Save.
    // Saving replaces the unlisted 800x600 with the choice shown.
    tapEach({SDLK_LEFT, SDLK_UP, SDLK_UP, SDLK_RETURN});
    EXPECT_EQ(scratch.read(FILE_NAME), settingsFile(0, 1024, 768, 1, 1));
}

TEST_F(OptionsMenuTest, RowsWrapAndSaveAndCancelIgnoreLeftAndRight)
{
    open(settingsFile(0, 1024, 768, 1, 1));
    // At 768 high this is 384 - 210 = 174, so the markers stand at 674 on row 6.
    const float top = static_cast<float>(settings->getScreen()->h / 2 - 210);
    tapEach({SDLK_UP});
    EXPECT_EQ(menu->getRow(), 6);
    EXPECT_EQ(menu->getSpriteEntry(LEFT_MARKER).y, top + 500.0f);
    EXPECT_EQ(menu->getSpriteEntry(RIGHT_MARKER).y, top + 500.0f);
    // Left and Right are tried on row 6, then again on row 5 after the step up.
    tapEach({SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_LEFT, SDLK_RIGHT});
    EXPECT_EQ(menu->getRow(), 5);
    EXPECT_EQ(label(RESOLUTION), "1024x768");
    EXPECT_EQ(label(FULLSCREEN), "No");
    EXPECT_EQ(label(MUSIC), "On");
    EXPECT_EQ(label(SOUND), "On");
    EXPECT_EQ(menu->getState(), SCREEN_OPTIONS);
    tapEach({SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(menu->getRow(), 1);
    EXPECT_EQ(menu->getSpriteEntry(LEFT_MARKER).y, top);
}

TEST_F(OptionsMenuTest, CloseRequestQuitsAndKeepsTheChoices)
{
    open(settingsFile(0, 1024, 768, 1, 1));
    tapEach({SDLK_RIGHT});
    // The request is only queued; the update after it reads it. Quitting neither saves the edit
    // nor puts the label back.
    menutest::requestClose();
    menu->update(menutest::FRAME_MS);
    EXPECT_EQ(menu->getState(), SCREEN_QUIT);
    EXPECT_EQ(label(RESOLUTION), "1152x864");
    EXPECT_EQ(scratch.read(FILE_NAME), settingsFile(0, 1024, 768, 1, 1));
}
