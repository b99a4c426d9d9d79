// The nine screens of one pass through the menus, built and loaded together.
#pragma once

#include <SDL.h>

#include <memory>

class AudioManager;
class CreditsMenu;
class InstructionsMenu;
class LevelSelectMenu;
class LoadingScreen;
class Lobby;
class MainMenu;
class OnlineMenu;
class OptionsMenu;
class Settings;
class ShipSelectMenu;
class SplashMenu;
class StagingMenu;

// No screen outlives its pass: after a match a new set is built, so every screen
// starts again from its constructor's values.
class MenuSet final {
public:
    // Constructs the screens in the order main, splash, instructions, options,
    // credits, ship select, level select, staging, online.
    MenuSet();
    // Destroys them in that same order.
    ~MenuSet();
    MenuSet(const MenuSet&) = delete;
    MenuSet& operator=(const MenuSet&) = delete;

    // Loads the screens in construction order, moving the loading screen's bar on
    // before each one and to 100 at the end. The online screen meets other machines
    // through lobby (none when null).
    void load(SDL_Surface* screen, Settings* settings, AudioManager* audio, LoadingScreen& loading,
              Lobby* lobby = nullptr);

    MainMenu& getMainMenu() const { return *mainMenu; }
    SplashMenu& getSplashMenu() const { return *splashMenu; }
    InstructionsMenu& getInstructionsMenu() const { return *instructionsMenu; }
    OptionsMenu& getOptionsMenu() const { return *optionsMenu; }
    CreditsMenu& getCreditsMenu() const { return *creditsMenu; }
    ShipSelectMenu& getShipSelectMenu() const { return *shipSelectMenu; }
    LevelSelectMenu& getLevelSelectMenu() const { return *levelSelectMenu; }
    StagingMenu& getStagingMenu() const { return *stagingMenu; }
    OnlineMenu& getOnlineMenu() const { return *onlineMenu; }

private:
    std::unique_ptr<MainMenu> mainMenu;
    std::unique_ptr<SplashMenu> splashMenu;
    std::unique_ptr<InstructionsMenu> instructionsMenu;
    std::unique_ptr<OptionsMenu> optionsMenu;
    std::unique_ptr<CreditsMenu> creditsMenu;
    std::unique_ptr<ShipSelectMenu> shipSelectMenu;
    std::unique_ptr<LevelSelectMenu> levelSelectMenu;
    std::unique_ptr<StagingMenu> stagingMenu;
    std::unique_ptr<OnlineMenu> onlineMenu;
};
