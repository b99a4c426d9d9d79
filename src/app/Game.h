// The program's flow: the menus built behind the loading screen, the menu loop that
// moves between screens by their codes, and the matches started from it.
#pragma once

#include <filesystem>
#include <optional>

#include "app/OnlineDuel.h"

#include "graphics/ScreenUpdates.h"
#include "input/Pilot.h"

class AudioManager;
class BaseMenu;
class MenuSet;
class Settings;

namespace replay {
struct ReplayRecord;
}

// Lives for the whole run next to the settings and the audio, which it borrows.
class Game final {
public:
    Game(Settings& gameSettings, AudioManager& gameAudio);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Passes of menus and matches until a screen asks to quit (screen code 4).
    void run();
    // Plays a recorded match again in the window (see Match::replay), then returns
    // 0; 2 when this game cannot play it (logged).
    int replay(const replay::ReplayRecord& record);
    // Every match played is recorded into folder (none when empty, the default).
    void setReplaysFolder(std::filesystem::path folder) { replaysFolder = std::move(folder); }
    // The run starts with this online duel instead of the splash screen, and goes on
    // to the main menu after it.
    void startOnline(const OnlineChoice& choice) { onlineStart = choice; }

    // Makes the first screen of a pass current: the splash screen on the first
    // pass, the main menu afterwards.
    void enterMenus(MenuSet& menus);
    // One turn of the menu loop, elapsedMs after the previous turn: music, the
    // current screen's update, a switch when its code changed, then the screen draws
    // and shows what changed (the whole screen when it was just made current or the
    // window was uncovered).
    void menuTurn(MenuSet& menus, float elapsedMs);
    // Makes the screen of a code current, gives it that code and performs its
    // hand-over calls. Quit, start the match and unknown codes keep the current screen.
    void switchScreen(MenuSet& menus, int code);

    int getState() const { return state; }
    BaseMenu* getCurrent() const { return current; }

private:
    void runMenus(MenuSet& menus);
    void playMatch(int level, int firstShip, int secondShip, PilotKind firstPilot, PilotKind secondPilot);

    Settings& settings;
    AudioManager& audio;
    int state;
    // The code of the last switch; kept across passes.
    int previousState;
    bool firstPass = true;
    BaseMenu* current = nullptr;
    // The screen the window shows, when it is the current one.
    const BaseMenu* shown = nullptr;
    ScreenUpdates menuUpdates;
    std::filesystem::path replaysFolder;
    std::optional<OnlineChoice> onlineStart;
};
