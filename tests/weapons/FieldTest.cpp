// Tests for the standing weapons: charge-laser segments, the grasp, the fire ring,
// the phoenix sparks and the turret.
#include "weapons/FieldTable.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/Random.h"
#include "weapons/ChargeLaser.h"
#include "weapons/DeathGrasp.h"
#include "weapons/FlameRing.h"
#include "weapons/ScreamingPhoenix.h"
#include "weapons/Turret.h"
#include "weapons/WeaponField.h"
#include "support/ScriptedRandom.h"

using namespace weapontest;

namespace {

// Every frame number these weapons use lies within 1..91.
constexpr int SET_FRAMES = 91;
constexpr float LAUNCH_X = 320.0f;
constexpr float LAUNCH_Y = 240.0f;

// Each frame shows for 10 ms, the length of one STEP_MS update, so the ring tests can count
// animation frames by counting updates.
class FieldTest : public WeaponField {
protected:
    FieldTest()
        : WeaponField(SET_FRAMES, TestFrame{8, 8, 10})
    {
    }
};

struct Row {
    const char* name;
    Maker create;
    Look look;
    bool collides;
    // The 10 ms update in which time ends it; 0 when time never does.
    int endsInUpdate;
    // True when running out of time detonates the weapon, false when it simply goes inactive. It
    // is not read for a row whose endsInUpdate is 0.
    bool explodes;
};

TEST_F(FieldTest, EachStandsWhereItWasLaidAndEndsOnTime)
{
    // Each Look gives the first and last flight frame, the first and last explosion frame, then
    // the damage. The turret's 210 updates make 2100 ms; it deals 0 damage itself and collides
    // with nothing.
    const Row rows[] = {
        {"ChargeLaser", make<ChargeLaser>, {48, 54, 85, 91, 1}, true, 1, false},
        {"DeathGrasp", make<DeathGrasp>, {34, 34, 35, 37, 40}, true, 10, false},
        {"FlameRing", make<FlameRing>, {20, 25, 26, 26, 25}, true, 0, false},
        {"Turret", make<Turret>, {11, 31, 42, 45, 0}, false, 210, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Weapon> weapon = row.create();
        load(*weapon);
        expectLook(*weapon, row.look);
        EXPECT_EQ(weapon->isCollidable(), row.collides);

        weapon->launch(LAUNCH_X, LAUNCH_Y, 30.0f);
        // A weapon that time never ends is run for 300 updates, well past the 210 of the
        // longest-lived row. The loop stops one update short, so the checks after it see the last
        // moment before the end. For the charge laser, which ends in update 1, the loop body does
        // not run at all.
        const int updates = row.endsInUpdate > 0 ? row.endsInUpdate : 300;
        for (int i = 1; i < updates; ++i) {
            weapon->update(STEP_MS);
        }
        EXPECT_TRUE(weapon->isActive());
        EXPECT_FALSE(weapon->isDetonated());
        EXPECT_EQ(weapon->getX(), LAUNCH_X);
        EXPECT_EQ(weapon->getY(), LAUNCH_Y);
        EXPECT_EQ(weapon->getAngle(), 30.0f);

        // This is the deciding update. A weapon that explodes must come out both active and
        // detonated, one that just vanishes neither, which is why both checks compare with the
        // same flag.
        weapon->update(STEP_MS);
        if (row.endsInUpdate == 0) {
            EXPECT_TRUE(weapon->isActive());
        } else {
            // An exploding weapon stays in play until the registry turns it into an explosion.
            EXPECT_EQ(weapon->isActive(), row.explodes);
            EXPECT_EQ(weapon->isDetonated(), row.explodes);
        }
    }
}

TEST_F(FieldTest, ASegmentGivenALifetimeByItsShipLivesThatLong)
{
    ChargeLaser segment;
    load(segment);
    segment.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    // Set after the launch, because a segment that is only launched ends in its first update, as
    // its row shows. With 50 ms it must survive four updates (40 ms) and go on the fifth, without
    // an explosion.
    segment.setLifetime(50.0f);
    for (int i = 0; i < 4; ++i) {
        segment.update(STEP_MS);
    }
    EXPECT_TRUE(segment.isActive());
    segment.update(STEP_MS);
    EXPECT_FALSE(segment.isActive());
    EXPECT_FALSE(segment.isDetonated());
}

TEST_F(FieldTest, AGraspThatHitsExplodesWithItsBlast)
{
    DeathGrasp grasp;
    load(grasp);
    grasp.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    grasp.update(STEP_MS);
    // One update in, the grasp is far from its tenth, in which time would end it without a blast.
    // The explosion here can therefore come only from the hit.
    grasp.detonate();
    EXPECT_TRUE(grasp.isDetonated());
    EXPECT_EQ(grasp.getExplosionFirstFrame(), 35);
    EXPECT_EQ(grasp.getExplosionLastFrame(), 37);
}

// The damage is the full 25 divided by the frame's place in the run, frame - 19, with the fraction
// dropped: frame 20 gives 25 / 1 = 25, frame 22 gives 25 / 3 = 8 and frame 25 gives 25 / 6 = 4.
TEST_F(FieldTest, TheRingsDamageFallsFrameByFrame)
{
    FlameRing ring;
    load(ring);
    ring.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    EXPECT_EQ(ring.getDamage(), 25);
    EXPECT_FALSE(ring.getSprite().isLooping());

    // Each frame shows for 10 ms.
    const int damageByFrame[] = {25, 12, 8, 6, 5, 4};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(20 + i);
        // The first update passes no time, so frame 20 is checked before the animation moves; each
        // later one shows exactly one new frame.
        ring.update(i == 0 ? 0.0f : STEP_MS);
        EXPECT_EQ(ring.getSprite().getFrame(), 20 + i);
        EXPECT_EQ(ring.getDamage(), damageByFrame[i]);
    }
}

TEST_F(FieldTest, AHitSpendsTheRingsDamageUntilItsNextFrame)
{
    FlameRing ring;
    load(ring);
    ring.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    ring.getSprite().setFrame(23);
    ring.update(1.0f);
    EXPECT_EQ(ring.getDamage(), 6);

    // For the ring a hit does not mean its end: detonate() only sets the damage to 0 and leaves it
    // burning. The damage is worked out again when the frame changes, not on each update, or an
    // opponent standing in the ring would be hurt again and again by one frame.
    ring.detonate();
    EXPECT_EQ(ring.getDamage(), 0);
    EXPECT_FALSE(ring.isDetonated());
    EXPECT_TRUE(ring.isActive());
    // Still frame 23: touching again costs nothing.
    ring.update(1.0f);
    EXPECT_EQ(ring.getDamage(), 0);

    ring.update(STEP_MS);
    EXPECT_EQ(ring.getSprite().getFrame(), 24);
    EXPECT_EQ(ring.getDamage(), 5);
}

TEST_F(FieldTest, TheRingEndsWithItsAnimationWithoutExploding)
{
    FlameRing ring;
    load(ring);
    ring.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    ring.reveal();
    ring.draw();
    // Five frame changes reach frame 25; its own 10 ms then finish the run.
    for (int i = 0; i < 6; ++i) {
        playTurn(ring, STEP_MS);
    }
    // The finished animation does not end the ring by itself. The ring stays active until its next
    // update notices it, so the last frame's turn is played in full.
    EXPECT_TRUE(ring.getSprite().isFinished());
    EXPECT_TRUE(ring.isActive());
    ring.update(STEP_MS);
    EXPECT_FALSE(ring.isActive());
    EXPECT_FALSE(ring.isDetonated());

    // Spends the damage before the relaunch, so the 25 below has to come from launch(), which must
    // also rewind the animation and clear its finished state.
    ring.detonate();
    ring.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    EXPECT_EQ(ring.getSprite().getFrame(), 20);
    EXPECT_EQ(ring.getDamage(), 25);
    EXPECT_FALSE(ring.getSprite().isFinished());
}

TEST_F(FieldTest, ARingShownAFrameBeforeItsFalloffBurnsAtFullStrength)
{
    FlameRing ring;
    load(ring);
    ring.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    // Six and eleven frames before the last: the falloff would divide by 0 and by -5.
    for (int frame : {19, 14}) {
        SCOPED_TRACE(frame);
        ring.getSprite().setFrame(frame);
        ring.update(1.0f);
        // Without a guard, frame 14 would give 25 / -5, a damage of -5.
        EXPECT_EQ(ring.getDamage(), 25);
    }
}

struct SparkCase {
    int blastDraw;
    int lifetimeDraw;
    int blastFirst;
    int blastLast;
    float lifetimeMs;
};

TEST_F(FieldTest, ASparkDrawsItsBlastAndItsLifetimeAtLaunch)
{
    // The lifetime in ms is the draw divided by 500 in whole numbers: 1234 gives 2, 499 gives 0
    // and 32767 gives 65. Draws far apart can share a blast, as 5 and 32765 do.
    const SparkCase cases[] = {
        {0, 1234, 34, 37, 2.0f},
        {4, 32767, 38, 40, 65.0f},
        {32765, 499, 27, 30, 0.0f},
        {5, 500, 27, 30, 1.0f},
    };
    ScreamingPhoenix spark;
    load(spark);
    for (const SparkCase& c : cases) {
        SCOPED_TRACE(c.lifetimeDraw);
        // The order matters: launch() draws the blast first and the lifetime second.
        scriptRandom({c.blastDraw, c.lifetimeDraw});
        spark.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
        EXPECT_EQ(spark.getExplosionFirstFrame(), c.blastFirst);
        EXPECT_EQ(spark.getExplosionLastFrame(), c.blastLast);
        EXPECT_EQ(spark.getLifetime(), c.lifetimeMs);
        EXPECT_EQ(spark.getDamage(), 15);
        EXPECT_TRUE(spark.isCollidable());
    }
}

TEST_F(FieldTest, ASparkExplodesWhereItWasSetWhenItsLifetimeRunsOut)
{
    const struct {
        int lifetimeDraw;
        float aliveAfterMs;
    } cases[] = {{1234, 1.0f}, {32767, 64.0f}};
    // Draw 1234 means 2 ms and 32767 means 65 ms, so each spark is checked 1 ms before its end and
    // then on it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lifetimeDraw);
        ScreamingPhoenix spark;
        load(spark);
        scriptRandom({0, c.lifetimeDraw});
        spark.launch(LAUNCH_X, LAUNCH_Y, 45.0f);
        spark.update(c.aliveAfterMs);
        EXPECT_FALSE(spark.isDetonated());
        spark.update(1.0f);
        EXPECT_TRUE(spark.isDetonated());
        EXPECT_EQ(spark.getX(), LAUNCH_X);
        EXPECT_EQ(spark.getY(), LAUNCH_Y);
    }
}

TEST_F(FieldTest, TheTurretTurnsToFaceTheOpponentWithoutMoving)
{
    float opponentX = LAUNCH_X;
    float opponentY = 40.0f;
    Turret turret;
    load(turret);
    turret.setTarget(&opponentX, &opponentY);
    // Homing is switched off first to show that launch() turns it on again by itself.
    turret.stopHoming();
    turret.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    EXPECT_TRUE(turret.isHoming());

    // Half a degree per ms toward straight up.
    turret.update(STEP_MS);
    EXPECT_FLOAT_EQ(turret.getAngle(), 5.0f);
    // 5 degrees from the first update plus 17 x 5 make 90, where the turn stops.
    for (int i = 0; i < 17; ++i) {
        turret.update(STEP_MS);
    }
    EXPECT_FLOAT_EQ(turret.getAngle(), 90.0f);
    EXPECT_FALSE(turret.isTurning());

    // The opponent crosses to the left: the turret follows.
    opponentX = 20.0f;
    opponentY = LAUNCH_Y;
    for (int i = 0; i < 18; ++i) {
        turret.update(STEP_MS);
    }
    EXPECT_FLOAT_EQ(turret.getAngle(), 180.0f);
    EXPECT_EQ(turret.getX(), LAUNCH_X);
    EXPECT_EQ(turret.getY(), LAUNCH_Y);
}

TEST_F(FieldTest, ATurretFiresOnceOnEachEvenFrameAlternatingBarrels)
{
    Turret turret;
    load(turret);
    turret.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    const struct {
        int frame;
        Turret::Barrel barrel;
    } shown[] = {
        {11, Turret::Barrel::NONE},  {12, Turret::Barrel::RIGHT}, {12, Turret::Barrel::NONE},
        {13, Turret::Barrel::NONE},  {14, Turret::Barrel::LEFT},  {15, Turret::Barrel::NONE},
        {16, Turret::Barrel::RIGHT}, {30, Turret::Barrel::LEFT},  {31, Turret::Barrel::NONE},
        {11, Turret::Barrel::NONE},  {12, Turret::Barrel::RIGHT},
    };
    // The steps share one turret and must run in this order. The second 12 gives nothing because
    // that frame has just fired; the last 12 fires again because frame 30 has fired since.
    for (const auto& step : shown) {
        SCOPED_TRACE(step.frame);
        turret.getSprite().setFrame(step.frame);
        EXPECT_EQ(turret.takeShot(), step.barrel);
    }
}

TEST_F(FieldTest, ATurretInAReusedSlotRemembersTheFrameItsSlotLastFiredOn)
{
    Turret turret;
    load(turret);
    turret.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    turret.getSprite().setFrame(12);
    EXPECT_EQ(turret.takeShot(), Turret::Barrel::RIGHT);

    // A launch does not clear the frame last fired on, so the new turret passes over frame 12 and
    // its first shot comes on frame 14.
    turret.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    turret.getSprite().setFrame(12);
    EXPECT_EQ(turret.takeShot(), Turret::Barrel::NONE) << "frame 12 already fired from this slot";
    turret.getSprite().setFrame(14);
    EXPECT_EQ(turret.takeShot(), Turret::Barrel::LEFT);
}

TEST_F(FieldTest, TheBarrelsSitNinePixelsEitherSideOfTheHeading)
{
    const struct {
        float heading;
        float leftX;
        float leftY;
        float rightX;
        float rightY;
    } cases[] = {
        {90.0f, 91.0f, 100.0f, 109.0f, 100.0f},
        {0.0f, 100.0f, 91.0f, 100.0f, 109.0f},
        {180.0f, 100.0f, 109.0f, 100.0f, 91.0f},
    };
    Turret turret;
    load(turret);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        turret.launch(100.0f, 100.0f, c.heading);
        // Left is the heading plus 90 degrees, with screen y growing downward: at heading 0 the
        // left barrel lies above the centre, at y = 100 - 9 = 91, and at heading 180 below it, at
        // 109.
        const angles::Point left = turret.muzzle(Turret::Barrel::LEFT);
        const angles::Point right = turret.muzzle(Turret::Barrel::RIGHT);
        EXPECT_NEAR(left.x, c.leftX, 1e-3);
        EXPECT_NEAR(left.y, c.leftY, 1e-3);
        EXPECT_NEAR(right.x, c.rightX, 1e-3);
        EXPECT_NEAR(right.y, c.rightY, 1e-3);
    }
}

} // namespace
