// The menu loop: the switch by screen code with its hand-over calls, and a whole
// turn in which a screen asks for another one.
#include "app/Game.h"

#include <gtest/gtest.h>

#include <memory>

#include "audio/AudioManager.h"
#include "graphics/LoadingScreen.h"
#include "graphics/Sprite.h"
#include "menus/CreditsMenu.h"
#include "menus/InstructionsMenu.h"
#include "menus/LevelSelectMenu.h"
#include "menus/MainMenu.h"
#include "menus/MenuSet.h"
#include "menus/OnlineMenu.h"
#include "menus/MenuTestKit.h"
#include "menus/OptionsMenu.h"
#include "menus/ScreenState.h"
#include "menus/ShipSelectMenu.h"
#include "menus/SplashMenu.h"
#include "menus/StagingMenu.h"
#include "platform/Settings.h"
#include "support/ScratchDir.h"

namespace {

// Drives the menu loop with simulated keys and checks which screen becomes current and which state
// code the game reports. The fixture loads settings first, then builds audio, the game and the
// full set of screens, and tears them down in reverse. Tests enter the menus at the splash screen,
// then either switch by code or tap through the screens, comparing the current screen by address
// with the one held in the menu set. The last test stands apart from the fixture because it calls
// the game's own run from start to finish.
constexpr const char* FILE_NAME = "Voidarc.ini";

// The platform started from a settings file, the audio, and one pass's screens
// loaded behind the loading screen.
class GameTest : public testing::Test {
protected:
    void SetUp() override
    {
        scratch.write(FILE_NAME, "Fullscreen: 0\nResX: 1024\nResY: 768\nMusic: 0\nSound: 1\nRendering: S\n");
        // A fatal assertion here ends SetUp and skips the test body, but TearDown still runs. The
        // loaded flag therefore keeps shutdown from being called on settings that never started.
        ASSERT_TRUE(settings.load(FILE_NAME));
        loaded = true;
        audio = std::make_unique<AudioManager>();
        game = std::make_unique<Game>(settings, *audio);
        menus = std::make_unique<MenuSet>();
        // The loading screen needs its surface before the next line, which hands it to the menu
        // set for use while loading.
        loading.init(settings.getScreen());
        menus->load(settings.getScreen(), &settings, audio.get(), loading);
    }

    // The screens were given pointers to the settings and audio, and the game was built on both,
    // so these users go first. Resetting a pointer that SetUp never filled does nothing.
    void TearDown() override
    {
        menus.reset();
        game.reset();
        audio.reset();
        if (loaded) {
            settings.shutdown();
        }
    }

    // A second mapping, kept apart from the game's own switch so the tests can compare the two.
    // Codes without a screen give null, so callers may only dereference the result for codes
    // listed here.
    BaseMenu* screenFor(int code) const
    {
        switch (code) {
        case SCREEN_MAIN_MENU:
            return &menus->getMainMenu();
        case SCREEN_INSTRUCTIONS:
            return &menus->getInstructionsMenu();
        case SCREEN_OPTIONS:
            return &menus->getOptionsMenu();
        case SCREEN_CREDITS:
            return &menus->getCreditsMenu();
        case SCREEN_SHIP_SELECT:
            return &menus->getShipSelectMenu();
        case SCREEN_LEVEL_SELECT:
            return &menus->getLevelSelectMenu();
        case SCREEN_SPLASH:
            return &menus->getSplashMenu();
        case SCREEN_ONLINE:
            return &menus->getOnlineMenu();
        case SCREEN_STAGING:
            return &menus->getStagingMenu();
        default:
            return nullptr;
        }
    }

    // One key press and release, each seen by one turn of the loop.
    void tap(SDLKey key)
    {
        menutest::press(key);
        game->menuTurn(*menus, menutest::FRAME_MS);
        menutest::release(key);
        game->menuTurn(*menus, menutest::FRAME_MS);
    }

    // From the splash screen through the main menu's intro to the ship selection.
    void toShipSelection()
    {
        game->enterMenus(*menus);
        tap(SDLK_RETURN);
        tap(SDLK_RETURN);
        tap(SDLK_RETURN);
        // A fatal assertion in a helper returns only from the helper; the calling test carries on
        // and meets its own checks.
        ASSERT_EQ(game->getCurrent(), &menus->getShipSelectMenu());
    }

    testsupport::ScratchDir scratch;
    Settings settings;
    bool loaded = false;
    std::unique_ptr<AudioManager> audio;
    std::unique_ptr<Game> game;
    LoadingScreen loading;
    std::unique_ptr<MenuSet> menus;
};

} // namespace

TEST_F(GameTest, EachScreenCodeMakesItsScreenCurrentWithThatCode)
{
    game->enterMenus(*menus);
    ASSERT_EQ(game->getCurrent(), &menus->getSplashMenu());
    // Staging's code, 9, comes last on purpose: the second loop expects staging to be the screen
    // that stays current.
    for (int code : {0, 1, 2, 3, 6, 7, 8, 10, 9}) {
        SCOPED_TRACE(code);
        // Overwriting the state first means the check below passes only if the switch itself wrote
        // the code.
        screenFor(code)->setState(-1);
        game->switchScreen(*menus, code);
        EXPECT_EQ(game->getCurrent(), screenFor(code));
        EXPECT_EQ(game->getCurrent()->getState(), code);
    }
    // Quit, start the match and unknown codes keep the current screen.
    for (int code : {4, 5, 11, -1}) {
        SCOPED_TRACE(code);
        game->switchScreen(*menus, code);
        EXPECT_EQ(game->getCurrent(), &menus->getStagingMenu());
        EXPECT_EQ(menus->getStagingMenu().getState(), SCREEN_STAGING);
    }
}

TEST_F(GameTest, EnteringShipSelectionClearsBothConfirmations)
{
    toShipSelection();
    tap(SDLK_RETURN);
    tap(SDLK_x);
    // Reaching the level screen shows that both confirmations were given, so the false flags after
    // escape come from entering ship selection again.
    ASSERT_EQ(game->getCurrent(), &menus->getLevelSelectMenu());
    tap(SDLK_ESCAPE);
    ASSERT_EQ(game->getCurrent(), &menus->getShipSelectMenu());
    EXPECT_FALSE(menus->getShipSelectMenu().isPlayer1Ready());
    EXPECT_FALSE(menus->getShipSelectMenu().isPlayer2Ready());
    EXPECT_EQ(game->getState(), SCREEN_SHIP_SELECT);
}

TEST_F(GameTest, StagingIsHandedTheLevelAndBothShipsOnEachEntry)
{
    toShipSelection();
    // Player 1 to Nightmare, player 2 to Helix, both confirm: on to the levels.
    tap(SDLK_RIGHT);
    // The arrow key moves player 1's choice and j moves player 2's; return and x then confirm them
    // in the same order.
    tap(SDLK_j);
    tap(SDLK_RETURN);
    tap(SDLK_x);
    ASSERT_EQ(game->getCurrent(), &menus->getLevelSelectMenu());
    tap(SDLK_DOWN);
    tap(SDLK_DOWN);
    tap(SDLK_RETURN);
    ASSERT_EQ(game->getCurrent(), &menus->getStagingMenu());
    // The reference stays valid across the screen changes below because the menu set keeps the
    // same staging object, so the later checks read what the second entry wrote.
    const StagingMenu& staging = menus->getStagingMenu();
    EXPECT_EQ(staging.getTextEntry(3).text, "Junkyard 001G34");
    EXPECT_EQ(staging.getTextEntry(1).text, "Nightmare");
    EXPECT_EQ(staging.getTextEntry(0).text, "Helix");

    // Back to the levels, another sector, and the staging screen shows it.
    tap(SDLK_ESCAPE);
    ASSERT_EQ(game->getCurrent(), &menus->getLevelSelectMenu());
    tap(SDLK_UP);
    tap(SDLK_RETURN);
    EXPECT_EQ(staging.getTextEntry(3).text, "Caltar Dimensional Rift");
    EXPECT_EQ(staging.getSpriteEntry(3).sprite->getFrame(), 3);

    // Confirming on staging changes the game's state to the start code but selects no new screen,
    // so staging remains current.
    tap(SDLK_RETURN);
    EXPECT_EQ(game->getState(), SCREEN_START_MATCH);
    EXPECT_EQ(game->getCurrent(), &menus->getStagingMenu());
}

TEST_F(GameTest, ScreenAskedForRunsInTheSameTurn)
{
    game->enterMenus(*menus);
    const MainMenu& main = menus->getMainMenu();
    // An alpha of 0 is the baseline: any rise after the switch must come from an update of the
    // main menu.
    ASSERT_EQ(main.getSpriteEntry(3).sprite->getAlpha(), 0);

    // A bare press with one turn is used instead of tap, whose second turn would update the main
    // menu anyway and hide whether the switch turn had done so.
    menutest::press(SDLK_RETURN);
    game->menuTurn(*menus, menutest::FRAME_MS);
    EXPECT_EQ(game->getState(), SCREEN_MAIN_MENU);
    EXPECT_EQ(game->getCurrent(), &main);
    // The main menu's intro has begun: its update ran in the turn of the switch.
    EXPECT_GT(main.getSpriteEntry(3).sprite->getAlpha(), 0);
    EXPECT_TRUE(main.isIntroRunning());
}

TEST_F(GameTest, QuitOnAnyScreenEndsTheLoop)
{
    game->enterMenus(*menus);
    // The first escape leaves the splash, the second is spent on the main menu without quitting,
    // and the third asks to quit.
    tap(SDLK_ESCAPE);
    tap(SDLK_ESCAPE);
    ASSERT_EQ(game->getCurrent(), &menus->getMainMenu());
    tap(SDLK_ESCAPE);
    EXPECT_EQ(game->getState(), SCREEN_QUIT);
    EXPECT_EQ(game->getCurrent(), &menus->getMainMenu());
}

TEST(GameRun, CloseRequestOnTheSplashEndsTheProgramWithoutLoadingAMatch)
{
    testsupport::ScratchDir scratch;
    scratch.write(FILE_NAME, "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 1\nSound: 1\nRendering: S\n");
    Settings settings;
    ASSERT_TRUE(settings.load(FILE_NAME));
    {
        AudioManager audio;
        Game game(settings, audio);
        // The request is queued before run starts, so the loop finds it without further input;
        // nothing else in this test would end the loop.
        menutest::requestClose();
        game.run();
        EXPECT_EQ(game.getState(), SCREEN_QUIT);
        // Once run has returned, no pointer to a screen may be left behind.
        EXPECT_EQ(game.getCurrent(), nullptr);
        settings.shutdown();
    }
    // Read after shutdown and after the game and audio are gone, so a settings change written on
    // the way out would show up as a difference.
    EXPECT_EQ(scratch.read(FILE_NAME), "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 1\nSound: 1\nRendering: S\n");
}
