// Scripted fights at a fixed frame time: match setup time, frame times, the time
// spent showing frames, peak memory and the heap allocations of the match loop, set
// against the cost of one full-screen blit of the sector background; after the fight,
// the size of its snapshot and the cost of saving, restoring and rolling back 8 frames
// (see rollbackFigures). Headless on SDL's dummy driver; with DISPLAY set, also on
// that X server, unpaced and paced.
// Run it from the runnable folder.
#include <SDL.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "audio/AudioManager.h"
#include "base/Snapshot.h"
#include "computer/SeatPilots.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "graphics/Background.h"
#include "graphics/ScreenUpdates.h"
#include "graphics/SpriteBase.h"
#include "input/KeyEvents.h"
#include "match/FrameClock.h"
#include "match/Match.h"
#include "platform/Settings.h"
#include "ships/Ship.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* REQUIRED_DATA = "Data/Ships/Helix/Helix.dat";
constexpr float FRAME_MS = 16.0f;
constexpr int FIGHT_FRAMES = 3000;
// A paced fight runs in real time, so it is kept shorter.
constexpr int PACED_FIGHT_FRAMES = 600;
// Allocations are also counted from this many frames of play on, when every picture
// a fight shows in its first seconds has been prepared.
constexpr double MICROSECONDS_PER_MS = 1000.0;
constexpr int WARM_UP_PLAY_FRAMES = static_cast<int>(2000.0f / FRAME_MS);
constexpr double PERCENT = 100.0;
constexpr int BLIT_REPEATS = 300;
// Hits still land, detonate and explode, but nobody dies, so every run lasts as long.
constexpr float INVULNERABLE_MS = 1.0e9f;
constexpr double PERCENTILE_99 = 0.99;

// Where the frames go: SDL's dummy driver (nothing is shown) or the X server named
// by DISPLAY, with the loop running flat out or paced as the game runs it.
enum class Display { DUMMY, X_SERVER, X_SERVER_PACED };

// One fight: the same ship for both pilots in one sector at one resolution.
struct Scenario {
    int width;
    int height;
    int level;
    int ship;
    Display display = Display::DUMMY;
};

const char*
displayName(Display display)
{
    switch (display) {
    case Display::X_SERVER:
        return ", X server, unpaced";
    case Display::X_SERVER_PACED:
        return ", X server, paced";
    case Display::DUMMY:
        break;
    }
    return "";
}

constexpr int DEFAULT_WIDTH = 1024;
constexpr int DEFAULT_HEIGHT = 768;

// Helix against Helix in the Loren Galaxy at two resolutions; then, at the default
// resolution (or at shipWidth x shipHeight when given), every ship against itself
// there and Helix against Helix in every hazard sector; last, when an X display is at
// hand, Helix against Helix at 1440x900 on it, unpaced and paced.
std::vector<Scenario>
scenarios(int shipWidth, int shipHeight)
{
    std::vector<Scenario> list{{DEFAULT_WIDTH, DEFAULT_HEIGHT, content::LOREN_GALAXY, content::HELIX},
                               {1440, 900, content::LOREN_GALAXY, content::HELIX}};
    for (const content::ShipRow& ship : content::SHIPS) {
        if (ship.id != content::HELIX || shipWidth != 1440 || shipHeight != 900) {
            list.push_back({shipWidth, shipHeight, content::LOREN_GALAXY, ship.id});
        }
    }
    for (const content::SectorRow& sector : content::SECTORS) {
        if (sector.hazardFile != nullptr) {
            list.push_back({DEFAULT_WIDTH, DEFAULT_HEIGHT, sector.id, content::HELIX});
        }
    }
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        for (Display shown : {Display::X_SERVER, Display::X_SERVER_PACED}) {
            list.push_back({1440, 900, content::LOREN_GALAXY, content::HELIX, shown});
        }
    }
    return list;
}

// Both pilots hold thrust, a turn and all three weapons for the whole fight, so every
// weapon fires as often as its cooldown allows.
constexpr SDLKey HELD_KEYS[] = {SDLK_UP, SDLK_LEFT, SDLK_PERIOD, SDLK_COMMA, SDLK_m,
                                SDLK_y,  SDLK_j,    SDLK_c,      SDLK_x,     SDLK_z};

double
toMs(SteadyClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double
cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// CPU time of the calling thread in ms: unlike wall-clock time it leaves out the
// time the game waited for a processor on a busy machine.
double
threadCpuMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

// CPU time of the whole process, every thread of the multimedia layer included.
double
processCpuMs()
{
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

double
presentMs()
{
    return static_cast<double>(ScreenUpdates::getPresentMicroseconds()) / 1000.0;
}

// Unpaced, hands the match a fixed frame time, so frames follow each other as fast
// as they are made; paced, keeps the game's own pace and real time. Records how long
// each frame really took, in wall-clock and in CPU time, how long showing it took,
// and whether it was a countdown frame; after the scripted number of frames it
// presses Escape, which ends the match.
class BenchClock final : public FrameClock {
public:
    struct Frame {
        double wallMs;
        double cpuMs;
        double presentMs;
        bool countdown;
    };

    BenchClock(bool pacedLikeTheGame, int framesToRun)
        : paced(pacedLikeTheGame)
        , frameCount(framesToRun)
    {
        frames.reserve(static_cast<std::size_t>(framesToRun) + 2);
    }

    float ticks() override
    {
        const float gameNow = paced ? FrameClock::ticks() : (gameMs += FRAME_MS);
        const SteadyClock::time_point now = SteadyClock::now();
        const double cpuNow = threadCpuMs();
        const double presentNow = presentMs();
        if (match != nullptr) {
            const bool countdown = countdownBefore > 0.0f;
            frames.push_back({toMs(now - frameStart), cpuNow - frameCpuStart, presentNow - framePresentStart,
                              countdown});
            countdownBefore = match->getCountdownTime();
            if (!countdown && ++playFrames == WARM_UP_PLAY_FRAMES) {
                allocationsWhenWarm = allocations::sinceStart();
            }
            if (static_cast<int>(frames.size()) == frameCount) {
                pushKey(SDLK_ESCAPE, true);
            }
        }
        frameStart = now;
        frameCpuStart = cpuNow;
        framePresentStart = presentNow;
        return gameNow;
    }

    // The first frame of timedMatch is timed from here.
    void begin(const Match& timedMatch)
    {
        match = &timedMatch;
        countdownBefore = match->getCountdownTime();
        frameStart = SteadyClock::now();
        frameCpuStart = threadCpuMs();
        framePresentStart = presentMs();
    }

    const std::vector<Frame>& getFrames() const { return frames; }
    // The loop's allocation count when the warm-up ended (0 if it never did).
    std::uint64_t getAllocationsWhenWarm() const { return allocationsWhenWarm; }

private:
    const bool paced;
    const int frameCount;
    const Match* match = nullptr;
    float countdownBefore = 0.0f;
    float gameMs = 0.0f;
    int playFrames = 0;
    std::uint64_t allocationsWhenWarm = 0;
    SteadyClock::time_point frameStart;
    double frameCpuStart = 0.0;
    double framePresentStart = 0.0;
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
backgroundBlitMs(SDL_Surface* screen, const char* file, int width, int height)
{
    Background background;
    if (!background.load(file, width, height, screen)) {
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

// The time one digest of the fight's whole state takes, as it stands at the end of
// the fight (both ships' pools busy), averaged over many.
double
stateDigestUs(const Fight& fight)
{
    constexpr int DIGESTS = 2000;
    // Written each time, so no digest can be left out.
    volatile std::uint64_t sink = 0;
    const SteadyClock::time_point start = SteadyClock::now();
    for (int i = 0; i < DIGESTS; ++i) {
        sink = fight.digest();
    }
    static_cast<void>(sink);
    return toMs(SteadyClock::now() - start) * MICROSECONDS_PER_MS / DIGESTS;
}

// Save, restore and rolling back at the end of the timed fight, both seats holding
// every control as in the fight: each round saves, steps ROLLBACK_DEPTH frames,
// restores (timed alone) and steps the same frames again (timed with the restore),
// then goes on from there. Nothing is drawn. Allocations are counted over all rounds.
struct RollbackFigures {
    std::size_t snapshotBytes = 0;
    std::vector<double> saveMs;
    std::vector<double> restoreMs;
    std::vector<double> restoreAndStepMs;
    std::uint64_t allocations = 0;
    // Rounds whose frames stepped again ended in another state.
    int parted = 0;
};

constexpr int ROLLBACK_ROUNDS = 1000;
constexpr int ROLLBACK_DEPTH = 8;

RollbackFigures
rollbackFigures(Fight& fight)
{
    RollbackFigures figures;
    figures.snapshotBytes = fight.getSnapshotSize();
    Snapshot snapshot;
    Snapshot ahead;
    Snapshot again;
    for (Snapshot* storage : {&snapshot, &ahead, &again}) {
        fight.prepare(*storage);
    }
    for (std::vector<double>* times : {&figures.saveMs, &figures.restoreMs, &figures.restoreAndStepMs}) {
        times->reserve(ROLLBACK_ROUNDS);
    }
    FightInput held;
    for (PilotControls& seat : held.seats) {
        seat.thrust = true;
        seat.primary = true;
        seat.secondary = true;
        seat.special = true;
    }
    held.seats[0].left = true;
    held.seats[1].right = true;
    allocations::start();
    for (int round = 0; round < ROLLBACK_ROUNDS; ++round) {
        SteadyClock::time_point start = SteadyClock::now();
        fight.save(snapshot);
        figures.saveMs.push_back(toMs(SteadyClock::now() - start));
        for (int frame = 0; frame < ROLLBACK_DEPTH; ++frame) {
            fight.step(FRAME_MS, held);
        }
        fight.save(ahead);
        start = SteadyClock::now();
        fight.restore(snapshot);
        const SteadyClock::time_point restored = SteadyClock::now();
        for (int frame = 0; frame < ROLLBACK_DEPTH; ++frame) {
            fight.step(FRAME_MS, held);
        }
        const SteadyClock::time_point stepped = SteadyClock::now();
        figures.restoreMs.push_back(toMs(restored - start));
        figures.restoreAndStepMs.push_back(toMs(stepped - start));
        fight.save(again);
        figures.parted += again.sameState(ahead) ? 0 : 1;
    }
    figures.allocations = allocations::stop();
    return figures;
}

bool
runScenario(const Scenario& scenario)
{
    const std::string settingsFile =
        (std::filesystem::temp_directory_path() / "voidarc-bench.ini").string();
    std::ofstream(settingsFile) << "Fullscreen: 0\nResX: " << scenario.width << "\nResY: " << scenario.height
                                << "\nMusic: 0\nSound: 0\nRendering: S\n";
    resetPeakMemory();
    setenv("SDL_VIDEODRIVER", scenario.display == Display::DUMMY ? "dummy" : "x11", 1);
    const bool paced = scenario.display == Display::X_SERVER_PACED;

    Settings settings;
    if (!settings.load(settingsFile.c_str())) {
        std::fprintf(stderr, "The platform did not start at %dx%d; see Error.log.\n", scenario.width,
                     scenario.height);
        return false;
    }
    double setupMs = 0.0;
    double blitMs = 0.0;
    std::uint64_t loopAllocations = 0;
    std::uint64_t warmAllocations = 0;
    std::uint64_t loopRotations = 0;
    double processCpuShare = 0.0;
    double digestUs = 0.0;
    RollbackFigures rollback;
    std::vector<BenchClock::Frame> frames;
    {
        AudioManager audio;
        BenchClock clock(paced, paced ? PACED_FIGHT_FRAMES : FIGHT_FRAMES);
        Match match(clock);
        const SteadyClock::time_point setupStart = SteadyClock::now();
        const bool ready = match.setup(&settings, &audio, scenario.level, scenario.ship, scenario.ship);
        setupMs = toMs(SteadyClock::now() - setupStart);
        if (!ready) {
            std::fprintf(stderr, "Match setup refused the fight; see Error.log.\n");
            settings.shutdown();
            return false;
        }
        seats::seatPilots(match);
        for (int slot = 0; slot < Match::PLAYER_COUNT; ++slot) {
            match.getShip(slot)->makeInvulnerable(INVULNERABLE_MS);
        }
        for (SDLKey key : HELD_KEYS) {
            pushKey(key, true);
        }

        clock.begin(match);
        const std::uint64_t rotationsBefore = SpriteBase::getRotationsMade();
        const SteadyClock::time_point loopStart = SteadyClock::now();
        const double loopCpuStart = processCpuMs();
        allocations::start();
        match.run();
        loopAllocations = allocations::stop();
        processCpuShare = (processCpuMs() - loopCpuStart) / toMs(SteadyClock::now() - loopStart);
        const std::uint64_t whenWarm = clock.getAllocationsWhenWarm();
        warmAllocations = whenWarm > 0 ? loopAllocations - whenWarm : loopAllocations;
        loopRotations = SpriteBase::getRotationsMade() - rotationsBefore;
        frames = clock.getFrames();
        blitMs = backgroundBlitMs(settings.getScreen(), content::sector(scenario.level).backgroundFile, scenario.width,
                                  scenario.height);
        digestUs = stateDigestUs(match.getFight());
        rollback = rollbackFigures(match.getFight());
    }
    settings.shutdown();

    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    std::vector<double> playCpuMs;
    std::vector<double> countdownCpuMs;
    std::vector<double> presentFrameMs;
    double totalMs = 0.0;
    for (const BenchClock::Frame& frame : frames) {
        wallMs.push_back(frame.wallMs);
        cpuMs.push_back(frame.cpuMs);
        presentFrameMs.push_back(frame.presentMs);
        (frame.countdown ? countdownCpuMs : playCpuMs).push_back(frame.cpuMs);
        totalMs += frame.wallMs;
    }
    const double median = percentile(wallMs, 0.5);
    const auto row = [](const char* name, const std::vector<double>& values) {
        std::printf("  %-26s %9.3f %9.3f %9.3f\n", name, percentile(values, 0.5), percentile(values, PERCENTILE_99),
                    percentile(values, 1.0));
    };
    std::printf("%s against itself in %s, %dx%d%s: %zu frames of %s game time (%zu countdown, %zu play)\n",
                content::ship(scenario.ship).displayName, content::sector(scenario.level).name, scenario.width,
                scenario.height, displayName(scenario.display), frames.size(), paced ? "real" : "16 ms",
                countdownCpuMs.size(), playCpuMs.size());
    std::printf("  match setup                %9.1f ms\n", setupMs);
    std::printf("  frames per second          %9.0f\n", static_cast<double>(frames.size()) / (totalMs / 1000.0));
    std::printf("  frame time (ms)               median      99th   maximum\n");
    row("all frames, wall clock", wallMs);
    row("all frames, CPU", cpuMs);
    row("play frames, CPU", playCpuMs);
    row("countdown frames, CPU", countdownCpuMs);
    row("showing the frame", presentFrameMs);
    std::printf("  peak resident memory       %9.1f MiB\n", peakMemoryMiB());
    std::printf("  heap allocations in loop   %9llu\n", static_cast<unsigned long long>(loopAllocations));
    std::printf("    after 2 s of play        %9llu\n", static_cast<unsigned long long>(warmAllocations));
    std::printf("  pictures rotated in loop   %9llu\n", static_cast<unsigned long long>(loopRotations));
    std::printf("  background blit            %9.3f ms\n", blitMs);
    std::printf("  median frame / blit        %9.2f x\n", blitMs > 0.0 ? median / blitMs : 0.0);
    std::printf("  process CPU / wall clock   %9.1f %%\n", processCpuShare * PERCENT);
    std::printf("  state digest of the fight  %9.1f us\n", digestUs);
    std::printf("  snapshot of the fight      %9zu bytes\n", rollback.snapshotBytes);
    std::printf("  rolling back (ms, %d rounds, not drawn)\n", ROLLBACK_ROUNDS);
    row("save", rollback.saveMs);
    row("restore", rollback.restoreMs);
    row("restore, 8 frames again", rollback.restoreAndStepMs);
    std::printf("  heap allocations rolling back %6llu\n", static_cast<unsigned long long>(rollback.allocations));
    std::printf("  rollbacks that parted      %9d\n", rollback.parted);
    return true;
}

// True when the scenario's ship or sector name contains filter (null: every scenario).
bool
isSelected(const Scenario& scenario, const char* filter)
{
    return filter == nullptr || std::strstr(content::ship(scenario.ship).displayName, filter) != nullptr
           || std::strstr(content::sector(scenario.level).name, filter) != nullptr;
}

} // namespace

// An optional argument runs only the fights whose ship or sector name contains it
// ("" for all); a second one, WIDTHxHEIGHT, is the size every ship fights itself at.
int
main(int argc, char** argv)
{
    const char* filter = argc > 1 && argv[1][0] != '\0' ? argv[1] : nullptr;
    int shipWidth = DEFAULT_WIDTH;
    int shipHeight = DEFAULT_HEIGHT;
    if (argc > 2 && (std::sscanf(argv[2], "%dx%d", &shipWidth, &shipHeight) != 2 || shipWidth <= 0 || shipHeight <= 0)) {
        std::fprintf(stderr, "The size must read WIDTHxHEIGHT, as 1440x900.\n");
        return EXIT_FAILURE;
    }
    if (!std::filesystem::exists(REQUIRED_DATA)) {
        std::fprintf(stderr, "Run the benchmark from the runnable folder: %s is missing here.\n", REQUIRED_DATA);
        return EXIT_FAILURE;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("Both pilots turning, thrusting and firing everything, invulnerable so every fight lasts as long.\n");
    bool ok = true;
    for (const Scenario& scenario : scenarios(shipWidth, shipHeight)) {
        if (isSelected(scenario, filter)) {
            ok = runScenario(scenario) && ok;
        }
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
