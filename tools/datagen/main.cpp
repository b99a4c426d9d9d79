// The data generator: draws every picture and synthesises every sound of the
// game's Data tree. Usage: datagen <output root> <contact-sheet folder> <display font> <sans font>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "core/Fonts.h"
#include "scenes/Scenes.h"
#include "ships/Ships.h"
#include "sound/Sounds.h"

namespace {

// The program name in argv[0] counts too, so the four arguments of the usage line make five.
constexpr int ARGUMENT_COUNT = 5;

// Animation files that belong to no ship or sector.
const char* const OTHER_ANIMATION_FILES[] = {
    "Data/Other/Countdown/Countdown.dat",
    "Data/Menu/Loading/LoadingMenu.dat",
    "Data/Menu/Splash/SplashMenu.dat",
    "Data/Menu/Main/MainMenu.dat",
    "Data/Menu/ShipSelect/ShipSelectMenu.dat",
    "Data/Menu/LevelSelect/LevelSelectMenu.dat",
    "Data/Menu/Staging/StagingMenu.dat",
    "Data/Menu/Options/OptionsMenu.dat",
    "Data/Menu/Online/OnlineMenu.dat",
    "Data/Menu/Credits/CreditsMenu.dat",
    "Data/Menu/Instructions/InstructionsMenu.dat",
};
const char* const OTHER_FILES[] = {
    "Data/Icon/VoidarcIcon.bmp",
    "Data/Sound/Bonk.wav",
    "Data/Sound/Explode.wav",
};

// Every file the game reads; the build fails if one of them was not written.
std::vector<std::string>
expectedFiles()
{
    // Paths are relative to the output root, which main puts in front of each one before looking
    // for it on disk.
    std::vector<std::string> files;
    for (const content::ShipRow& ship : content::SHIPS) {
        files.emplace_back(ship.animationFile);
    }
    for (const content::SectorRow& sector : content::SECTORS) {
        // A sector may have no hazard file; the null must be skipped because a std::string cannot
        // be built from a null pointer.
        if (sector.hazardFile != nullptr) {
            files.emplace_back(sector.hazardFile);
        }
        files.emplace_back(sector.backgroundFile);
        files.emplace_back(sector.musicFile);
    }
    files.insert(files.end(), std::begin(OTHER_ANIMATION_FILES), std::end(OTHER_ANIMATION_FILES));
    files.insert(files.end(), std::begin(OTHER_FILES), std::end(OTHER_FILES));
    return files;
}

// One unit of work for one thread. Its worker sets ok and main reads it only after the join, so
// the flag needs no lock.
struct Part {
    const char* name;
    std::function<bool()> write;
    bool ok = false;
};

} // namespace

// Exit codes: 2 for a wrong argument count, 1 when a font, a part or an expected file fails, 0
// when everything is in place.
int
main(int argc, char** argv)
{
    if (argc != ARGUMENT_COUNT) {
        std::fprintf(stderr, "usage: datagen <output root> <contact-sheet folder> <display font> <sans font>\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string sheets = argv[2];
    // This has to come before the workers start, since it fills the shared face pointers that
    // displayFace() and sansFace() hand out without locking.
    if (!datagen::setFontPaths(argv[3], argv[4])) {
        std::fprintf(stderr, "datagen: cannot open the fonts %s and %s\n", argv[3], argv[4]);
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    // The lambdas hold root and sheets by reference, which works because both outlive the joined
    // threads.
    std::vector<Part> parts{
        {"ships", [&] { return datagen::writeShips(root, sheets); }},
        {"scenes", [&] { return datagen::writeScenes(root, sheets); }},
        {"sounds", [&] { return datagen::writeSounds(root); }},
    };
    // The three parts share nothing but the read-only fonts, so they run side by side.
    std::vector<std::thread> workers;
    // Each thread keeps a reference to its element of parts, so the vector must not grow or be
    // moved until all have been joined.
    for (Part& part : parts) {
        workers.emplace_back([&part] { part.ok = part.write(); });
    }
    // Destroying a std::thread that is still joinable ends the program, so every worker is joined
    // before any result is looked at.
    for (std::thread& worker : workers) {
        worker.join();
    }

    // Failures are gathered rather than returned at once, so one run names every failed part and
    // every absent file.
    bool ok = true;
    for (const Part& part : parts) {
        if (!part.ok) {
            std::fprintf(stderr, "datagen: writing the %s failed\n", part.name);
            ok = false;
        }
    }
    // This check is independent of the ok flags: it also catches a listed file that no part
    // produced although all reported success.
    for (const std::string& file : expectedFiles()) {
        if (!std::filesystem::is_regular_file(std::filesystem::path(root) / file)) {
            std::fprintf(stderr, "datagen: %s/%s was not written\n", root.c_str(), file.c_str());
            ok = false;
        }
    }
    if (!ok) {
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("datagen: wrote %s/Data in %.1f s\n", root.c_str(), seconds);
    return 0;
}
