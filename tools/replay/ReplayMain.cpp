// voidarc_replay: steps recorded matches without a window and compares their digests
// (--verify), or records the test suite's fights again (--record-tests). Run it from
// the runnable folder: the records' fights are built from the Data there, and what
// goes wrong is logged in Error.log there, as the game logs it (a refused record's
// reason is also on its line).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TestSetRecorder.h"
#include "audio/AudioManager.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecord.h"
#include "replay/ReplayVerifier.h"

namespace {

constexpr int EXIT_DIFFERS = 1;
constexpr int EXIT_REFUSED = 2;
constexpr int BITS_PER_PIXEL = 32;

const char* const USAGE =
    "Usage: voidarc_replay --verify FILE...\n"
    "       voidarc_replay --record-tests FOLDER\n"
    "Run from the game's runnable folder.\n"
    "\n"
    "  --verify FILE...       step each recorded match without a window and compare its\n"
    "                         digests; one line per file; exit 1 when one differs, 2 when\n"
    "                         one is refused\n"
    "  --record-tests FOLDER  play the test suite's fights and write their records into\n"
    "                         FOLDER (tests/replay/records)\n";

// The dummy video driver: the frames are converted to a screen that is never shown.
bool
startVideo()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "voidarc_replay: the video layer did not start: %s\n", SDL_GetError());
        return false;
    }
    std::atexit(SDL_Quit);
    return true;
}

int
verify(int count, char** files)
{
    int exitCode = EXIT_SUCCESS;
    for (int i = 0; i < count; ++i) {
        const std::string file = files[i];
        replay::ReplayRecord record;
        std::string problem;
        ReplayVerifier::Result result;
        if (!ReplayCodec::readFile(file, record, problem)) {
            result.problem = problem;
        } else {
            SDL_Surface* screen = SDL_SetVideoMode(record.header.areaWidth, record.header.areaHeight, BITS_PER_PIXEL,
                                                   SDL_SWSURFACE);
            if (screen == nullptr) {
                result.problem = "no screen of its play area's size";
            } else {
                result = ReplayVerifier::verify(record, screen);
            }
        }
        std::printf("%s\n", ReplayVerifier::describe(file, result).c_str());
        std::fflush(stdout);
        if (result.outcome == ReplayVerifier::Outcome::REFUSED) {
            exitCode = EXIT_REFUSED;
        } else if (result.outcome == ReplayVerifier::Outcome::DIFFERS && exitCode != EXIT_REFUSED) {
            exitCode = EXIT_DIFFERS;
        }
    }
    return exitCode;
}

} // namespace

int
main(int argc, char** argv)
{
    const bool verifying = argc >= 3 && std::strcmp(argv[1], "--verify") == 0;
    const bool recording = argc == 3 && std::strcmp(argv[1], "--record-tests") == 0;
    if (!verifying && !recording) {
        std::fputs(USAGE, argc == 2 && std::strcmp(argv[1], "--help") == 0 ? stdout : stderr);
        return argc == 2 && std::strcmp(argv[1], "--help") == 0 ? EXIT_SUCCESS : EXIT_REFUSED;
    }
    if (!startVideo()) {
        return EXIT_FAILURE;
    }
    // The fights load their effects as in the game, into a mixer that plays to nothing.
    AudioManager audio;
    if (recording) {
        return testset::recordAll(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return verify(argc - 2, argv + 2);
}
