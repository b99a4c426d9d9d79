// Building, loading and tearing down the menu screens of one pass.
#include "menus/MenuSet.h"

#include "graphics/LoadingScreen.h"
#include "menus/CreditsMenu.h"
#include "menus/InstructionsMenu.h"
#include "menus/LevelSelectMenu.h"
#include "menus/MainMenu.h"
#include "menus/OnlineMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/ShipSelectMenu.h"
#include "menus/SplashMenu.h"
#include "menus/StagingMenu.h"

namespace {

// Progress shown before each screen loads, in load order, then when all are loaded.
constexpr int MAIN_PROGRESS = 20;
constexpr int SPLASH_PROGRESS = 30;
constexpr int INSTRUCTIONS_PROGRESS = 40;
constexpr int OPTIONS_PROGRESS = 50;
constexpr int CREDITS_PROGRESS = 60;
constexpr int SHIP_SELECT_PROGRESS = 70;
constexpr int LEVEL_SELECT_PROGRESS = 80;
constexpr int STAGING_PROGRESS = 90;
// Staging loads from 90, so this last screen gets a smaller step and 100 is left for when its load
// has returned.
constexpr int ONLINE_PROGRESS = 95;
constexpr int DONE_PROGRESS = 100;

} // namespace

// Members are built in the order the header declares them, whatever the order written here, so a
// change of order has to be made in both places.
MenuSet::MenuSet()
    : mainMenu(std::make_unique<MainMenu>())
    , splashMenu(std::make_unique<SplashMenu>())
    , instructionsMenu(std::make_unique<InstructionsMenu>())
    , optionsMenu(std::make_unique<OptionsMenu>())
    , creditsMenu(std::make_unique<CreditsMenu>())
    , shipSelectMenu(std::make_unique<ShipSelectMenu>())
    , levelSelectMenu(std::make_unique<LevelSelectMenu>())
    , stagingMenu(std::make_unique<StagingMenu>())
    , onlineMenu(std::make_unique<OnlineMenu>())
{
}

// Left to themselves the members would go in reverse order of declaration, the online screen
// first; the explicit resets make the main menu go first. The destructor has to stand in this
// file, because the header only forward-declares the screens and unique_ptr needs the complete
// type to delete one.
MenuSet::~MenuSet()
{
    mainMenu.reset();
    splashMenu.reset();
    instructionsMenu.reset();
    optionsMenu.reset();
    creditsMenu.reset();
    shipSelectMenu.reset();
    levelSelectMenu.reset();
    stagingMenu.reset();
    onlineMenu.reset();
}

void
MenuSet::load(SDL_Surface* screen, Settings* settings, AudioManager* audio, LoadingScreen& loading, Lobby* lobby)
{
    loading.showProgress(MAIN_PROGRESS);
    mainMenu->load(screen);
    loading.showProgress(SPLASH_PROGRESS);
    splashMenu->load(screen);
    loading.showProgress(INSTRUCTIONS_PROGRESS);
    instructionsMenu->load(screen);
    loading.showProgress(OPTIONS_PROGRESS);
    optionsMenu->load(screen, settings, audio);
    loading.showProgress(CREDITS_PROGRESS);
    creditsMenu->load(screen);
    loading.showProgress(SHIP_SELECT_PROGRESS);
    shipSelectMenu->load(screen);
    loading.showProgress(LEVEL_SELECT_PROGRESS);
    levelSelectMenu->load(screen);
    loading.showProgress(STAGING_PROGRESS);
    stagingMenu->load(screen);
    loading.showProgress(ONLINE_PROGRESS);
    // A null lobby is passed on as it is; the online screen tests for it before each use.
    onlineMenu->load(screen, lobby);
    loading.showProgress(DONE_PROGRESS);
}
