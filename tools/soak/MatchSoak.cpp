// A long run of fights with random pilot input, without a display: every ship flies
// twice and every sector hosts two fights. Prints the resident memory and the live
// heap at the start, after the first fight and at the end, and fails when either
// grew by more than its bound after the first fight. Between fights no match is
// alive, so the live heap should come back to the same size after every fight; the
// resident size also holds what the allocator keeps cached for reuse, which depends
// on the largest fight so far, hence its wider bound.
//
//   voidarc_soak [total frames] [seed]     (defaults: 100000 frames, seed 1)
//
// Run it from the runnable folder: it reads the generated Data there. Like the
// benchmark, it drives real matches through their own loop with a clock that steps
// fixed frames and with key presses pushed as SDL events.
#include <SDL.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioManager.h"
#include "base/Random.h"
#include "computer/SeatPilots.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "input/KeyEvents.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "platform/Settings.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (not every compiler installs its header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Freed memory waits in AddressSanitizer's quarantine (256 MB by default) before it
// is reused, which would read as growth; a small quarantine keeps the figure honest.
extern "C" const char*
__asan_default_options()
{
    return "quarantine_size_mb=8";
}
#else
#include <malloc.h>
#endif

namespace {

constexpr int DEFAULT_TOTAL_FRAMES = 100000;
constexpr std::uint32_t DEFAULT_SEED = 1;
constexpr int FIGHT_COUNT = 12;
// Fight i puts ship i against ship i + SECOND_SHIP_STEP in sector i modulo the sectors.
constexpr int SECOND_SHIP_STEP = 7;
constexpr float FRAME_MS = 16.0f;
constexpr int SCREEN_WIDTH_PX = 1024;
constexpr int SCREEN_HEIGHT_PX = 768;
// Each frame, each pilot key changes state with this chance in a thousand: a key
// stays pressed or released for about a third of a second on average.
constexpr int KEY_FLIP_PER_MILLE = 50;
constexpr int PER_MILLE = 1000;
constexpr double MAX_RESIDENT_GROWTH_MB = 96.0;
constexpr double MAX_HEAP_GROWTH_MB = 2.0;
constexpr double BYTES_PER_MB = 1024.0 * 1024.0;
constexpr const char* REQUIRED_DATA = "Data/Ships/Helix/Helix.dat";

// Both pilots' keys: thrust, turns and the three weapons.
constexpr SDLKey PILOT_KEYS[] = {SDLK_UP, SDLK_LEFT, SDLK_RIGHT, SDLK_PERIOD, SDLK_COMMA, SDLK_m,
                                 SDLK_y,  SDLK_g,    SDLK_j,     SDLK_c,      SDLK_x,     SDLK_z};
constexpr int PILOT_KEY_COUNT = static_cast<int>(sizeof PILOT_KEYS / sizeof PILOT_KEYS[0]);

double
residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    statm >> sizePages >> residentPages;
    return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / BYTES_PER_MB;
}

// Bytes handed out by the allocator and not yet freed.
double
liveHeapMb()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / BYTES_PER_MB;
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / BYTES_PER_MB;
#endif
}

// Steps fixed frames as fast as they are made; on every frame each pilot key may be
// pressed or released at random, and after the frame budget Escape ends the match.
class SoakClock final : public FrameClock {
public:
    explicit SoakClock(int framesToRun)
        : budget(framesToRun)
    {
    }

    float ticks() override
    {
        if (frames < budget) {
            for (int key = 0; key < PILOT_KEY_COUNT; ++key) {
                if (randomBelow(PER_MILLE) < KEY_FLIP_PER_MILLE) {
                    held[key] = !held[key];
                    pushKey(PILOT_KEYS[key], held[key]);
                }
            }
        }
        if (++frames == budget) {
            pushKey(SDLK_ESCAPE, true);
        }
        return gameMs += FRAME_MS;
    }

    // Frames the match read, including the one that saw Escape.
    int getFrames() const { return frames; }

    // Lets every key go, so the next match starts from released keys.
    void releaseAll()
    {
        for (int key = 0; key < PILOT_KEY_COUNT; ++key) {
            if (held[key]) {
                pushKey(PILOT_KEYS[key], false);
                held[key] = false;
            }
        }
    }

private:
    const int budget;
    int frames = 0;
    float gameMs = 0.0f;
    bool held[PILOT_KEY_COUNT] = {};
};

// Plays ship1 against ship2 in the sector for `frames` frames, in as many matches as
// it takes when a ship is destroyed early. False when a match could not be set up.
bool
playFight(Settings& settings, int level, int ship1, int ship2, int frames)
{
    int left = frames;
    int matches = 0;
    while (left > 0) {
        AudioManager audio;
        SoakClock clock(left);
        Match match(clock);
        if (!match.setup(&settings, &audio, level, ship1, ship2)) {
            std::fprintf(stderr, "Match setup refused %s against %s in %s; see Error.log.\n",
                         content::SHIPS[static_cast<std::size_t>(ship1)].displayName,
                         content::SHIPS[static_cast<std::size_t>(ship2)].displayName, content::sector(level).name);
            return false;
        }
        seats::seatPilots(match);
        match.run();
        clock.releaseAll();
        left -= clock.getFrames();
        ++matches;
    }
    std::printf("%-16s vs %-16s in %-26s %6d frames, %d match(es), resident %6.1f MB, heap %6.1f MB\n",
                content::SHIPS[static_cast<std::size_t>(ship1)].displayName,
                content::SHIPS[static_cast<std::size_t>(ship2)].displayName, content::sector(level).name, frames,
                matches, residentMb(), liveHeapMb());
    std::fflush(stdout);
    return true;
}

} // namespace

int
main(int argc, char** argv)
{
    const int totalFrames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_TOTAL_FRAMES;
    const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : DEFAULT_SEED;
    if (totalFrames < FIGHT_COUNT) {
        std::fprintf(stderr, "usage: voidarc_soak [total frames, at least %d] [seed]\n", FIGHT_COUNT);
        return EXIT_FAILURE;
    }
    if (!std::filesystem::exists(REQUIRED_DATA)) {
        std::fprintf(stderr, "Run the soak from the runnable folder: %s is missing here.\n", REQUIRED_DATA);
        return EXIT_FAILURE;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    seedRandom(seed);

    const std::string settingsFile = (std::filesystem::temp_directory_path()
                                      / ("voidarc-soak-" + std::to_string(getpid()) + ".ini"))
                                         .string();
    std::ofstream(settingsFile) << "Fullscreen: 0\nResX: " << SCREEN_WIDTH_PX << "\nResY: " << SCREEN_HEIGHT_PX
                                << "\nMusic: 1\nSound: 1\nRendering: S\n";
    Settings settings;
    const bool started = settings.load(settingsFile.c_str());
    std::filesystem::remove(settingsFile);
    if (!started) {
        std::fprintf(stderr, "The platform did not start; see Error.log.\n");
        return EXIT_FAILURE;
    }

    const double startMb = residentMb();
    const double startHeapMb = liveHeapMb();
    std::printf("%d frames in %d fights, seed %u; at start resident %.1f MB, heap %.1f MB\n", totalFrames,
                FIGHT_COUNT, seed, startMb, startHeapMb);
    double afterFirstMb = startMb;
    double afterFirstHeapMb = startHeapMb;
    bool ok = true;
    for (int fight = 0; fight < FIGHT_COUNT && ok; ++fight) {
        const int frames = totalFrames / FIGHT_COUNT + (fight < totalFrames % FIGHT_COUNT ? 1 : 0);
        ok = playFight(settings, fight % content::SECTOR_COUNT, fight,
                       (fight + SECOND_SHIP_STEP) % content::SHIP_COUNT, frames);
        if (fight == 0) {
            afterFirstMb = residentMb();
            afterFirstHeapMb = liveHeapMb();
        }
    }
    const double endMb = residentMb();
    const double endHeapMb = liveHeapMb();
    settings.shutdown();

    const double growthMb = endMb - afterFirstMb;
    const double heapGrowthMb = endHeapMb - afterFirstHeapMb;
    std::printf("resident: start %.1f MB, after the first fight %.1f MB, end %.1f MB (growth %.1f MB, bound %.1f MB)\n",
                startMb, afterFirstMb, endMb, growthMb, MAX_RESIDENT_GROWTH_MB);
    std::printf("live heap: start %.1f MB, after the first fight %.1f MB, end %.1f MB "
                "(growth %.2f MB, bound %.1f MB)\n",
                startHeapMb, afterFirstHeapMb, endHeapMb, heapGrowthMb, MAX_HEAP_GROWTH_MB);
    if (!ok) {
        return EXIT_FAILURE;
    }
    if (growthMb > MAX_RESIDENT_GROWTH_MB || heapGrowthMb > MAX_HEAP_GROWTH_MB) {
        std::fprintf(stderr, "Memory grew after the first fight beyond its bound.\n");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
