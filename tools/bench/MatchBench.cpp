// Headless scripted fights at a fixed frame time: match setup time, frame times,
// peak memory and the heap allocations of the match loop, set against the cost of
// one full-screen blit of the sector background. Run it from the runnable folder.
#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/Settings.h"
#include "audio/AudioManager.h"
#include "graphics/Background.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "ships/Ship.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int LOREN_GALAXY_LEVEL = 3;
constexpr int HELIX_SHIP = 1;
constexpr const char* BACKGROUND_FILE = "Data/Backgrounds/Nebula.jpg";
constexpr const char* REQUIRED_DATA = "Data/Ships/Helix/Helix.dat";
constexpr float FRAME_MS = 16.0f;
constexpr int FIGHT_FRAMES = 3000;
constexpr int BLIT_REPEATS = 300;
// Hits still land, detonate and explode, but nobody dies, so every run lasts as long.
constexpr float INVULNERABLE_MS = 1.0e9f;
constexpr double PERCENTILE_99 = 0.99;

struct Scenario {
    int width;
    int height;
};

constexpr Scenario SCENARIOS[] = {{1024, 768}, {1440, 900}};

// Both pilots hold thrust, a turn and all three weapons for the whole fight, so every
// weapon fires as often as its cooldown allows.
constexpr SDLKey HELD_KEYS[] = {SDLK_UP, SDLK_LEFT, SDLK_PERIOD, SDLK_COMMA, SDLK_m,
                                SDLK_y,  SDLK_j,    SDLK_c,      SDLK_x,     SDLK_z};

double
toMs(SteadyClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// CPU time of the calling thread in ms: unlike wall-clock time it leaves out the
// time the game waited for a processor on a busy machine.
double
threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

void
pushKey(SDLKey key, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.type = event.type;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// Hands the match a fixed frame time and records how long each frame really took,
// in wall-clock and in CPU time, and whether it was a countdown frame; after the
// scripted number of frames it presses Escape, which ends the match.
class BenchClock final : public FrameClock {
public:
    struct Frame {
        double wallMs;
        double cpuMs;
        bool countdown;
    };

    BenchClock() { frames.reserve(FIGHT_FRAMES + 2); }

    float ticks() override
    {
        const SteadyClock::time_point now = SteadyClock::now();
        const double cpuNow = threadCpuMs();
        if (match != nullptr) {
            frames.push_back({toMs(now - frameStart), cpuNow - frameCpuStart, countdownBefore > 0.0f});
            countdownBefore = match->getCountdownTime();
            if (static_cast<int>(frames.size()) == FIGHT_FRAMES) {
                pushKey(SDLK_ESCAPE, true);
            }
        }
        frameStart = now;
        frameCpuStart = cpuNow;
        gameMs += FRAME_MS;
        return gameMs;
    }

    // The first frame of timedMatch is timed from here.
    void begin(const Match& timedMatch)
    {
        match = &timedMatch;
        countdownBefore = match->getCountdownTime();
        frameStart = SteadyClock::now();
        frameCpuStart = threadCpuMs();
    }

    const std::vector<Frame>& getFrames() const { return frames; }

private:
    const Match* match = nullptr;
    float countdownBefore = 0.0f;
    float gameMs = 0.0f;
    SteadyClock::time_point frameStart;
    double frameCpuStart = 0.0;
    std::vector<Frame> frames;
};

double
percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t rank = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[rank];
}

// Forgets the process's peak resident size so far, where the kernel allows it.
void
resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident size in MiB (VmHWM), or -1 when it cannot be read.
double
peakMemoryMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return -1.0;
}

// Median time in ms of one whole-screen blit of the sector background.
double
backgroundBlitMs(SDL_Surface* screen, int width, int height)
{
    Background background;
    if (!background.load(BACKGROUND_FILE, width, height, screen)) {
        return -1.0;
    }
    std::vector<double> times;
    times.reserve(BLIT_REPEATS);
    for (int i = 0; i < BLIT_REPEATS; ++i) {
        const SteadyClock::time_point start = SteadyClock::now();
        background.draw();
        times.push_back(toMs(SteadyClock::now() - start));
    }
    return percentile(times, 0.5);
}

bool
runScenario(const Scenario& scenario)
{
    const std::string settingsFile =
        (std::filesystem::temp_directory_path() / "voidarc-bench.ini").string();
    std::ofstream(settingsFile) << "Fullscreen: 0\nResX: " << scenario.width << "\nResY: " << scenario.height
                                << "\nMusic: 0\nSound: 0\nRendering: S\n";
    resetPeakMemory();

    Settings settings;
    if (!settings.load(settingsFile.c_str())) {
        std::fprintf(stderr, "The platform did not start at %dx%d; see Error.log.\n", scenario.width,
                     scenario.height);
        return false;
    }
    double setupMs = 0.0;
    double blitMs = 0.0;
    std::uint64_t loopAllocations = 0;
    std::vector<BenchClock::Frame> frames;
    {
        AudioManager audio;
        BenchClock clock;
        Match match(clock);
        const SteadyClock::time_point setupStart = SteadyClock::now();
        const bool ready = match.setup(&settings, &audio, LOREN_GALAXY_LEVEL, HELIX_SHIP, HELIX_SHIP);
        setupMs = toMs(SteadyClock::now() - setupStart);
        if (!ready) {
            std::fprintf(stderr, "Match setup refused the fight; see Error.log.\n");
            settings.shutdown();
            return false;
        }
        for (int slot = 0; slot < Match::PLAYER_COUNT; ++slot) {
            match.getShip(slot)->makeInvulnerable(INVULNERABLE_MS);
        }
        for (SDLKey key : HELD_KEYS) {
            pushKey(key, true);
        }

        clock.begin(match);
        allocations::start();
        match.run();
        loopAllocations = allocations::stop();
        frames = clock.getFrames();
        blitMs = backgroundBlitMs(settings.getScreen(), scenario.width, scenario.height);
    }
    settings.shutdown();

    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> playCpuMs;
    std::vector<double> countdownCpuMs;
    double totalMs = 0.0;
    for (const BenchClock::Frame& frame : frames) {
        wallMs.push_back(frame.wallMs);
        cpuMs.push_back(frame.cpuMs);
        (frame.countdown ? countdownCpuMs : playCpuMs).push_back(frame.cpuMs);
        totalMs += frame.wallMs;
    }
    const double median = percentile(wallMs, 0.5);
    const auto row = [](const char* name, const std::vector<double>& values) {
        std::printf("  %-26s %9.3f %9.3f %9.3f\n", name, percentile(values, 0.5), percentile(values, PERCENTILE_99),
                    percentile(values, 1.0));
    };
    std::printf("%dx%d: %zu frames of %.0f ms game time (%zu countdown, %zu play)\n", scenario.width,
                scenario.height, frames.size(), static_cast<double>(FRAME_MS), countdownCpuMs.size(),
                playCpuMs.size());
    std::printf("  match setup                %9.1f ms\n", setupMs);
    std::printf("  frames per second          %9.0f\n", static_cast<double>(frames.size()) / (totalMs / 1000.0));
    std::printf("  frame time (ms)               median      99th   maximum\n");
    row("all frames, wall clock", wallMs);
    row("all frames, CPU", cpuMs);
    row("play frames, CPU", playCpuMs);
    row("countdown frames, CPU", countdownCpuMs);
    std::printf("  peak resident memory       %9.1f MiB\n", peakMemoryMiB());
    std::printf("  heap allocations in loop   %9llu\n", static_cast<unsigned long long>(loopAllocations));
    std::printf("  background blit            %9.3f ms\n", blitMs);
    std::printf("  median frame / blit        %9.2f x\n", blitMs > 0.0 ? median / blitMs : 0.0);
    return true;
}

} // namespace

int
main(int, char**)
{
    if (!std::filesystem::exists(REQUIRED_DATA)) {
        std::fprintf(stderr, "Run the benchmark from the runnable folder: %s is missing here.\n", REQUIRED_DATA);
        return EXIT_FAILURE;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("Helix against Helix in the Loren Galaxy, both pilots turning, thrusting and firing everything.\n");
    for (const Scenario& scenario : SCENARIOS) {
        if (!runScenario(scenario)) {
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
