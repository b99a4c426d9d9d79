// Saving and restoring a whole fight: the rollback check over computer fights of
// every ship in both seats and every sector, links that survive a restore into
// another fight, sounds, repainting and refused snapshots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundPlayer.h"
#include "base/Snapshot.h"
#include "computer/RollbackCheck.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "match/DuelKit.h"
#include "match/Fight.h"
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

// Steps fight one frame as its pilots fly it.
void
stepFlown(duelkit::ComputerFight& staged)
{
    Fight& fight = staged.getFight();
    FightInput input;
    if (fight.takesControls()) {
        input.seats = {staged.pilot(0).controls(FRAME_MS), staged.pilot(1).controls(FRAME_MS)};
    }
    fight.step(FRAME_MS, input);
}

class RollbackCheckSet : public testing::TestWithParam<int> {};

TEST_P(RollbackCheckSet, TheFightGoesOnAlikeAfterEveryRollback)
{
    const duelkit::FightChoice choice = fightSet()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(testing::Message() << content::ship(choice.ship1).displayName << " against "
                                    << content::ship(choice.ship2).displayName << " in "
                                    << content::sector(choice.level).name);
    const int decidedAt = framesToDecision(choice);
    ASSERT_LT(decidedAt, FRAME_CAP) << "the fight ends";
    duelkit::ComputerFight staged(choice, AREA_W, AREA_H);
    RollbackCheck check(staged.getFight(), {&staged.pilot(0), &staged.pilot(1)});
    const int last = decidedAt + CLOSING_FRAMES;
    for (int frame = 1; frame <= last && !check.hasFailed(); ++frame) {
        const bool checked =
            frame <= OPENING_FRAMES || frame > decidedAt - ENDING_FRAMES || frame % CHECK_STRIDE == 0;
        check.step(FRAME_MS, checked);
    }
    EXPECT_FALSE(check.hasFailed()) << "rolled back to frame " << check.getFailure().frame << " by "
                                    << check.getFailure().depth << ": " << check.getFailure().what << " differs";
    EXPECT_TRUE(staged.getFight().isDecided()) << "the checked fight ends as the unchecked one did";
    EXPECT_EQ(staged.getFight().getFramesPlayed(), last);
}

INSTANTIATE_TEST_SUITE_P(EveryShipInBothSeatsAndEverySector, RollbackCheckSet,
                         testing::Range(0, int{content::SHIP_COUNT}));

// The field a fault is planted in, for the check to find.
struct PlantedFault {
    const char* where;
    void (*plant)(Fight& fight);
};

TEST(RollbackCheck, ADifferenceIsLaidAtTheObjectWhoseStateDiffers)
{
    const PlantedFault faults[] = {
        {"ship 1", [](Fight& fight) { fight.getShip(0)->setX(fight.getShip(0)->getX() + 1.0f); }},
        {"ship 2, secondary weapon 2",
         [](Fight& fight) { fight.getShip(1)->secondaryWeapon(1)->setLifetime(123.0f); }},
        {"front hazard 3", [](Fight& fight) { fight.getRegistry().getFrontObstacle(2)->setAngle(45.0f); }},
        {"explosion 7", [](Fight& fight) { fight.getRegistry().getExplosion(6)->setDuration(10.0f); }},
    };
    // HunterKiller, in the asteroid belt.
    duelkit::ComputerFight staged({content::GAEA_ASTEROID_BELT, content::HELIX, content::HUNTER_KILLER, 7u}, AREA_W,
                                  AREA_H);
    Fight& fight = staged.getFight();
    Snapshot before;
    Snapshot after;
    fight.prepare(before);
    fight.prepare(after);
    ASSERT_TRUE(fight.save(before));
    EXPECT_EQ(fight.firstDifference(before, before), "");
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.where);
        ASSERT_TRUE(fight.restore(before));
        fault.plant(fight);
        ASSERT_TRUE(fight.save(after));
        EXPECT_EQ(fight.firstDifference(before, after), fault.where);
    }
}

TEST(RollbackCheck, AFightRestoredIntoAnotherBuiltAlikeGoesOnAloneAsTheFirstWould)
{
    // HunterKiller swaps its target and holds the chain; Onslaught's missiles home on
    // its tracker's mark; explosions ride the ships: links of every kind.
    const duelkit::FightChoice choice{content::LOREN_GALAXY, content::HUNTER_KILLER, content::ONSLAUGHT, 11u};
    constexpr int SAVED_AT = 400;
    constexpr int FRAMES_ON = 300;
    auto first = std::make_unique<duelkit::ComputerFight>(choice, AREA_W, AREA_H);
    duelkit::ComputerFight second(choice, AREA_W, AREA_H);
    for (int frame = 0; frame < SAVED_AT; ++frame) {
        stepFlown(*first);
    }
    Snapshot snapshot;
    first->getFight().prepare(snapshot);
    ASSERT_TRUE(first->getFight().save(snapshot));
    const ComputerPilot::Memory pilots[2] = {first->pilot(0).save(), first->pilot(1).save()};
    std::vector<std::uint64_t> digests;
    for (int frame = 0; frame < FRAMES_ON; ++frame) {
        stepFlown(*first);
        digests.push_back(first->getFight().digest());
    }
    // Nothing of the first fight is left for a link to point into.
    first.reset();

    ASSERT_TRUE(second.getFight().restore(snapshot));
    second.pilot(0).restore(pilots[0]);
    second.pilot(1).restore(pilots[1]);
    for (int frame = 0; frame < FRAMES_ON; ++frame) {
        stepFlown(second);
        ASSERT_EQ(second.getFight().digest(), digests[static_cast<std::size_t>(frame)]) << "frame " << frame;
    }
}

TEST(RollbackCheck, FramesSteppedAgainAfterARestorePlayNoSound)
{
    duelkit::ComputerFight staged({content::LOREN_GALAXY, content::VALKYRIE, content::ROGUE, 5u}, AREA_W, AREA_H);
    Fight& fight = staged.getFight();
    const SoundPlayer& effects = staged.getEffects();
    Snapshot snapshot;
    fight.prepare(snapshot);
    ASSERT_TRUE(fight.save(snapshot));
    constexpr int FRAMES = 300;
    for (int frame = 0; frame < FRAMES; ++frame) {
        stepFlown(staged);
    }
    const std::uint64_t heard = effects.getEffectsAsked();
    ASSERT_GT(heard, 0u) << "the ships fired";

    ASSERT_TRUE(fight.restore(snapshot));
    for (int frame = 0; frame < FRAMES; ++frame) {
        fight.step(FRAME_MS, FightInput());
    }
    EXPECT_EQ(effects.getEffectsAsked(), heard) << "every frame was stepped before";
    EXPECT_FALSE(effects.isMuted());
    // The frames after the furthest stepped are heard again; the ships still fire.
    for (int frame = 0; frame < FRAMES && effects.getEffectsAsked() == heard; ++frame) {
        stepFlown(staged);
    }
    EXPECT_GT(effects.getEffectsAsked(), heard);
}

TEST(RollbackCheck, ARestoreForgetsWhatWasPaintedAndTheNextDrawingRepaintsTheWholeArea)
{
    duelkit::ComputerFight staged({content::LOREN_GALAXY, content::BLADE, content::TORCH, 9u}, AREA_W, AREA_H);
    Fight& fight = staged.getFight();
    Snapshot snapshot;
    fight.prepare(snapshot);
    for (int frame = 0; frame < 100; ++frame) {
        stepFlown(staged);
    }
    ASSERT_TRUE(fight.save(snapshot));
    fight.getRegistry().drawAll();
    ASSERT_TRUE(fight.getShip(0)->getSprite().isPainted());
    EXPECT_FALSE(fight.isRepaintDue());

    // Something else painted over the area, as a rolled-back frame's pictures would be.
    SDL_Surface* screen = staged.getField().getScreen();
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 255, 0, 255));
    ASSERT_TRUE(fight.restore(snapshot));
    EXPECT_TRUE(fight.isRepaintDue());
    EXPECT_FALSE(fight.getShip(0)->getSprite().isPainted());
    EXPECT_FALSE(fight.getShip(1)->getSprite().isPainted());
    fight.getRegistry().drawAll();
    EXPECT_FALSE(fight.isRepaintDue());
    // A corner no ship reaches shows the backdrop again.
    EXPECT_TRUE(testsupport::isNear(staged.getField().pixel(1, 1), testsupport::FIELD_BACKGROUND, 0));
    EXPECT_TRUE(testsupport::isNear(staged.getField().pixel(AREA_W / 2, 2), testsupport::FIELD_BACKGROUND, 0));
}

TEST(RollbackCheck, ASnapshotOfAnotherFightOrNoneIsRefusedAndChangesNothing)
{
    duelkit::ComputerFight staged({content::LOREN_GALAXY, content::SIEGE, content::TEL_KEK, 3u}, AREA_W, AREA_H);
    duelkit::ComputerFight other({content::LOREN_GALAXY, content::SIEGE, content::TEL_KEK, 4u}, AREA_W, AREA_H);
    Fight& fight = staged.getFight();
    for (int frame = 0; frame < 50; ++frame) {
        stepFlown(staged);
    }
    const std::uint64_t digest = fight.digest();
    Snapshot unprepared;
    EXPECT_FALSE(fight.save(unprepared));
    EXPECT_FALSE(fight.restore(unprepared));
    Snapshot empty;
    fight.prepare(empty);
    EXPECT_FALSE(fight.restore(empty)) << "prepared, never saved";
    Snapshot otherSeed;
    other.getFight().prepare(otherSeed);
    ASSERT_TRUE(other.getFight().save(otherSeed));
    EXPECT_FALSE(fight.restore(otherSeed));
    EXPECT_FALSE(fight.save(otherSeed));
    EXPECT_EQ(fight.digest(), digest);
    EXPECT_FALSE(fight.isRepaintDue());
    const std::vector<std::string> expected{"ERROR: A fight was saved into a snapshot not prepared for it.",
                                            "ERROR: A fight was restored from a snapshot not saved from it."};
    EXPECT_EQ(staged.getField().getScratch().logMessages(), expected);
}

} // namespace
