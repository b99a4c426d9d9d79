// The program's flow: the menus built behind the loading screen, the menu loop that
// moves between screens by their codes, and the matches started from it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/OnlineDuel.h"

#include "graphics/ScreenUpdates.h"
#include "input/Pilot.h"

class AudioManager;
class BaseMenu;
class Lobby;
class MenuSet;
class Settings;

namespace replay {
struct ReplayRecord;
}

// Lives for the whole run next to the settings and the audio, which it borrows.
class Game final {
public:
    Game(Settings& gameSettings, AudioManager& gameAudio);
    // Says goodbye to the other machine of an online duel still under way.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Passes of menus and matches until a screen asks to quit (screen code 4).
    void run();
    // Plays a recorded match again in the window (see Match::replay), then returns
    // 0; 2 when this game cannot play it (logged).
    int replay(const replay::ReplayRecord& record);
    // Every match played is recorded into folder (none when empty, the default).
    void setReplaysFolder(std::filesystem::path folder) { replaysFolder = std::move(folder); }
    // The run starts on the online screen instead of the splash screen, hosting or
    // calling at once as choice says.
    void startOnline(const OnlineChoice& choice) { onlineStart = choice; }
    // The input delay of the online fights this game hosts, in frames.
    void setInputDelay(int frames) { inputDelay = frames; }
    // Starts the link to other machines kept across passes (run does this first).
    void openLobby();

    // Makes the first screen of a pass current: the splash screen on the first pass
    // (the online screen when the run starts online), afterwards the ship selection
    // of an online duel still under way or else the main menu.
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
    void playOnlineFight();
    // The lobby while it plays online, for the screens that choose a fight; else null.
    Lobby* onlineLobby() const;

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
    int inputDelay = SessionOptions::DEFAULT_INPUT_DELAY;
    std::unique_ptr<Lobby> lobby;
    // The lobby's clock: menu time, which stands still during fights and loading.
    double lobbyClockMs = 0.0;
};
