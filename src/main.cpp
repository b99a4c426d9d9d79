// Voidarc's entry point: start-up, the menus and matches, shut-down.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/Game.h"
#include "app/GamePaths.h"
#include "app/Settings.h"
#include "audio/AudioManager.h"
#include "base/ErrorLog.h"
#include "base/Random.h"

// The build names the version and where an install keeps the data, seen from the
// executable's folder; a build that does not still runs from its runnable folder.
#ifndef VOIDARC_VERSION
#define VOIDARC_VERSION "unknown"
#endif
#ifndef VOIDARC_DATA_FROM_BINARY
#define VOIDARC_DATA_FROM_BINARY "../share/voidarc"
#endif

namespace {

constexpr int EXIT_USAGE = 2;

const char* const USAGE =
    "Usage: voidarc [--help | --version]\n"
    "A two-player space duel on one screen.\n"
    "\n"
    "Started in a folder that holds Data/, the game reads Voidarc.ini and writes\n"
    "Error.log there. Installed, it keeps the settings in $XDG_CONFIG_HOME/voidarc/\n"
    "and the log and replays in $XDG_STATE_HOME/voidarc/.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// Handles the command line. Returns -1 to go on and start the game, or the exit code.
int
handleArguments(int argc, char** argv)
{
    if (argc < 2) {
        return -1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(USAGE, stdout);
        return EXIT_SUCCESS;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("voidarc %s\n", VOIDARC_VERSION);
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "voidarc: unknown argument '%s'\n%s", argv[1], USAGE);
    return EXIT_USAGE;
}

} // namespace

int
main(int argc, char** argv)
{
    const int handled = handleArguments(argc, argv);
    if (handled >= 0) {
        return handled;
    }

    const GamePaths paths = GamePaths::locate(GamePaths::runningExecutable(), VOIDARC_DATA_FROM_BINARY);
    // An installed game's problems reach standard error when its log cannot be written.
    setErrorLogFile(paths.errorLogFile(), paths.isInstalled());
    const std::string settingsFile = paths.settingsFile();

    Settings settings;
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    if (!paths.prepare() || settingsFile.empty() || !settings.load(settingsFile.c_str())) {
        return EXIT_FAILURE;
    }

    {
        AudioManager audio;
        Game game(settings, audio);
        game.run();
        settings.shutdown();
    }
    return EXIT_SUCCESS;
}
