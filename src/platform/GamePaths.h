// Where the game reads its data and keeps the player's settings, its log and its replays.
#pragma once

#include <filesystem>
#include <string>

// Two layouts:
// - the runnable folder (the build's run/ folder or an unpacked copy): started in a
//   folder that holds Data/, the game reads and writes everything there, by the same
//   relative names as always (Voidarc.ini, Error.log, Replays/);
// - an install: the data sits in the install's share folder, found from the running
//   executable, the settings in $XDG_CONFIG_HOME/voidarc and the log and replays in
//   $XDG_STATE_HOME/voidarc, so the game starts from any working folder.
class GamePaths {
public:
    static constexpr const char* SETTINGS_FILE = "Voidarc.ini";
    static constexpr const char* ERROR_LOG_FILE = "Error.log";
    static constexpr const char* REPLAYS_FOLDER = "Replays";

    // The layout for this process. The working folder wins when it holds Data/;
    // otherwise an install is looked for at dataFromExecutable (e.g.
    // "../share/voidarc") relative to the folder of executable; without one the
    // game keeps to the working folder. Reads XDG_CONFIG_HOME, XDG_STATE_HOME and
    // HOME, each used only when it is an absolute path.
    static GamePaths locate(const std::filesystem::path& executable, const std::string& dataFromExecutable);
    // The running program's own file (empty when the system does not say).
    static std::filesystem::path runningExecutable();

    bool isInstalled() const { return installed; }
    // The folder holding Data/ and, in an install, the default settings.
    const std::filesystem::path& getDataFolder() const { return dataFolder; }
    // Where the settings file lives; empty for the working folder.
    const std::filesystem::path& getConfigFolder() const { return configFolder; }
    // Where the log and the replays live; empty for the working folder.
    const std::filesystem::path& getStateFolder() const { return stateFolder; }

    // The settings file: "Voidarc.ini" in the runnable folder, a full path in an
    // install; empty when an install has no folder to keep it in (no usable home).
    std::string settingsFile() const;
    // The error log: "Error.log" in the runnable folder, a full path in an install;
    // empty when an install has no state folder.
    std::string errorLogFile() const;
    // The replays folder beside the log: "Replays" in the runnable folder, a full
    // path in an install; empty when an install has no state folder.
    std::filesystem::path replaysFolder() const;

    // Gets an install ready to run; does nothing for the runnable folder. Moves into
    // the data folder (the game names its data files relative to it), creates the
    // state and config folders, and writes the default settings file when the player
    // has none. Every failure is logged. Returns false only when the data folder
    // cannot be entered; a settings folder or file that cannot be made is left for
    // the settings load to refuse, a state folder for the log to fall back from.
    bool prepare() const;

private:
    GamePaths() = default;

    bool installed = false;
    std::filesystem::path dataFolder;
    std::filesystem::path configFolder;
    std::filesystem::path stateFolder;
    // Why no config or state folder could be named (no usable home), if so.
    std::string homeProblem;
};
