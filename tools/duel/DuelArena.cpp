// One worker's fights, stepped headless at a fixed frame time.
#include "DuelArena.h"

#include <memory>

#include "ChaserPilot.h"
#include "computer/ComputerPilot.h"
#include "computer/RollbackCheck.h"
#include "content/SectorTable.h"
#include "match/Fight.h"
#include "match/ObjectManager.h"

namespace {

// Turns a setup into a fight and steps it frame by frame, either to find the winner or to check
// rollback. Both paths go through build, which lends the fight pointers to the arena's sprite
// frames, background and sound player, so the arena must outlive the fight. Ship frames stay
// loaded from one fight to the next, while the fight and its pilots are made anew. The setup's one
// seed feeds the fight and, through pilotSeed, each computer pilot.
std::unique_ptr<Pilot>
makePilot(DuelPilot kind, const ObjectManager& registry, int slot, std::uint32_t fightSeed)
{
    if (kind == DuelPilot::CHASER) {
        return std::make_unique<ChaserPilot>(registry, slot);
    }
    return std::make_unique<ComputerPilot>(registry, slot, Fight::pilotSeed(fightSeed, slot));
}

} // namespace

// The fight area takes its size from the surface, which is read here and so must not be null.
DuelArena::DuelArena(SDL_Surface* targetScreen, int sectorLevel)
    : screen(targetScreen), level(sectorLevel), width(targetScreen->w), height(targetScreen->h)
{
    const content::SectorRow& sector = content::sector(level);
    background.load(sector.backgroundFile, width, height, screen);
    if (sector.hazardFile != nullptr) {
        hazardFrames.load(sector.hazardFile, screen);
    }
}

SpriteBase&
DuelArena::framesOf(int slot, int ship)
{
    // The cache is keyed by seat as well as ship, so ship 3 against itself loads two sets, [0][3]
    // and [1][3].
    std::unique_ptr<SpriteBase>& frames = shipFrames[static_cast<std::size_t>(slot)][static_cast<std::size_t>(ship)];
    if (!frames) {
        frames = std::make_unique<SpriteBase>();
        frames->load(content::ship(ship).animationFile, screen);
    }
    return *frames;
}

void
DuelArena::build(Fight& fight, const DuelSetup& setup)
{
    Fight::Setup choices;
    choices.level = level;
    choices.ships = {setup.ship1, setup.ship2};
    choices.areaWidth = width;
    choices.areaHeight = height;
    choices.seed = setup.seed;
    Fight::Assets assets;
    assets.shipFrames = {&framesOf(0, setup.ship1), &framesOf(1, setup.ship2)};
    // In a sector without hazards hazardFrames was never loaded, so the fight gets null instead of
    // an empty set.
    assets.hazardFrames = content::sector(level).hazardFile != nullptr ? &hazardFrames : nullptr;
    assets.background = background.getImage();
    assets.effects = &effects;
    fight.setup(choices, assets);
}

DuelResult
DuelArena::fight(const DuelSetup& setup)
{
    Fight fight;
    build(fight, setup);
    const ObjectManager& registry = fight.getRegistry();
    std::unique_ptr<Pilot> pilots[2] = {makePilot(setup.pilot1, registry, 0, setup.seed),
                                        makePilot(setup.pilot2, registry, 1, setup.seed)};
    for (int frame = 0; frame < FRAME_CAP; ++frame) {
        FightInput input;
        if (fight.takesControls()) {
            for (int slot = 0; slot < 2; ++slot) {
                // Pilots are asked only while the fight takes controls; in other frames both seats
                // keep the default input.
                input.seats[static_cast<std::size_t>(slot)] = pilots[slot]->controls(FRAME_MS);
            }
        }
        // Nothing is painted: the step alone decides the fight.
        fight.step(FRAME_MS, input);
        if (fight.isDecided()) {
            // With ship 0 destroyed the winner is 1 - 0 = 1. The loop counts from 0, so a decision
            // at frame 99 is reported as 100 frames.
            return {1 - fight.getDestroyedShip(), frame + 1};
        }
    }
    return {-1, FRAME_CAP};
}

SyncResult
DuelArena::syncTest(const DuelSetup& setup, int depth)
{
    Fight fight;
    build(fight, setup);
    ComputerPilot first(fight.getRegistry(), 0, Fight::pilotSeed(setup.seed, 0));
    ComputerPilot second(fight.getRegistry(), 1, Fight::pilotSeed(setup.seed, 1));
    RollbackCheck check(fight, {&first, &second}, depth);
    int closing = CLOSING_FRAMES;
    // The step comes last in the condition, so none is made once the cap or the end of the closing
    // time is reached. At 16 ms a frame the closing time is 250 steps, the deciding one included.
    while (check.getFramesStepped() < FRAME_CAP && closing > 0 && check.step(FRAME_MS)) {
        if (fight.isDecided()) {
            --closing;
        }
    }
    SyncResult result{!check.hasFailed(), check.getFramesStepped(), static_cast<long long>(check.getChecksRun()), ""};
    if (check.hasFailed()) {
        const RollbackCheck::Failure& failure = check.getFailure();
        result.failure = "rolled back to frame " + std::to_string(failure.frame) + " by " + std::to_string(failure.depth)
                         + ", " + failure.what + " differs";
    }
    return result;
}
