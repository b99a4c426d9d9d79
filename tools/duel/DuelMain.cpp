// voidarc_duel: every ship against every ship in both seats, headless, both seats
// flown by the computer (or the computer against the chaser, a pilot that only
// turns toward its opponent and holds the primary). The fights are shared out over
// worker processes, one per core by default: the game keeps global state (the
// random draws, the multimedia layer), so each worker is a process of its own.
// Run it from the runnable folder.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "computer/RollbackCheck.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "DuelArena.h"
#include "DuelTable.h"
#include "platform/Settings.h"

namespace {

// Plans a numbered list of fights, splits it over forked processes and joins their results into
// one report. The list is built before the fork, so parent and workers hold the same copy and a
// job's index is enough to name a fight. Workers write one line per fight into a file named after
// their own index; the parent waits for them all before it reads the files. The run succeeds when
// the workers ended well and all jobs were reported, and, in the rollback check, when no fight
// failed.
constexpr const char* REQUIRED_DATA = "Data/Ships/Helix/Helix.dat";
constexpr const char* DEFAULT_SVG = "duel-table.svg";
constexpr int DEFAULT_FIGHTS = 10;
constexpr std::uint32_t DEFAULT_SEED = 1;
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;

// Zero workers and empty ship or row lists mean "not given"; parse replaces them with real values
// before it returns true.
struct Options {
    int fights = DEFAULT_FIGHTS;
    int level = content::LOREN_GALAXY;
    int workers = 0;
    std::uint32_t seed = DEFAULT_SEED;
    bool againstChaser = false;
    std::string svgFile = DEFAULT_SVG;
    std::vector<int> ships;
    // The row ships, when only some rows are wanted.
    std::vector<int> rows;
    // The rollback check instead of the table: 0 for none, else the deepest rollback.
    int syncDepth = 0;
};

// One fight of the run. In a run against the chaser the row ship is the computer's.
struct Job {
    int rowShip;
    int columnShip;
    // The row ship sits in seat 1 (slot 0), else in seat 2.
    bool rowFirst;
    std::uint32_t seed;
    int level;
};

void
usage()
{
    // The arguments after the text fill its placeholders in order: default fights, highest ship
    // index, default file, deepest rollback. A new placeholder needs its argument at the matching
    // place.
    std::fprintf(stderr,
                 "usage: voidarc_duel [--fights N] [--sector NAME|INDEX] [--workers N] [--seed N]\n"
                 "                    [--against computer|chaser] [--ships I,J,...] [--rows I,J,...] [--svg FILE]\n"
                 "       voidarc_duel --sync-test [K] [--ships I,J,...] [--workers N] [--seed N]\n"
                 "  --fights   fights per ordered pair of ships (default %d)\n"
                 "  --sector   sector name or index (default the Loren Galaxy)\n"
                 "  --workers  worker processes (default: one per core)\n"
                 "  --against  who flies the column ship: the computer (default) or the chaser\n"
                 "  --ships    only these ship indexes (0-%d)\n"
                 "  --rows     only these ship indexes as row ships\n"
                 "  --svg      where the heat map is written (default %s)\n"
                 "  --sync-test  instead of the table, the rollback check: in every sector each ship\n"
                 "             against the ship five along the list, both seats computer-flown, is\n"
                 "             rolled back by 1 to K frames (default %d) at every frame and stepped\n"
                 "             again, to its end and through the closing time\n",
                 DEFAULT_FIGHTS, content::SHIP_COUNT - 1, DEFAULT_SVG, RollbackCheck::DEPTH);
}

// Accepts a whole number from 0 to 1000000 and leaves value untouched on failure. For "12x" the
// conversion stops at the x, so the text is refused; a number too big for long comes back as the
// largest long and fails the range test.
bool
parseInt(const char* text, int& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < 0 || parsed > 1000000) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool
parseSector(const std::string& text, int& level)
{
    // Names are tried before indexes, and the match is exact, including upper and lower case.
    for (const content::SectorRow& sector : content::SECTORS) {
        if (text == sector.name) {
            level = sector.id;
            return true;
        }
    }
    return parseInt(text.c_str(), level) && content::isSectorIndex(level);
}

// Appends to ships, so giving the flag twice joins both lists, and "3,3" keeps the duplicate. An
// empty item, as in "3,,5", is refused, and so is a text without any item.
bool
parseShips(const std::string& text, std::vector<int>& ships)
{
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        int ship = 0;
        if (!parseInt(item.c_str(), ship) || !content::isShipIndex(ship)) {
            return false;
        }
        ships.push_back(ship);
    }
    return !ships.empty();
}

bool
parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--sync-test") {
            options.syncDepth = RollbackCheck::DEPTH;
            int depth = 0;
            // The depth is optional, so the next argument is consumed only if it is a number. In
            // "--sync-test --workers 4" the word "--workers" is not one, so the default depth
            // stays and the loop reads it as the next flag.
            if (i + 1 < argc && parseInt(argv[i + 1], depth)) {
                ++i;
                options.syncDepth = depth;
            }
            // An explicit 0 is refused here, because syncDepth 0 means that the table is wanted.
            if (options.syncDepth < 1 || options.syncDepth > RollbackCheck::DEPTH) {
                return false;
            }
            continue;
        }
        // The flags from here on all need a value, so one standing last on the command line is an
        // error.
        if (i + 1 >= argc) {
            return false;
        }
        const char* value = argv[++i];
        bool ok = true;
        if (flag == "--fights") {
            ok = parseInt(value, options.fights) && options.fights > 0;
        } else if (flag == "--sector") {
            ok = parseSector(value, options.level);
        } else if (flag == "--workers") {
            ok = parseInt(value, options.workers) && options.workers > 0;
        } else if (flag == "--seed") {
            // parseInt fills an int, so the seed passes through one; its upper limit of 1000000
            // holds for seeds too.
            int seed = 0;
            ok = parseInt(value, seed);
            options.seed = static_cast<std::uint32_t>(seed);
        } else if (flag == "--against") {
            ok = std::strcmp(value, "computer") == 0 || std::strcmp(value, "chaser") == 0;
            options.againstChaser = std::strcmp(value, "chaser") == 0;
        } else if (flag == "--ships") {
            ok = parseShips(value, options.ships);
        } else if (flag == "--rows") {
            ok = parseShips(value, options.rows);
        } else if (flag == "--svg") {
            options.svgFile = value;
        } else {
            ok = false;
        }
        if (!ok) {
            return false;
        }
    }
    // Defaults are filled in after the loop, and ships before rows, so that rows can fall back on
    // the chosen ships whatever the order of the flags.
    if (options.ships.empty()) {
        for (const content::ShipRow& ship : content::SHIPS) {
            options.ships.push_back(ship.id);
        }
    }
    if (options.rows.empty()) {
        options.rows = options.ships;
    }
    if (options.workers == 0) {
        // hardware_concurrency may return 0 when the number of cores is unknown; the run then uses
        // one worker.
        options.workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    return true;
}

// Every ordered pair, each fought fights times with seeds of its own. Against the
// computer an ordered pair is row in seat 1 and column in seat 2; against the
// chaser the computer's ship takes seat 1 and seat 2 in turn.
std::vector<Job>
jobsOf(const Options& options)
{
    std::vector<Job> jobs;
    std::uint32_t seed = options.seed;
    for (int row : options.rows) {
        for (int column : options.ships) {
            for (int n = 0; n < options.fights; ++n) {
                // Against the chaser, even fights put the row ship in seat 1 and odd ones in seat
                // 2; an odd number of fights gives seat 1 one more.
                const bool rowFirst = !options.againstChaser || n % 2 == 0;
                // The seed runs on across pairs: from seed 1 with 10 fights each, the first pair
                // gets 1 to 10 and the second 11 to 20. The same options therefore give the same
                // jobs.
                jobs.push_back({row, column, rowFirst, seed++, options.level});
            }
        }
    }
    return jobs;
}

// The rollback check's set: in every sector, each ship in seat 1 against the ship
// five along the list in seat 2, so every ship sits in both seats in every sector.
std::vector<Job>
syncJobsOf(const Options& options)
{
    constexpr std::size_t SEAT_TWO_STEP = 5;
    std::vector<Job> jobs;
    std::uint32_t seed = options.seed;
    const std::size_t count = options.ships.size();
    for (const content::SectorRow& sector : content::SECTORS) {
        for (std::size_t i = 0; i < count; ++i) {
            // The remainder wraps the list round: with 8 ships, the one at position 5 meets
            // position (5 + 5) % 8 = 2. With a list of one or five, each position meets itself.
            jobs.push_back({options.ships[i], options.ships[(i + SEAT_TWO_STEP) % count], true, seed++, sector.id});
        }
    }
    return jobs;
}

// A worker's share of the rollback check: one line per fight, the failure's words last.
void
runSyncJobs(const Options& options, const std::vector<Job>& jobs, int index, SDL_Surface* screen, std::ostream& out)
{
    // One arena per sector, made when the first job there comes up, so a worker loads no sector
    // that its share doesn't touch.
    std::array<std::unique_ptr<DuelArena>, content::SECTOR_COUNT> arenas;
    // Starting at index and stepping by the number of workers splits the jobs without overlap: of
    // 3 workers, worker 1 takes jobs 1, 4, 7 and so on.
    for (std::size_t i = static_cast<std::size_t>(index); i < jobs.size(); i += static_cast<std::size_t>(options.workers)) {
        const Job& job = jobs[i];
        std::unique_ptr<DuelArena>& arena = arenas[static_cast<std::size_t>(job.level)];
        if (!arena) {
            arena = std::make_unique<DuelArena>(screen, job.level);
        }
        const SyncResult result = arena->syncTest(
            {job.rowShip, job.columnShip, DuelPilot::COMPUTER, DuelPilot::COMPUTER, job.seed}, options.syncDepth);
        // The failure text holds spaces, so it must stay the last field. Flushing after each fight
        // keeps the finished lines if the worker dies later.
        out << i << ' ' << (result.passed ? 1 : 0) << ' ' << result.frames << ' ' << result.checks << ' '
            << result.failure << '\n'
            << std::flush;
    }
}

// A worker: its own multimedia layer on the dummy drivers, then every workers-th
// job from its index, one result line per fight into its file.
int
runWorker(const Options& options, const std::vector<Job>& jobs, int index, const std::string& resultFile)
{
    // SDL picks its drivers from these variables when video and audio start, so they must be set
    // before the settings are loaded.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps workers running side by side from overwriting each other's settings.
    const std::string settingsFile =
        (std::filesystem::temp_directory_path() / ("voidarc-duel-" + std::to_string(getpid()) + ".ini")).string();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before load reads it.
    std::ofstream(settingsFile) << "Fullscreen: 0\nResX: " << SCREEN_WIDTH << "\nResY: " << SCREEN_HEIGHT
                                << "\nMusic: 0\nSound: 0\nRendering: S\n";
    Settings settings;
    const bool started = settings.load(settingsFile.c_str());
    std::filesystem::remove(settingsFile);
    if (!started) {
        std::fprintf(stderr, "worker %d: the platform did not start; see Error.log.\n", index);
        return EXIT_FAILURE;
    }
    if (options.syncDepth > 0) {
        std::ofstream out(resultFile);
        runSyncJobs(options, jobs, index, settings.getScreen(), out);
    } else {
        // All table jobs share one level, so a single arena and its loaded frames serve the
        // worker's whole share.
        DuelArena arena(settings.getScreen(), options.level);
        const DuelPilot other = options.againstChaser ? DuelPilot::CHASER : DuelPilot::COMPUTER;
        std::ofstream out(resultFile);
        for (std::size_t i = static_cast<std::size_t>(index); i < jobs.size();
             i += static_cast<std::size_t>(options.workers)) {
            const Job& job = jobs[i];
            // The pilots swap seats together with the ships: with rowFirst false the column ship
            // and its pilot take slot 0, and the row ship stays computer-flown in slot 1.
            const DuelSetup setup = job.rowFirst
                                        ? DuelSetup{job.rowShip, job.columnShip, DuelPilot::COMPUTER, other, job.seed}
                                        : DuelSetup{job.columnShip, job.rowShip, other, DuelPilot::COMPUTER, job.seed};
            const DuelResult result = arena.fight(setup);
            const int rowSlot = job.rowFirst ? 0 : 1;
            // Turns the winning slot into the row ship's result: 1 won, 0 lost, -1 undecided. With
            // the row ship in slot 1, winner 1 gives 1 and winner 0 gives 0.
            out << i << ' ' << (result.winner < 0 ? -1 : (result.winner == rowSlot ? 1 : 0)) << ' ' << result.frames
                << '\n'
                << std::flush;
        }
    }
    // The arenas have gone out of scope by now, so they are destroyed before the platform is shut
    // down.
    settings.shutdown();
    return EXIT_SUCCESS;
}

// Reads the workers' lines of the rollback check, prints every failure and the sums.
bool
reportSyncTest(const std::vector<Job>& jobs, const std::filesystem::path& resultDir, int workers)
{
    std::size_t reported = 0;
    std::size_t failed = 0;
    long long frames = 0;
    long long checks = 0;
    for (int index = 0; index < workers; ++index) {
        std::ifstream in(resultDir / std::to_string(index));
        std::string line;
        // Reads by line first, because the free text at the end would upset plain word-by-word
        // reading of the file.
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::size_t job = 0;
            int passed = 0;
            int fightFrames = 0;
            long long fightChecks = 0;
            // A line cut short or with an index out of range is skipped and not counted, which
            // makes the check fail at the end.
            if (!(words >> job >> passed >> fightFrames >> fightChecks) || job >= jobs.size()) {
                continue;
            }
            ++reported;
            frames += fightFrames;
            checks += fightChecks;
            if (passed == 0) {
                ++failed;
                std::string failure;
                // The rest of the line still begins with the space after the checks, which is why
                // the format below has none between the colon and the text.
                std::getline(words, failure);
                std::printf("FAILED: %s against %s in %s, seed %u:%s\n", content::ship(jobs[job].rowShip).displayName,
                            content::ship(jobs[job].columnShip).displayName, content::sector(jobs[job].level).name,
                            jobs[job].seed, failure.c_str());
            }
        }
    }
    std::printf("%zu of %zu fights checked, %zu failed: %lld frames, %lld rollbacks stepped again.\n", reported,
                jobs.size(), failed, frames, checks);
    // Counting the reports matters as much as the failures: a worker that died early leaves no
    // failed line, only missing ones.
    return failed == 0 && reported == jobs.size();
}

} // namespace

int
main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return EXIT_FAILURE;
    }
    if (!std::filesystem::exists(REQUIRED_DATA)) {
        std::fprintf(stderr, "Run the duel table from the runnable folder: %s is missing here.\n", REQUIRED_DATA);
        return EXIT_FAILURE;
    }
    const std::vector<Job> jobs = options.syncDepth > 0 ? syncJobsOf(options) : jobsOf(options);
    if (options.syncDepth > 0) {
        std::printf("Rollback check, 1 to %d frames back at every frame, over %zu fights on %d workers...\n",
                    options.syncDepth, jobs.size(), options.workers);
    } else {
        std::printf("%zu fights in %s on %d workers...\n", jobs.size(), content::sector(options.level).name,
                    options.workers);
    }
    // Shows the line before the long wait and empties the buffer, so that the forked workers don't
    // inherit a copy of it.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();

    // The process id keeps two runs at the same time from mixing their result files.
    const std::filesystem::path resultDir =
        std::filesystem::temp_directory_path() / ("voidarc-duel-" + std::to_string(getpid()));
    std::filesystem::create_directories(resultDir);
    std::vector<pid_t> children;
    for (int index = 0; index < options.workers; ++index) {
        const std::string resultFile = (resultDir / std::to_string(index)).string();
        const pid_t child = fork();
        if (child == 0) {
            // The child must end here, or it would go on with the loop and fork workers of its
            // own. _Exit also skips the exit handlers and static destructors copied from the
            // parent.
            std::_Exit(runWorker(options, jobs, index, resultFile));
        }
        if (child < 0) {
            std::perror("fork");
            return EXIT_FAILURE;
        }
        children.push_back(child);
    }
    bool workersOk = true;
    for (pid_t child : children) {
        int status = 0;
        // Waits for each child even after one has failed, so no result file is still being written
        // when reading starts. A worker killed by a signal fails the WIFEXITED test.
        waitpid(child, &status, 0);
        workersOk = workersOk && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }

    if (options.syncDepth > 0) {
        const bool passed = reportSyncTest(jobs, resultDir, options.workers);
        std::filesystem::remove_all(resultDir);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.0f s of wall-clock time.\n", seconds);
        return workersOk && passed ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    DuelTable table;
    int reported = 0;
    for (int index = 0; index < options.workers; ++index) {
        std::ifstream in(resultDir / std::to_string(index));
        std::size_t job = 0;
        int rowWon = 0;
        int frames = 0;
        // Each line is three numbers, so reading by words is enough here; it stops at the first
        // value that isn't a number.
        while (in >> job >> rowWon >> frames) {
            if (job < jobs.size()) {
                // A rowWon of 1 sets the first flag and -1 the second; 0 sets neither and so
                // stands for a loss of the row ship.
                table.add(jobs[job].rowShip, jobs[job].columnShip, rowWon == 1, rowWon < 0, frames);
                ++reported;
            }
        }
    }
    std::filesystem::remove_all(resultDir);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::string title = std::string(options.againstChaser ? "Computer pilot against the chaser"
                                                                : "Computer pilot against computer pilot")
                              + " in " + content::sector(options.level).name;
    std::printf("%s\n", table.text(title, DuelArena::FRAME_MS).c_str());
    // The workers' processor time tells what the run costs on a machine shared with others.
    rusage workers{};
    // RUSAGE_CHILDREN covers only children already waited for, so this has to come after the
    // waitpid loop.
    getrusage(RUSAGE_CHILDREN, &workers);
    // Adds user and system time, with the microseconds as a fraction: 12 s and 500000 microseconds
    // make 12.5 s.
    const double cpuSeconds = static_cast<double>(workers.ru_utime.tv_sec + workers.ru_stime.tv_sec)
                              + static_cast<double>(workers.ru_utime.tv_usec + workers.ru_stime.tv_usec) / 1.0e6;
    std::printf("%d of %zu fights reported in %.0f s of wall-clock time (%.0f s of processor time in %d workers).\n",
                reported, jobs.size(), seconds, cpuSeconds, options.workers);
    std::ofstream(options.svgFile) << table.svg(title, DuelArena::FRAME_MS);
    std::printf("Heat map written to %s\n", options.svgFile.c_str());
    // The table and the heat map are written even when fights are missing; only the exit status
    // tells that the run was incomplete.
    return workersOk && reported == static_cast<int>(jobs.size()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
