// Tests for the straight shots: their balance rows, ranges and small additions.
#include "weapons/StraightShotTable.h"

#include <gtest/gtest.h>

#include <memory>

#include "weapons/AnnihilatorBeam.h"
#include "weapons/Bolt.h"
#include "weapons/BoltShotgun.h"
#include "weapons/Flamethrower.h"
#include "weapons/IceBeam.h"
#include "weapons/LaserBolt.h"
#include "weapons/MachineGun.h"
#include "weapons/PhantomProjection.h"
#include "weapons/SeekBlade.h"
#include "weapons/Tracker.h"
#include "weapons/VulcanGun.h"
#include "weapons/WeaponField.h"

using namespace weapontest;

namespace {

// Every frame number a straight shot uses lies within 1..68.
constexpr int SET_FRAMES = 68;

// A frame lasts 10 ms, the same as STEP_MS, so one update covers one frame; the flame test counts
// on this. At 4 x 4 px an image reaches 2 px to each side of its position, which matters where the
// tracker leaves the area.
class StraightShotTest : public WeaponField {
protected:
    StraightShotTest()
        : WeaponField(SET_FRAMES, TestFrame{4, 4, 10})
    {
    }
};

// The create member is a factory, so the loop over the rows can build a new weapon of each type
// behind the base class pointer.
struct Row {
    const char* name;
    Maker create;
    Look look;
    // Distance flown in ten 10 ms updates.
    float pxIn100Ms;
    // The update (of 10 ms) in which the range runs out; 0 for no range.
    int expiresInUpdate;
    // What getSlowTime must return after launch; rows for shots that do not slow expect -1.
    float slowMs;
};

TEST_F(StraightShotTest, EachShotHasItsFramesDamageSpeedRangeAndSlow)
{
    // The distance and expiry columns together pin down the range. BoltShotgun flies 20 px per
    // update and ends in update 18, so its range is above 340 px and at most 360. Flamethrower
    // ends after 24 steps of 12.5 px (300 px), PhantomProjection after 40 (500 px).
    const Row rows[] = {
        {"AnnihilatorBeam", make<AnnihilatorBeam>, {13, 15, 16, 20, 250}, 60.0f, 0, -1.0f},
        {"Bolt", make<Bolt>, {10, 10, 7, 9, 5}, 125.0f, 0, -1.0f},
        {"BoltShotgun", make<BoltShotgun>, {12, 12, 15, 15, 5}, 200.0f, 18, -1.0f},
        {"Flamethrower", make<Flamethrower>, {15, 19, 31, 33, 5}, 125.0f, 24, -1.0f},
        {"IceBeam", make<IceBeam>, {15, 17, 20, 23, 10}, 60.0f, 0, 2000.0f},
        {"LaserBolt", make<LaserBolt>, {14, 14, 18, 19, 1}, 125.0f, 0, -1.0f},
        {"MachineGun", make<MachineGun>, {9, 9, 10, 12, 4}, 125.0f, 0, -1.0f},
        {"PhantomProjection", make<PhantomProjection>, {14, 14, 15, 18, 17}, 125.0f, 40, -1.0f},
        {"SeekBlade", make<SeekBlade>, {63, 68, 28, 32, 2}, 100.0f, 0, -1.0f},
        {"VulcanGun", make<VulcanGun>, {6, 6, 7, 9, 1}, 125.0f, 0, -1.0f},
        {"Tracker", make<Tracker>, {12, 12, 13, 18, 0}, 100.0f, 0, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Weapon> shot = row.create();
        load(*shot);
        expectLook(*shot, row.look);
        EXPECT_TRUE(shot->isCollidable());

        // Starting at x = 0 with heading 0 makes getX the distance flown, while y has to stay at
        // 240.
        shot->launch(0.0f, 240.0f, 0.0f);
        EXPECT_EQ(shot->getSlowTime(), row.slowMs);
        EXPECT_EQ(shot->getStunTime(), -1.0f);
        EXPECT_FALSE(shot->isHoming());
        for (int i = 0; i < 10; ++i) {
            shot->update(STEP_MS);
        }
        // Ten float steps can add up rounding errors, hence the tolerance.
        EXPECT_NEAR(shot->getX(), row.pxIn100Ms, 1e-3);
        EXPECT_NEAR(shot->getY(), 240.0f, 1e-3);
        EXPECT_EQ(shot->getAngle(), 0.0f);

        // Ten updates are already done and the loop stops one short of lastUpdate, so BoltShotgun
        // has 17 behind it when isActive is checked. An expiresInUpdate other than 0 must
        // therefore be above 10. Shots without a range get 200 updates, up to 2500 px on a 640 px
        // field, and must stay active: update alone does not end a shot for leaving the area.
        const int lastUpdate = row.expiresInUpdate > 0 ? row.expiresInUpdate : 200;
        for (int i = 11; i < lastUpdate; ++i) {
            shot->update(STEP_MS);
        }
        EXPECT_TRUE(shot->isActive());
        shot->update(STEP_MS);
        EXPECT_EQ(shot->isActive(), row.expiresInUpdate == 0);
        // Running out of range never explodes.
        EXPECT_FALSE(shot->isDetonated());
    }
}

TEST_F(StraightShotTest, ARelaunchedShotGetsItsFullRangeAgain)
{
    BoltShotgun shot;
    load(shot);
    shot.launch(0.0f, 240.0f, 0.0f);
    // This uses up 200 px of the range. If only the rest were left after the relaunch, the second
    // flight would end in its eighth update instead of its eighteenth.
    for (int i = 0; i < 10; ++i) {
        shot.update(STEP_MS);
    }
    shot.launch(0.0f, 240.0f, 0.0f);
    // 20 px per update: 340 px after 17 updates, 360 after 18.
    for (int i = 0; i < 17; ++i) {
        shot.update(STEP_MS);
    }
    EXPECT_TRUE(shot.isActive());
    shot.update(STEP_MS);
    EXPECT_FALSE(shot.isActive());
}

TEST_F(StraightShotTest, AFlameBurnsOutOnceButFliesOnAndARelaunchShowsItAgain)
{
    Flamethrower flame;
    load(flame);
    flame.launch(100.0f, 240.0f, 0.0f);
    flame.reveal();
    flame.draw();

    // Frames 15..19 of 10 ms each, then the last frame's delay runs out.
    for (int i = 0; i < 5; ++i) {
        flame.update(STEP_MS);
        flame.conceal();
        flame.erase();
        flame.reveal();
        flame.draw();
    }
    EXPECT_TRUE(flame.getSprite().isFinished());
    // Five updates are far short of the 24 that use up the range, so the end of the animation must
    // not end the flight.
    EXPECT_TRUE(flame.isActive());
    EXPECT_EQ(flame.getSprite().getFrame(), 19);

    // The launch has to rewind the animation and clear its finished state, or the second flame
    // would stay on frame 19.
    flame.launch(100.0f, 240.0f, 0.0f);
    EXPECT_EQ(flame.getSprite().getFrame(), 15);
    EXPECT_FALSE(flame.getSprite().isFinished());
    EXPECT_FALSE(flame.getSprite().isLooping());
}

TEST_F(StraightShotTest, APhantomFadesFrom200ByHalfAPointPerMillisecond)
{
    PhantomProjection phantom;
    load(phantom);
    phantom.launch(0.0f, 240.0f, 0.0f);
    EXPECT_EQ(phantom.getFade(), 200.0f);

    // 300 ms at half a point each take 150 off the 200, which leaves an alpha of 50.
    for (int i = 0; i < 3; ++i) {
        phantom.update(100.0f);
    }
    EXPECT_EQ(phantom.getSprite().getAlpha(), 50);

    // The fade reaches 0 after 400 ms; the fifth update must leave it there and not at -50.
    phantom.update(100.0f);
    phantom.update(100.0f);
    EXPECT_EQ(phantom.getFade(), 0.0f);
    EXPECT_EQ(phantom.getSprite().getAlpha(), 0);

    phantom.launch(0.0f, 240.0f, 0.0f);
    EXPECT_EQ(phantom.getFade(), 200.0f);
}

TEST_F(StraightShotTest, ATrackerMarksAHitUntilClearedOrRelaunched)
{
    Tracker tracker;
    load(tracker);
    tracker.launch(320.0f, 240.0f, 0.0f);
    EXPECT_FALSE(tracker.hasHit());

    tracker.detonate();
    EXPECT_TRUE(tracker.hasHit());
    EXPECT_TRUE(tracker.isDetonated());
    tracker.clearHit();
    EXPECT_FALSE(tracker.hasHit());

    tracker.detonate();
    // There is no clearHit before this launch, so the launch itself has to drop the mark.
    tracker.launch(320.0f, 240.0f, 0.0f);
    EXPECT_FALSE(tracker.hasHit());
}

TEST_F(StraightShotTest, ATrackerThatLeavesTheAreaNeverMarksAHit)
{
    Tracker tracker;
    load(tracker);
    tracker.launch(600.0f, 240.0f, 0.0f);
    // 1000 px/s: the 4 px image is past 740 after 150 ms.
    for (int i = 0; i < 20 && tracker.isActive(); ++i) {
        // The tracker is concealed and erased in each round because update alone does not notice
        // that it left the area. The limit of 20 rounds makes the test fail instead of hang if the
        // tracker never ends.
        tracker.update(STEP_MS);
        tracker.conceal();
        tracker.erase();
    }
    EXPECT_FALSE(tracker.isActive());
    EXPECT_FALSE(tracker.hasHit());
    EXPECT_FALSE(tracker.isDetonated());
}

} // namespace
