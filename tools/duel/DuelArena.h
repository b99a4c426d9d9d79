// One worker's fights: a fight of two seats in one sector, stepped by a fixed frame
// time without a display and without the match's countdown, texts or screen updates.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "audio/SoundPlayer.h"
#include "content/ShipTable.h"
#include "graphics/Background.h"
#include "graphics/SpriteBase.h"

class Fight;

// Who flies a seat in the table's fights.
enum class DuelPilot { COMPUTER, CHASER };

struct DuelSetup {
    int ship1;
    int ship2;
    DuelPilot pilot1;
    DuelPilot pilot2;
    std::uint32_t seed;
};

// What the rollback check of one fight found.
struct SyncResult {
    bool passed;
    int frames;
    long long checks;
    // Where it failed, when it did.
    std::string failure;
};

struct DuelResult {
    // The winning slot (0 or 1), -1 when the cap was reached first.
    int winner;
    int frames;
};

class DuelArena final {
public:
    static constexpr float FRAME_MS = 16.0f;
    // Three minutes of game time.
    static constexpr int FRAME_CAP = 11250;
    // The match's closing time after a ship is destroyed.
    static constexpr int CLOSING_FRAMES = static_cast<int>(4000.0f / FRAME_MS);

    // Loads the sector's background and hazard frames onto screen (not owned).
    DuelArena(SDL_Surface* screen, int level);

    // Seeds the draws with the setup's seed, builds the fight as a match does and
    // plays it until a ship's death has finished or the cap.
    DuelResult fight(const DuelSetup& setup);
    // Plays the computer fight of setup to its end and through the match's closing
    // time, checking at every frame that it goes on alike after rolling back 1 to
    // depth frames.
    SyncResult syncTest(const DuelSetup& setup, int depth);

private:
    // Builds fight from setup, as a match does.
    void build(Fight& fight, const DuelSetup& setup);

    SpriteBase& framesOf(int slot, int ship);

    SDL_Surface* screen;
    int level;
    int width;
    int height;
    Background background;
    SpriteBase hazardFrames;
    SoundPlayer effects;
    // Each seat's animation set of each ship, loaded at its first fight and kept
    // (with its rotated copies) for the next.
    std::array<std::array<std::unique_ptr<SpriteBase>, content::SHIP_COUNT>, 2> shipFrames;
};
