// Tests for the ship base: drift, margins, status effects, fire gates, damage, death, health bar.
#include "ships/Ship.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "objects/PlayField.h"
#include "ships/PilotColours.h"

using testsupport::FIELD_BACKGROUND;
using testsupport::TestFrame;
using testsupport::PlayField;
using testsupport::Rgb;

namespace {

// Exercises the ship base through a minimal ship and shot on an eleven-frame animation set, with
// numbers round enough to work by hand. A test gives a control, steps time with update() and reads
// the result; thrust uses the length of the frame last run and is cleared by the next update, so
// it must be given again each frame. TestShip counts the launches its gates let through separately
// from the shots in play, which tells an open gate from a weapon that really left. Tests with
// several starting states load extra ships on the same field.
constexpr Rgb GREY{150, 150, 150};
// The bar's fill and surround have colours of their own, so a single pixel tells which of them is
// on top.
constexpr Rgb GREEN{0, 200, 0};
constexpr Rgb BLUE{0, 0, 200};
constexpr Rgb YELLOW{220, 220, 0};

// Frames: 1-2 idle, 3 thrust, 4 health fill, 5 health surround, 6-8 death,
// 9-10 bursts, 11 shot.
const std::vector<TestFrame> SHIP_FRAMES = {
    {20, 20, 100, GREY},   {20, 20, 100, GREY},  {20, 20, 100, GREY}, {100, 10, 100, GREEN},
    {110, 20, 100, BLUE},  {20, 20, 100, GREY},  {20, 20, 100, GREY}, {20, 20, 100, GREY},
    {6, 6, 1000, YELLOW}, {6, 6, 1000, YELLOW}, {4, 4, 100, GREY},
};

// Thrust of 1000 reaches the top speed of 500 after half a second. The three cooldowns differ so
// that one wait can open some gates and leave others shut.
constexpr ShipStats TEST_STATS = ShipStats()
                                     .defensePercent(30)
                                     .thrustPerS(1000)
                                     .topSpeedPxPerS(500)
                                     .turnDegPer20Ms(10)
                                     .idle({1, 2})
                                     .thrusting(singleFrame(3))
                                     .healthBar(4, 5)
                                     .death({6, 8})
                                     .cooldownsMs(100, 200, 300);

// Sets only the frame it flies with; everything else is left to the defaults of WeaponStats.
class TestShot final : public Weapon {
public:
    TestShot()
        : Weapon(WeaponStats().flight(singleFrame(11)))
    {
    }
};

// Two primary shots, one secondary, no special pool; every launch is counted.
class TestShip final : public Ship {
public:
    TestShip()
        : Ship(TEST_STATS)
    {
    }

    // Call it before die(). The two ranges hold one frame each, so a burst's first frame tells
    // which range was drawn.
    void enableDeathBursts(bool onlyOnFirstDeathFrame)
    {
        createExplosions(20);
        burstRules.ranges[0] = {9, 9};
        burstRules.ranges[1] = {10, 10};
        // Must match the number of ranges filled in above.
        burstRules.rangeCount = 2;
        burstRules.onlyOnFirstDeathFrame = onlyOnFirstDeathFrame;
    }

    using Ship::setDriftAngle;
    using Ship::setDriftSpeed;
    // Writes the value directly, past defense and death: a ship set to 0 is not dying until a hit
    // is taken.
    void setHitPoints(int value) { hitPoints = value; }
    void setDefense(int value) { defense = value; }

    // Primary, secondary and special launches, in that order.
    int launches[3] = {0, 0, 0};

protected:
    // No special pool is made, which leaves specialCount() at 0 and lets a test fire a gate with
    // nothing behind it.
    void buildWeapons() override
    {
        createPrimaryPool<TestShot>(2);
        createSecondaryPool<TestShot>(1);
    }
    void launchPrimary() override
    {
        // Counted before the pool is asked, so a launch counts even when no shot is idle or the
        // ship is dying.
        ++launches[0];
        launchFromPrimaryPool(x, y, angle);
    }
    void launchSecondary() override
    {
        ++launches[1];
        launchFromSecondaryPool(x, y, angle);
    }
    void launchSpecial() override
    {
        ++launches[2];
        launchFromSpecialPool(x, y, angle);
    }
};

class ShipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The frames must be there before a ship is loaded, since the ship takes its sprites from
        // them. The position is set after loading.
        field.loadFrames(SHIP_FRAMES);
        load(ship, 1);
        ship.setX(320.0f);
        ship.setY(240.0f);
    }

    // The player number picks the corner of the health bar; 0 means no bar.
    void load(TestShip& target, int player)
    {
        target.load(field.getFrames(), field.getBackground(), nullptr, player);
    }

    // Compared with launches[0], this shows pulls that passed the gate but put no shot in play.
    int activeShots()
    {
        int count = 0;
        for (int i = 0; i < ship.primaryCount(); ++i) {
            count += ship.primaryWeapon(i)->isActive() ? 1 : 0;
        }
        return count;
    }

    PlayField field;
    TestShip ship;
};

TEST_F(ShipTest, StartsFacingUpWithFullHealthAndInPlayOnceLoaded)
{
    EXPECT_TRUE(ship.isActive());
    EXPECT_EQ(ship.getAngle(), 90.0f);
    EXPECT_EQ(ship.getHitPoints(), 1000);
    // The reference must give the same hit points as the getter.
    EXPECT_EQ(*ship.hitPointsRef(), 1000);
    EXPECT_EQ(ship.primaryCount(), 2);
    EXPECT_EQ(ship.secondaryCount(), 1);
    EXPECT_EQ(ship.specialCount(), 0);
    EXPECT_FALSE(ship.primaryWeapon(0)->isActive());
}

TEST_F(ShipTest, ThrustInAFrameOfNoTimeKeepsTheShipAtRest)
{
    ship.setDriftAngle(45.0f);
    // No update has run yet, so there is no frame time for the thrust to work with and the boost
    // stays at zero.
    ship.thrust();
    EXPECT_TRUE(ship.isThrusting());

    ship.update(0.0f);

    EXPECT_EQ(ship.getDriftSpeed(), 0.0f);
    // A boost of zero has no direction, so the old drift angle must stay instead of turning to the
    // facing of 90.
    EXPECT_EQ(ship.getDriftAngle(), 45.0f);
    EXPECT_FALSE(ship.isThrusting());
}

TEST_F(ShipTest, HeldThrustGrowsTheBoostAlongTheFacing)
{
    // Gives the next thrust a frame time of 100 ms.
    ship.update(100.0f);

    // 0.1 s held: boost 100 px/s, drift 100 up, 10 px moved.
    ship.thrust();
    // The thrust frame shows at once, without waiting for an update.
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 3);
    ship.update(100.0f);
    // The ship was at rest, so there is no drift for the drag to take from: 1000 x 0.1 s gives the
    // full 100.
    EXPECT_NEAR(ship.getDriftSpeed(), 100.0f, 1e-3);
    EXPECT_NEAR(ship.getDriftAngle(), 90.0f, 1e-3);
    EXPECT_NEAR(ship.getX(), 320.0f, 1e-3);
    EXPECT_NEAR(ship.getY(), 230.0f, 1e-3);

    // 0.2 s held: boost 200 on top of the drift of 100 less 25 of drag.
    ship.thrust();
    ship.update(100.0f);
    EXPECT_NEAR(ship.getDriftSpeed(), 275.0f, 1e-3);
    // 275 px/s over 0.1 s is 27.5 px up from 230.
    EXPECT_NEAR(ship.getY(), 202.5f, 1e-3);
}

TEST_F(ShipTest, ThrustFromRestSetsTheDriftDirectionToTheFacingInEveryQuadrant)
{
    // Facings along the axes and with negative parts, where an angle worked out from a speed
    // vector can easily land in the wrong quadrant.
    for (const float facing : {0.0f, 45.0f, 135.0f, 180.0f, 225.0f, 315.0f}) {
        SCOPED_TRACE(facing);
        TestShip other;
        load(other, 2);
        other.setX(320.0f);
        other.setY(240.0f);
        other.update(100.0f);
        other.setAngle(facing);
        other.thrust();
        other.update(100.0f);
        EXPECT_NEAR(other.getDriftAngle(), facing, 1e-3);
    }
}

TEST_F(ShipTest, TheBoostAndTheDriftNeverExceedTheTopSpeed)
{
    ship.setAngle(0.0f);
    // The left margin, which leaves the width of the field to run across.
    ship.setX(20.0f);
    ship.update(20.0f);
    for (int i = 0; i < 60; ++i) {
        ship.thrust();
        ship.update(20.0f);
        // Checked in every frame, not just at the end, so a brief overshoot would be caught too.
        ASSERT_LE(ship.getDriftSpeed(), 500.0f);
        ASSERT_LE(ship.getSpeed(), 500.0f);
    }
    // 1.2 s held would give a boost of 1200.
    EXPECT_EQ(ship.getSpeed(), 500.0f);
    EXPECT_EQ(ship.getDriftSpeed(), 500.0f);
}

TEST_F(ShipTest, ACoastingShipSlowsBy250PerSecondAndTurningLeavesItsCourse)
{
    ship.setX(100.0f);
    ship.setDriftSpeed(500.0f);
    ship.setDriftAngle(0.0f);

    ship.update(500.0f);
    // The drag comes off before the move: 500 - 125 = 375 px/s, which over half a second carries
    // the ship 187.5 px from 100.
    EXPECT_NEAR(ship.getDriftSpeed(), 375.0f, 1e-3);
    EXPECT_NEAR(ship.getX(), 287.5f, 1e-3);

    ship.turnLeft();
    EXPECT_NE(ship.getAngle(), 90.0f);
    // Turning changes the facing only; without thrust the ship goes on along its old course.
    EXPECT_EQ(ship.getDriftAngle(), 0.0f);

    ship.update(500.0f);
    // The speed falls by 125 in each step: 250 px/s gives 125 px, then 125 px/s gives 62.5.
    EXPECT_NEAR(ship.getX(), 412.5f, 1e-3);
    ship.update(500.0f);
    EXPECT_NEAR(ship.getX(), 475.0f, 1e-3);
    ship.update(500.0f);
    // One step more than is needed to stop, to show that the drag halts at zero and does not push
    // the ship backwards.
    ship.update(500.0f);
    EXPECT_EQ(ship.getDriftSpeed(), 0.0f);
    EXPECT_NEAR(ship.getX(), 475.0f, 1e-3);
    EXPECT_NEAR(ship.getY(), 240.0f, 1e-3);
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 2);
}

TEST_F(ShipTest, TheShipStopsAtTheScreenMarginAndSlidesAlongIt)
{
    struct Case {
        const char* edge;
        float x;
        float y;
        float driftAngle;
        float expectedX;
        float expectedY;
    };
    // 100 px/s less 25 of drag over 100 ms: 7.5 px along the drift.
    const Case cases[] = {
        {"none", 300.0f, 240.0f, 0.0f, 307.5f, 240.0f},
        {"left", 25.0f, 240.0f, 180.0f, 20.0f, 240.0f},
        {"right", 615.0f, 240.0f, 0.0f, 619.0f, 240.0f},
        {"top", 320.0f, 25.0f, 90.0f, 320.0f, 20.0f},
        {"bottom", 320.0f, 455.0f, 270.0f, 320.0f, 459.0f},
        {"left, sliding up", 20.0f, 240.0f, 135.0f, 20.0f, 234.6967f},
    };
    // The centre stays between 20 and the field size less 21, so 619 across and 459 down. Sliding
    // up at 135 degrees, x is held at 20 while y still moves by 7.5 x sin 45 = 5.3033, to
    // 234.6967.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TestShip other;
        load(other, 2);
        other.setX(c.x);
        other.setY(c.y);
        other.setDriftSpeed(100.0f);
        other.setDriftAngle(c.driftAngle);
        other.update(100.0f);
        EXPECT_NEAR(other.getX(), c.expectedX, 1e-3);
        EXPECT_NEAR(other.getY(), c.expectedY, 1e-3);
        // The margin stops the position, not the drift: speed and direction are as they would be
        // in open space.
        EXPECT_NEAR(other.getDriftSpeed(), 75.0f, 1e-3);
        EXPECT_EQ(other.getDriftAngle(), c.driftAngle);
    }
}

TEST_F(ShipTest, ASlowedShipTravelsHalfItsDriftDistance)
{
    ship.setX(100.0f);
    ship.setDriftSpeed(500.0f);
    ship.setDriftAngle(0.0f);
    ship.slow(1000.0f);

    ship.update(100.0f);

    // 475 px/s after drag, 47.5 px in 100 ms, halved.
    EXPECT_NEAR(ship.getX(), 123.75f, 1e-3);
    // The slow halves the distance covered; the stored drift speed loses only its normal drag.
    EXPECT_NEAR(ship.getDriftSpeed(), 475.0f, 1e-3);
}

// One timed effect: apply starts it for a number of milliseconds and isOn reads it back.
struct EffectCase {
    const char* name;
    std::function<void(Ship&, float)> apply;
    std::function<bool(const Ship&)> isOn;
};

TEST_F(ShipTest, EachStatusEffectRunsItsOwnTimerAndANewDurationReplacesTheOld)
{
    const EffectCase cases[] = {
        {"stun", [](Ship& s, float ms) { s.stun(ms); }, [](const Ship& s) { return s.isStunned(); }},
        {"slow", [](Ship& s, float ms) { s.slow(ms); }, [](const Ship& s) { return s.isSlowed(); }},
        {"invulnerable", [](Ship& s, float ms) { s.makeInvulnerable(ms); },
         [](const Ship& s) { return s.isInvulnerable(); }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestShip other;
        load(other, 2);
        c.apply(other, 2000.0f);
        other.update(100.0f);
        // The shorter time must win. Were the two added up, or the longer one kept, the effect
        // would still be on 500 ms later.
        c.apply(other, 500.0f);
        other.update(499.0f);
        EXPECT_TRUE(c.isOn(other));
        // An effect ends at exactly its duration, unlike a fire gate, which needs a moment more
        // than its cooldown.
        other.update(1.0f);
        EXPECT_FALSE(c.isOn(other));
    }
}

TEST_F(ShipTest, AStunOrSlowOfNoDurationDoesNothing)
{
    // Neither zero nor a negative time may start a timer.
    for (const float ms : {0.0f, -100.0f}) {
        ship.stun(ms);
        ship.slow(ms);
        EXPECT_FALSE(ship.isStunned());
        EXPECT_FALSE(ship.isSlowed());
    }
}

TEST_F(ShipTest, AStunnedShipCannotTurnThrustOrFire)
{
    // Opens the primary gate and gives the controls a frame time, so only the stun can be holding
    // them back.
    ship.update(20.0f);
    ship.stun(1000.0f);

    ship.turnLeft();
    ship.turnRight();
    ship.thrust();
    ship.firePrimary();

    EXPECT_EQ(ship.getAngle(), 90.0f);
    EXPECT_FALSE(ship.isThrusting());
    EXPECT_EQ(ship.launches[0], 0);

    // Exactly the length of the stun, which ends it; the same trigger then works.
    ship.update(1000.0f);
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 1);
}

TEST_F(ShipTest, AWeaponFiresOnlyOnceItsCooldownHasStrictlyPassed)
{
    // The timers start equal to the cooldowns.
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 0);

    ship.update(1.0f);
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 1);
    // Firing restarts the timer, so a second pull in the same frame does nothing.
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 1);

    // The timer now equals the cooldown of 100, which still counts as shut.
    ship.update(100.0f);
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 1);
    ship.update(1.0f);
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 2);
}

TEST_F(ShipTest, TheThreeGatesHaveTheirOwnCooldowns)
{
    // The timers start at their cooldowns, so even the special's gate of 300 ms is open after 150.
    ship.update(150.0f);
    ship.firePrimary();
    ship.fireSecondary();
    ship.fireSpecial();
    EXPECT_EQ(ship.launches[0], 1);
    EXPECT_EQ(ship.launches[1], 1);
    EXPECT_EQ(ship.launches[2], 1);

    // 150 ms since the shots is past the primary's 100 but short of the 200 and 300 of the others.
    ship.update(150.0f);
    ship.firePrimary();
    ship.fireSecondary();
    ship.fireSpecial();
    EXPECT_EQ(ship.launches[0], 2);
    EXPECT_EQ(ship.launches[1], 1);
    EXPECT_EQ(ship.launches[2], 1);
}

TEST_F(ShipTest, LaunchingTakesTheFirstIdleWeaponUnguidedFromTheShip)
{
    float opponentX = 100.0f;
    float opponentY = 100.0f;
    // A target is set so that an unguided shot is a result of the launch, not of having nothing to
    // aim at.
    ship.setTarget(&opponentX, &opponentY);
    ship.update(101.0f);

    ship.firePrimary();

    Weapon* shot = ship.primaryWeapon(0);
    EXPECT_TRUE(shot->isActive());
    EXPECT_FALSE(shot->isHoming());
    EXPECT_EQ(shot->getX(), 320.0f);
    EXPECT_EQ(shot->getY(), 240.0f);
    EXPECT_EQ(shot->getAngle(), 90.0f);
    EXPECT_FALSE(ship.primaryWeapon(1)->isActive());
}

TEST_F(ShipTest, ASpentPoolLaunchesNothingYetRestartsTheCooldown)
{
    // Three pulls on a pool of two: the third passes the gate but finds both shots flying.
    for (int i = 0; i < 3; ++i) {
        ship.update(101.0f);
        ship.firePrimary();
    }
    EXPECT_EQ(ship.launches[0], 3);
    EXPECT_EQ(activeShots(), 2);

    // Exactly 100 ms after the empty pull. The gate is still shut, so that pull restarted the
    // timer although nothing left the ship.
    ship.update(100.0f);
    ship.firePrimary();
    EXPECT_EQ(ship.launches[0], 3);
}

TEST_F(ShipTest, AShipWithoutAPoolFiresItsGateHarmlessly)
{
    ship.update(301.0f);
    ship.fireSpecial();
    // The launch was attempted although there is no pool to take a weapon from.
    EXPECT_EQ(ship.launches[2], 1);
}

// removed is the number of hit points the hit should cost.
struct DamageCase {
    int defense;
    int amount;
    int removed;
};

TEST_F(ShipTest, DefenseAbsorbsItsShareOfDamageButAHitTakesAtLeastOnePoint)
{
    // What is left after defense is rounded down: 3 against 30 is 2.1, so 2, and 10 against 2 is
    // 9.8, so 9. A hit of 1 would round to nothing and is raised to 1. Zero and negative amounts
    // cost nothing and do not heal.
    const DamageCase cases[] = {
        {30, 1, 1}, {30, 3, 2}, {30, 100, 70}, {2, 250, 245}, {2, 10, 9}, {0, 5, 5}, {30, 0, 0}, {30, -20, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " against defense " << c.defense);
        // Restored for each case, since all of them hit the same ship.
        ship.setHitPoints(1000);
        ship.setDefense(c.defense);
        EXPECT_FALSE(ship.takeDamage(c.amount));
        EXPECT_EQ(ship.getHitPoints(), 1000 - c.removed);
    }
}

TEST_F(ShipTest, AnInvulnerableShipLosesNothing)
{
    ship.makeInvulnerable(1000.0f);
    EXPECT_FALSE(ship.takeDamage(500));
    EXPECT_EQ(ship.getHitPoints(), 1000);
}

TEST_F(ShipTest, OnlyTheKillingHitReportsTheKill)
{
    // Against defense 30 the first hit costs 7 and leaves 43; the second costs 70 and kills.
    ship.setHitPoints(50);
    EXPECT_FALSE(ship.takeDamage(10));
    EXPECT_TRUE(ship.takeDamage(100));
    EXPECT_TRUE(ship.isDying());
    // Already dying, so a further hit must not report the same kill again.
    EXPECT_FALSE(ship.takeDamage(100));
}

TEST_F(ShipTest, AHarmlessHitStillReportsAKillWhenHitPointsAreAlreadyGone)
{
    ship.setHitPoints(0);
    // The check for death looks at the hit points left, not at whether this hit took any.
    EXPECT_TRUE(ship.takeDamage(0));
    EXPECT_TRUE(ship.isDying());
}

TEST_F(ShipTest, DeathPlaysOnceThenTheShipLeavesPlayWhileItsShotsFlyOn)
{
    ship.update(101.0f);
    ship.firePrimary();
    // A drift to the right, to show below that the wreck keeps moving while it dies.
    ship.setDriftSpeed(200.0f);
    ship.setDriftAngle(0.0f);

    ship.die();
    EXPECT_EQ(ship.getSprite().getFrame(), 6);
    EXPECT_FALSE(ship.getSprite().isLooping());

    // Frames 6, 7, 8 of 100 ms each; erased after the last has shown its delay.
    for (int i = 0; i < 2; ++i) {
        ship.update(100.0f);
        // The drawing steps of one game frame in their order: the old picture is taken away before
        // the new one is put up. They belong to the test because the death finishes on an erase,
        // not on an update alone.
        ship.conceal();
        ship.erase();
        ship.reveal();
        ship.draw();
        EXPECT_FALSE(ship.deathFinished());
    }
    EXPECT_EQ(ship.getSprite().getFrame(), 8);
    EXPECT_GT(ship.getX(), 320.0f);
    // The controls are dead while the ship is dying, although the gate behind a trigger still
    // runs.
    ship.turnLeft();
    ship.thrust();
    EXPECT_EQ(ship.getAngle(), 90.0f);
    EXPECT_FALSE(ship.isThrusting());

    ship.update(100.0f);
    ship.conceal();
    ship.erase();
    // The third 100 ms uses up frame 8, and the erase that follows ends the death.
    EXPECT_TRUE(ship.deathFinished());
    EXPECT_FALSE(ship.isActive());

    const float shipX = ship.getX();
    const float shotY = ship.primaryWeapon(0)->getY();
    // Updating a ship out of play no longer moves it but still moves its shots, so update must go
    // on being called.
    ship.update(100.0f);
    EXPECT_EQ(ship.getX(), shipX);
    EXPECT_LT(ship.primaryWeapon(0)->getY(), shotY);
}

TEST_F(ShipTest, ADyingShipLaunchesNothing)
{
    ship.die();
    ship.update(101.0f);
    ship.firePrimary();
    // The gate opens and the launch is counted, but the pool gives a dying ship no shot.
    EXPECT_EQ(ship.launches[0], 1);
    EXPECT_EQ(activeShots(), 0);
}

TEST_F(ShipTest, DeathBurstsGoOffEvery50MsWhileTheFirstDeathFrameShows)
{
    // A fixed seed makes the draws the same in every run.
    seedRandom(7);
    ship.enableDeathBursts(true);
    ship.die();

    // 20 ms frames: bursts at 0 and 60 ms; the first death frame lasts 100 ms.
    for (int i = 0; i < 10; ++i) {
        ship.update(20.0f);
    }
    int bursts = 0;
    // A burst's single frame lasts 1000 ms, so bursts from the whole 200 ms are still in play to
    // be counted.
    for (int i = 0; i < ship.explosionCount(); ++i) {
        const Explosion* burst = ship.getExplosion(i);
        if (!burst->isActive()) {
            continue;
        }
        ++bursts;
        // The offsets run from -35 to 34, not evenly to 35 on both sides.
        EXPECT_GE(burst->getX(), 320.0f - 35.0f);
        EXPECT_LE(burst->getX(), 320.0f + 34.0f);
        EXPECT_GE(burst->getY(), 240.0f - 35.0f);
        EXPECT_LE(burst->getY(), 240.0f + 34.0f);
        const int first = burst->getSprite().getFirstFrame();
        EXPECT_TRUE(first == 9 || first == 10) << first;
    }
    EXPECT_EQ(bursts, 2);
}

TEST_F(ShipTest, DeathBurstsWithoutTheFrameTestKeepGoingOffWhileDying)
{
    seedRandom(7);
    ship.enableDeathBursts(false);
    ship.die();
    // Bursts at 0, 60, 120 and 180 ms.
    for (int i = 0; i < 10; ++i) {
        ship.update(20.0f);
    }
    int bursts = 0;
    for (int i = 0; i < ship.explosionCount(); ++i) {
        bursts += ship.getExplosion(i)->isActive() ? 1 : 0;
    }
    EXPECT_EQ(bursts, 4);
}

// fillWidth is the expected width in pixels of the 100 px fill.
struct BarCase {
    int player;
    int hitPoints;
    int fillWidth;
};

TEST_F(ShipTest, TheHealthBarShowsTheShareOfHitPointsInItsPlayersCorner)
{
    // 640 x 480: player 1's surround at (525, 455), player 2's at (5, 455); fills 5 px inside.
    const BarCase cases[] = {
        {1, 1000, 100}, {1, 500, 50}, {1, 5, 0}, {1, 0, 0}, {2, 1000, 100}, {2, 333, 33}, {2, -10, 0},
    };
    // One pixel stands for 10 hit points, rounded down: 333 gives 33 and 5 gives none. Below zero
    // the bar is empty.
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " at " << c.hitPoints);
        TestShip other;
        load(other, c.player);
        other.setHitPoints(c.hitPoints);
        // The surround is 110 x 20 and stands 5 px from the edges: 640 - 5 - 110 = 525 and 480 - 5
        // - 20 = 455.
        const int left = c.player == 1 ? 525 : 5;
        const int top = 455;

        other.drawHealthBar();

        EXPECT_EQ(field.pixel(left, top), BLUE);
        EXPECT_EQ(field.pixel(left + 109, top + 19), BLUE);
        // A 2 px frame in the pilot's colour hugs the surround from outside.
        const pilot_colours::Colour colour = c.player == 1 ? pilot_colours::PLAYER_ONE : pilot_colours::PLAYER_TWO;
        const Rgb framed{colour.red, colour.green, colour.blue};
        // Points on the corners and sides of the frame, which covers the two pixels just outside
        // the surround: from left - 2 to left + 111 and from top - 2 to top + 21.
        for (const auto& [x, y] : {std::pair{left - 2, top - 2}, std::pair{left - 1, top + 10},
                                   std::pair{left + 110, top + 21}, std::pair{left + 55, top - 1}}) {
            EXPECT_EQ(field.pixel(x, y), framed) << x << "," << y;
        }
        if (c.fillWidth > 0) {
            EXPECT_EQ(field.pixel(left + 5, top + 5), GREEN);
            // The last pixel of the fill: it is 10 px high, so its bottom row is top + 14.
            EXPECT_EQ(field.pixel(left + 5 + c.fillWidth - 1, top + 14), GREEN);
        }
        if (c.fillWidth < 100) {
            // The first column past the fill must show the surround again.
            EXPECT_EQ(field.pixel(left + 5 + c.fillWidth, top + 5), BLUE);
        }

        // Erasing must bring back the field under the frame too, not only under the surround. It
        // also leaves the corner empty for the next case.
        other.conceal();
        other.erase();
        EXPECT_EQ(field.pixel(left, top), FIELD_BACKGROUND);
        EXPECT_EQ(field.pixel(left + 5, top + 5), FIELD_BACKGROUND);
        EXPECT_EQ(field.pixel(left + 109, top + 19), FIELD_BACKGROUND);
        EXPECT_EQ(field.pixel(left - 2, top - 2), FIELD_BACKGROUND);
        EXPECT_EQ(field.pixel(left + 111, top + 21), FIELD_BACKGROUND);
    }
}

TEST_F(ShipTest, AShipOfNoPlayerDrawsNoHealthBar)
{
    TestShip other;
    // Player 0 belongs to neither corner, so both are looked at.
    load(other, 0);
    other.drawHealthBar();
    EXPECT_NE(field.pixel(5, 455), BLUE);
    EXPECT_NE(field.pixel(525, 455), BLUE);
}

// An access with a bad index and the log line it must leave.
struct IndexCase {
    std::function<Weapon*(Ship&)> reach;
    std::string message;
};

TEST_F(ShipTest, APoolIndexOutsideThePoolIsLoggedAndGivesNoWeapon)
{
    const IndexCase cases[] = {
        {[](Ship& s) { return s.primaryWeapon(2); }, "ERROR: Weapon 1 index is out of range. Range is 0 - 2."},
        {[](Ship& s) { return s.secondaryWeapon(-1); }, "ERROR: Weapon 2 index is out of range. Range is 0 - 1."},
        {[](Ship& s) { return s.specialWeapon(0); }, "ERROR: Weapon 3 index is out of range. Range is 0 - 0."},
    };
    std::vector<std::string> expected;
    for (const IndexCase& c : cases) {
        EXPECT_EQ(c.reach(ship), nullptr);
        expected.push_back(c.message);
    }
    // Compares the whole log, so each bad access must write exactly one message, in order, and
    // nothing else may be logged.
    EXPECT_EQ(field.getScratch().logMessages(), expected);
}

TEST_F(ShipTest, WeaponsAreDrawnAndErasedThroughTheirShip)
{
    ship.update(101.0f);
    ship.firePrimary();
    Weapon* shot = ship.primaryWeapon(0);

    // Only the shot in flight is drawn; the idle one stays erased.
    ship.revealWeapons();
    ship.drawWeapons();
    EXPECT_FALSE(shot->getSprite().isErased());
    EXPECT_TRUE(ship.primaryWeapon(1)->getSprite().isErased());

    // Concealing and erasing the ship takes its weapons along, so no separate call is needed for
    // them.
    ship.conceal();
    ship.erase();
    EXPECT_TRUE(shot->getSprite().isErased());
}

} // namespace
