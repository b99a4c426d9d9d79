// One worker's fights, stepped headless at a fixed frame time.
#include "DuelArena.h"

#include <memory>

#include "ChaserPilot.h"
#include "base/Player.h"
#include "base/Random.h"
#include "content/SectorTable.h"
#include "input/ComputerPilot.h"
#include "match/Match.h"
#include "match/ObjectManager.h"
#include "match/SectorFactory.h"
#include "match/ShipFactory.h"
#include "ships/Ship.h"

namespace {

// Where a match puts the ships: player 1 on the right, player 2 on the left.
constexpr float START_X_SHARES[2] = {0.75f, 0.25f};
constexpr float START_Y_SHARE = 0.5f;

// The pilot is given the registry by reference, so the registry must outlive it; fight() declares
// the registry first for that reason.
std::unique_ptr<Pilot>
makePilot(DuelPilot kind, const ObjectManager& registry, int slot)
{
    if (kind == DuelPilot::CHASER) {
        return std::make_unique<ChaserPilot>(registry, slot);
    }
    return std::make_unique<ComputerPilot>(registry, slot);
}

} // namespace

DuelArena::DuelArena(SDL_Surface* targetScreen, int sectorLevel)
    : screen(targetScreen), level(sectorLevel), width(targetScreen->w), height(targetScreen->h)
{
    const content::SectorRow& sector = content::sector(level);
    background.load(sector.backgroundFile, width, height, screen);
    // A sector without a hazard file has no hazards, and fight() makes the same test before using
    // these frames.
    if (sector.hazardFile != nullptr) {
        hazardFrames.load(sector.hazardFile, screen);
    }
}

// Loads a set on first use. Sets are kept per seat, so two equal ships do not share one, and the
// returned reference stays good as long as the arena lives.
SpriteBase&
DuelArena::framesOf(int slot, int ship)
{
    std::unique_ptr<SpriteBase>& frames = shipFrames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(ship)];
    if (!frames) {
        frames = std::make_unique<SpriteBase>();
        frames->load(content::ship(ship).animationFile, screen);
    }
    return *frames;
}

DuelResult
DuelArena::fight(const DuelSetup& setup)
{
    // Comes before anything is built, so draws made during the set-up also follow from the seed.
    seedRandom(setup.seed);
    ObjectManager registry;
    const int shipIndexes[2] = {setup.ship1, setup.ship2};
    std::unique_ptr<Ship> built[2];
    // Plain pointers for use after ownership has passed to the registry.
    Ship* ships[2] = {};
    for (int slot = 0; slot < 2; ++slot) {
        built[slot] = ShipFactory::build(shipIndexes[slot]);
        ships[slot] = built[slot].get();
    }
    if (content::sector(level).hazardFile != nullptr) {
        // Hazards are handed both ships, which is why the ships are built in a loop of their own
        // beforehand.
        SectorFactory::buildHazards(level, {registry, hazardFrames, background.getImage(), &effects, *ships[0],
                                            *ships[1], width, height});
    }
    for (int slot = 0; slot < 2; ++slot) {
        ships[slot]->load(&framesOf(slot, shipIndexes[slot]), background.getImage(), &effects,
                          players::playerOf(slot));
        // On a 1024 by 768 screen the ships start at x 768 and 256, both at y 384.
        ships[slot]->setX(START_X_SHARES[slot] * static_cast<float>(width));
        ships[slot]->setY(START_Y_SHARE * static_cast<float>(height));
        // The ship is handed over here and built[slot] is left empty.
        registry.addShip(std::move(built[slot]));
    }
    // Needs both ships placed, so it waits until the loop is done.
    ships[0]->setTarget(ships[1]->xRef(), ships[1]->yRef());
    ships[1]->setTarget(ships[0]->xRef(), ships[0]->yRef());

    std::unique_ptr<Pilot> pilots[2] = {makePilot(setup.pilot1, registry, 0), makePilot(setup.pilot2, registry, 1)};
    for (int frame = 0; frame < FRAME_CAP; ++frame) {
        // As in a match, the controls count from the second frame of play.
        if (frame > 0) {
            for (int slot = 0; slot < 2; ++slot) {
                Match::steerShip(ships[slot], pilots[slot]->controls(FRAME_MS));
            }
        }
        registry.update(FRAME_MS);
        // Hit boxes come from the last drawn images, so this tests against the pictures of the
        // frame before; drawAll() therefore has to run in every frame.
        registry.collide();
        const int destroyed = registry.findDestroyedShip();
        registry.drawAll();
        if (destroyed >= 0) {
            // The other slot wins: slot 0 destroyed gives winner 1. The count includes the current
            // frame, so an end in frame 0 reports 1.
            return {1 - destroyed, frame + 1};
        }
    }
    // The cap is 11250 frames of 16 ms, or 180 seconds, and counts as a draw.
    return {-1, FRAME_CAP};
}
