// Voidarc's entry point: start-up, the menus and matches, shut-down.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <string>

#include "app/Game.h"
#include "app/OnlineDuel.h"
#include "audio/AudioManager.h"
#include "base/ErrorLog.h"
#include "base/Random.h"
#include "platform/DisplayLoss.h"
#include "platform/GamePaths.h"
#include "platform/Settings.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecord.h"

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
    "Usage: voidarc [--help | --version | --replay FILE | --host [PORT] | --join HOST[:PORT]]\n"
    "A two-player space duel on one screen.\n"
    "\n"
    "Started in a folder that holds Data/, the game reads Voidarc.ini and writes\n"
    "Error.log there. Installed, it keeps the settings in $XDG_CONFIG_HOME/voidarc/\n"
    "and the log and replays in $XDG_STATE_HOME/voidarc/.\n"
    "Every match is recorded in Replays/ there; the 50 newest are kept.\n"
    "\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "  --replay FILE    play the recorded match in FILE again, then exit\n"
    "                   (Space pauses, Right arrow runs it fast, Escape leaves)\n"
    "  --host [PORT]    host an online duel on UDP port PORT (47017 unless given)\n"
    "  --join HOST[:PORT]  join the online duel hosted at HOST\n"
    "  --computer       after --host or --join: the computer flies this seat\n"
    "  --input-delay N  last, after --host: frames between a key and its effect\n"
    "                   in the fights this game hosts (1 to 8, 2 unless given)\n";

constexpr int GO_ON = -1;

// --host [PORT] or --join HOST[:PORT], then optionally --computer, then for a host
// optionally --input-delay N. False when the arguments are not that.
bool
parseOnline(int argc, char** argv, OnlineChoice& choice)
{
    choice.hosting = std::strcmp(argv[1], "--host") == 0;
    if (!choice.hosting && std::strcmp(argv[1], "--join") != 0) {
        return false;
    }
    int next = 2;
    if (choice.hosting) {
        if (next < argc && std::strcmp(argv[next], "--computer") != 0) {
            if (!NetAddress::parsePort(argv[next], choice.address.port)) {
                return false;
            }
            ++next;
        }
    } else {
        if (next >= argc || !NetAddress::parse(argv[next], choice.address)) {
            return false;
        }
        ++next;
    }
    if (next < argc && std::strcmp(argv[next], "--computer") == 0) {
        choice.computerSeat = true;
        ++next;
    }
    if (choice.hosting && next + 1 < argc && std::strcmp(argv[next], "--input-delay") == 0) {
        char* end = nullptr;
        const long frames = std::strtol(argv[next + 1], &end, 10);
        if (end == argv[next + 1] || *end != '\0' || frames < 1 || frames > protocol::MAX_INPUT_DELAY) {
            return false;
        }
        choice.inputDelay = static_cast<int>(frames);
        next += 2;
    }
    return next == argc;
}

// Handles the command line. Returns GO_ON to go on and start the game (replayFile
// set for --replay, online set for --host and --join), or the exit code.
int
handleArguments(int argc, char** argv, std::string& replayFile, std::optional<OnlineChoice>& online)
{
    if (argc < 2) {
        return GO_ON;
    }
    OnlineChoice choice;
    if (parseOnline(argc, argv, choice)) {
        online = choice;
        return GO_ON;
    }
    if (std::strcmp(argv[1], "--host") == 0 || std::strcmp(argv[1], "--join") == 0) {
        std::fprintf(stderr, "voidarc: %s needs %s\n%s", argv[1],
                     std::strcmp(argv[1], "--host") == 0
                         ? "an optional port from 1 to 65535 (and an input delay from 1 to 8 frames)"
                         : "an address",
                     USAGE);
        return EXIT_USAGE;
    }
    if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) {
        replayFile = argv[2];
        return GO_ON;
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
    // Whatever way main returns, a display lost after it is not logged (see DisplayLoss).
    struct LeavingQuietly {
        ~LeavingQuietly() { DisplayLoss::leaving(); }
    } leavingQuietly;
    std::string replayFile;
    std::optional<OnlineChoice> online;
    const int handled = handleArguments(argc, argv, replayFile, online);
    if (handled != GO_ON) {
        return handled;
    }
    // The record is named from where the game was started, before an install moves
    // into its data folder.
    std::error_code pathError;
    if (!replayFile.empty()) {
        replayFile = std::filesystem::absolute(replayFile, pathError).string();
    }

    const GamePaths paths = GamePaths::locate(GamePaths::runningExecutable(), VOIDARC_DATA_FROM_BINARY);
    // An installed game's problems reach standard error when its log cannot be written.
    setErrorLogFile(paths.errorLogFile(), paths.isInstalled());
    const std::string settingsFile = paths.settingsFile();

    Settings settings;
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    if (!paths.prepare() || settingsFile.empty()) {
        return EXIT_FAILURE;
    }
    if (!replayFile.empty()) {
        replay::ReplayRecord record;
        std::string problem;
        if (!ReplayCodec::readFile(replayFile, record, problem)) {
            std::fprintf(stderr, "voidarc: %s\n", problem.c_str());
            return EXIT_USAGE;
        }
        // The rules depend on the play area: the window takes the recorded size.
        if (!settings.read(settingsFile.c_str())) {
            return EXIT_FAILURE;
        }
        settings.setResolution(record.header.areaWidth, record.header.areaHeight);
        if (!settings.start()) {
            return EXIT_FAILURE;
        }
        int code = EXIT_SUCCESS;
        {
            AudioManager audio;
            Game game(settings, audio);
            code = game.replay(record);
            settings.shutdown();
        }
        return code;
    }
    if (!settings.load(settingsFile.c_str())) {
        return EXIT_FAILURE;
    }

    {
        AudioManager audio;
        Game game(settings, audio);
        game.setReplaysFolder(paths.replaysFolder());
        if (online) {
            game.startOnline(*online);
            game.setInputDelay(online->inputDelay);
        }
        game.run();
        settings.shutdown();
    }
    return EXIT_SUCCESS;
}
