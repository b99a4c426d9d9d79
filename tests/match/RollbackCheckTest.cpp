// Saving and restoring a whole fight: the rollback check over computer fights of
// every ship in both seats and every sector, links that survive a restore into
// another fight, sounds, repainting and refused snapshots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"
#include "base/Snapshot.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/DuelKit.h"
#include "match/Fight.h"
#include "match/RollbackCheck.h"
#include "objects/PlayField.h"
#include "obstacles/Obstacle.h"
#include "ships/Ship.h"
#include "weapons/Weapon.h"

namespace {

constexpr int AREA_W = 800;
constexpr int AREA_H = 600;
constexpr float FRAME_MS = 16.0f;
// The suite's short set: the rollback check at every frame of each fight's opening
// and of its last seconds (the deaths, the blasts and the closing time), and at every
// CHECK_STRIDE-th frame between.
constexpr int FRAME_CAP = 3750;
constexpr int OPENING_FRAMES = 40;
constexpr int ENDING_FRAMES = 90;
constexpr int CLOSING_FRAMES = 40;
constexpr int CHECK_STRIDE = 25;

// Ship i in seat 1 and, five along the roster, in seat 2; every sector twice.
std::vector<duelkit::FightChoice>
fightSet()
{
    std::vector<duelkit::FightChoice> fights;
    for (int i = 0; i < content::SHIP_COUNT; ++i) {
        fights.push_back({i % content::SECTOR_COUNT, i, (i + 5) % content::SHIP_COUNT, 300u + static_cast<std::uint32_t>(i)});
    }
    return fights;
}

// How many frames a fight lasts to its decision, flown by its pilots alone.
int
framesToDecision(const duelkit::FightChoice& choice)
{
    duelkit::ComputerFight staged(choice, AREA_W, AREA_H);
    Fight& fight = staged.getFight();
    int frame = 0;
    while (frame < FRAME_CAP && !fight.isDecided()) {
        FightInput input;
        if (fight.takesControls()) {
            input.seats = {staged.pilot(0).controls(FRAME_MS), staged.pilot(1).controls(FRAME_MS)};
        }
        fight.step(FRAME_MS, input);
        ++frame;
    }
    return frame;
}

TEST(RollbackCheck, EveryShipInBothSeatsAndEverySectorGoesOnAlikeAfterEveryRollback)
{
    for (const duelkit::FightChoice& choice : fightSet()) {
        SCOPED_TRACE(testing::Message() << content::ship(choice.ship1).displayName << " against "
                                        << content::ship(choice.ship2).displayName << " in "
                                        << content::sector(choice.level).name);
        const int decidedAt = framesToDecision(choice);
        ASSERT_LT(decidedAt, FRAME_CAP) << "the fight ends";
        duelkit::ComputerFight staged(choice, AREA_W, AREA_H);
        RollbackCheck check(staged.getFight(), {&staged.pilot(0), &staged.pilot(1)});
        const int last = decidedAt + CLOSING_FRAMES;
        for (int frame = 1; frame <= last && !check.hasFailed(); ++frame) {
            const bool checked = frame <= OPENING_FRAMES || frame > decidedAt - ENDING_FRAMES || frame % CHECK_STRIDE == 0;
            check.step(FRAME_MS, checked);
        }
        EXPECT_FALSE(check.hasFailed()) << "rolled back to frame " << check.getFailure().frame << " by "
                                        << check.getFailure().depth << ": " << check.getFailure().what << " differs";
        EXPECT_TRUE(staged.getFight().isDecided());
    }
}

}  // namespace
