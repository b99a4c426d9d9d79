// The data generator: draws every picture and synthesises every sound of the
// game's Data tree. Usage: datagen <output root> <contact-sheet folder> <display font> <sans font>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Fonts.h"
#include "scenes/Scenes.h"
#include "ships/Ships.h"
#include "sound/Sounds.h"

namespace {

constexpr int ARGUMENT_COUNT = 5;

// Every file the game reads; the build fails if one of them was not written.
const char* const EXPECTED_FILES[] = {
    "Data/Ships/Blade/Blade.dat",
    "Data/Ships/Helix/Helix.dat",
    "Data/Ships/HunterKiller/HunterKiller.dat",
    "Data/Ships/Nightmare/Nightmare.dat",
    "Data/Ships/Onslaught/Onslaught.dat",
    "Data/Ships/Rogue/Rogue.dat",
    "Data/Ships/Scimitar/Scimitar.dat",
    "Data/Ships/TelKek/TelKek.dat",
    "Data/Ships/Torch/Torch.dat",
    "Data/Ships/Valkyrie/Valkyrie.dat",
    "Data/Ships/Discharge/Discharge.dat",
    "Data/Ships/Siege/Siege.dat",
    "Data/Obstacles/AsteroidTrap/Asteroid.dat",
    "Data/Obstacles/WormholeTrap/Wormhole.dat",
    "Data/Obstacles/MineTrap/Mine.dat",
    "Data/Obstacles/CometTrap/Comet.dat",
    "Data/Obstacles/LaserArrayTrap/LaserArray.dat",
    "Data/Other/Countdown/Countdown.dat",
    "Data/Menu/Loading/LoadingMenu.dat",
    "Data/Menu/Splash/SplashMenu.dat",
    "Data/Menu/Main/MainMenu.dat",
    "Data/Menu/ShipSelect/ShipSelectMenu.dat",
    "Data/Menu/LevelSelect/LevelSelectMenu.dat",
    "Data/Menu/Staging/StagingMenu.dat",
    "Data/Menu/Options/OptionsMenu.dat",
    "Data/Menu/Credits/CreditsMenu.dat",
    "Data/Menu/Instructions/InstructionsMenu.dat",
    "Data/Backgrounds/Asteroid.jpg",
    "Data/Backgrounds/DimensionalRift.jpg",
    "Data/Backgrounds/Junkyard.jpg",
    "Data/Backgrounds/Nebula.jpg",
    "Data/Backgrounds/NorthernEdge.jpg",
    "Data/Backgrounds/SectorX1AV8.jpg",
    "Data/Icon/VoidarcIcon.bmp",
    "Data/Music/LoveLikeWinter.ogg",
    "Data/Music/DimensionalRift.ogg",
    "Data/Music/Junkyard.ogg",
    "Data/Music/Nebula.ogg",
    "Data/Music/NorthernEdge.ogg",
    "Data/Music/SectorX1AV8.ogg",
    "Data/Sound/Bonk.wav",
    "Data/Sound/Explode.wav",
};

struct Part {
    const char* name;
    std::function<bool()> write;
    bool ok = false;
};

} // namespace

int
main(int argc, char** argv)
{
    if (argc != ARGUMENT_COUNT) {
        std::fprintf(stderr, "usage: datagen <output root> <contact-sheet folder> <display font> <sans font>\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string sheets = argv[2];
    if (!datagen::setFontPaths(argv[3], argv[4])) {
        std::fprintf(stderr, "datagen: cannot open the fonts %s and %s\n", argv[3], argv[4]);
        return 1;
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<Part> parts{
        {"ships", [&] { return datagen::writeShips(root, sheets); }},
        {"scenes", [&] { return datagen::writeScenes(root, sheets); }},
        {"sounds", [&] { return datagen::writeSounds(root); }},
    };
    // The three parts share nothing but the read-only fonts, so they run side by side.
    std::vector<std::thread> workers;
    for (Part& part : parts) {
        workers.emplace_back([&part] { part.ok = part.write(); });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }

    bool ok = true;
    for (const Part& part : parts) {
        if (!part.ok) {
            std::fprintf(stderr, "datagen: writing the %s failed\n", part.name);
            ok = false;
        }
    }
    for (const char* file : EXPECTED_FILES) {
        if (!std::filesystem::is_regular_file(std::filesystem::path(root) / file)) {
            std::fprintf(stderr, "datagen: %s/%s was not written\n", root.c_str(), file);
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
