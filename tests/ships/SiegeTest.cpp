// Tests for Siege: the missile barrage, the splitting mines, the Annihilator's
// charge and recoil, and its death bursts.
#include "ships/Siege.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

constexpr float SHIP_X = 320.0f;
constexpr float SHIP_Y = 240.0f;
constexpr int CHARGE_FIRST_FRAME = 21;
constexpr int CHARGE_LAST_FRAME = 41;

// 49 frames of 100 ms; the hull (1) shows for a second while dying, the charge pose
// (21 .. 41) runs 10 ms a frame, weapons are 4 px.
std::vector<TestFrame>
siegeFrames()
{
    std::vector<TestFrame> frames(49, TestFrame{20, 20, 100});
    frames[0].delayMs = 1000;
    for (int frame = CHARGE_FIRST_FRAME; frame <= CHARGE_LAST_FRAME; ++frame) {
        frames[frame - 1].delayMs = 10;
    }
    for (int frame : {8, 9, 13, 14, 15, 42, 43, 44, 45}) {
        frames[frame - 1] = TestFrame{4, 4, 100};
    }
    return frames;
}

class SiegeTest : public ShipField<Siege> {
protected:
    SiegeTest()
        : ShipField(siegeFrames(), aimedStart(SHIP_X, SHIP_Y, SHIP_X, 40.0f))
    {
    }

    void run(int updates, float stepMs)
    {
        for (int i = 0; i < updates; ++i) {
            ship.update(stepMs);
        }
    }

    int missilesInFlight() { return activePrimaries(ship); }
    int minesInFlight() { return activeSecondaries(ship); }
};

TEST_F(SiegeTest, CarriesAHundredMissilesTenMinesAndOneBeam)
{
    EXPECT_EQ(ship.primaryCount(), 100);
    EXPECT_EQ(ship.secondaryCount(), 10);
    EXPECT_EQ(ship.specialCount(), 1);
    EXPECT_EQ(ship.explosionCount(), 20);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 1);
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 60);
    EXPECT_EQ(ship.specialWeapon(0)->getDamage(), 250);
    EXPECT_EQ(ship.getMaxSpeed(), 200.0f);
    // Defense 5: a hit of 100 costs 95.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 905);
    // 4 degrees per 20 ms.
    ship.update(20.0f);
    ship.turnLeft();
    EXPECT_NEAR(ship.getAngle(), 94.0f, 1e-4);
}

TEST_F(SiegeTest, AVolleyIsFourMissilesTwentyAndFortyPixelsEitherSide)
{
    ship.update(2751.0f);
    ship.firePrimary();
    const float expectedX[] = {340.0f, 300.0f, 360.0f, 280.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Weapon* missile = ship.primaryWeapon(i);
        ASSERT_TRUE(missile->isActive());
        EXPECT_NEAR(missile->getX(), expectedX[i], 1e-3);
        EXPECT_NEAR(missile->getY(), SHIP_Y, 1e-3);
        EXPECT_EQ(missile->getAngle(), 90.0f);
    }
    EXPECT_EQ(missilesInFlight(), 4);
    EXPECT_EQ(ship.getVolleyTimer(), 0.0f);

    // The primary's gate is 2750 ms.
    ship.update(2750.0f);
    const int before = missilesInFlight();
    ship.firePrimary();
    EXPECT_EQ(missilesInFlight(), before);
}

struct BarrageCase {
    float stepMs;
    // Missiles launched after the primary and 2, 3 and all the updates of a second.
    int afterTwo;
    int afterThree;
    int afterASecond;
};

// A volley whenever more than 50 ms have passed since the last, while the primary
// was used less than 750 ms ago: with 20 ms frames at 60, 120 .. 720 ms (12 more);
// with 25 ms frames at 75, 150 .. 675 ms (9 more; 50 ms is not more than 50).
TEST_F(SiegeTest, TheBarrageKeepsFiringVolleysForThreeQuartersOfASecond)
{
    const BarrageCase cases[] = {{20.0f, 4, 8, 52}, {25.0f, 4, 8, 40}};
    for (const BarrageCase& c : cases) {
        SCOPED_TRACE(c.stepMs);
        Siege fresh;
        ASSERT_TRUE(load(fresh));
        fresh.update(2751.0f);
        fresh.firePrimary();
        const auto inFlight = [&fresh] { return activePrimaries(fresh); };
        fresh.update(c.stepMs);
        fresh.update(c.stepMs);
        EXPECT_EQ(inFlight(), c.afterTwo);
        fresh.update(c.stepMs);
        EXPECT_EQ(inFlight(), c.afterThree);
        for (float elapsed = 3 * c.stepMs; elapsed < 1000.0f; elapsed += c.stepMs) {
            fresh.update(c.stepMs);
        }
        EXPECT_EQ(inFlight(), c.afterASecond);
    }
}

TEST_F(SiegeTest, ATetraMineIsLaidLargeSeventyPixelsBehindAndHomes)
{
    ship.update(2001.0f);
    ship.fireSecondary();
    const Weapon* mine = ship.secondaryWeapon(0);
    ASSERT_TRUE(mine->isActive());
    EXPECT_NEAR(mine->getX(), SHIP_X, 1e-3);
    EXPECT_NEAR(mine->getY(), 310.0f, 1e-3);
    EXPECT_EQ(mine->getAngle(), 270.0f);
    EXPECT_EQ(mine->getDamage(), 60);
    EXPECT_TRUE(mine->isHoming());
    EXPECT_EQ(minesInFlight(), 1);
}

// The mine at (320, 310) heads 270; the opponent 160 px below it. The fragments
// leave from the mine at its heading + 0, 90, 180, 270, each reversed, and move
// 2 px (200 px/s) in the same update.
TEST_F(SiegeTest, AMineSplitsIntoFourSmallOnesWhenTheOpponentComesNear)
{
    ship.update(2001.0f);
    ship.fireSecondary();
    opponentY = 470.0f;
    ship.update(10.0f);

    EXPECT_FALSE(ship.secondaryWeapon(0)->isActive());
    EXPECT_FALSE(ship.secondaryWeapon(0)->isDetonated());
    const float headings[] = {90.0f, 180.0f, 270.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Weapon* fragment = ship.secondaryWeapon(i + 1);
        ASSERT_TRUE(fragment->isActive());
        EXPECT_EQ(fragment->getDamage(), 15);
        EXPECT_TRUE(fragment->isHoming());
        EXPECT_NEAR(fragment->getX(), SHIP_X + 2.0 * std::cos(angles::toRadians(headings[i])), 1e-3);
        EXPECT_NEAR(fragment->getY(), 310.0 - 2.0 * std::sin(angles::toRadians(headings[i])), 1e-3);
    }
    EXPECT_EQ(minesInFlight(), 4);

    // Fragments never split again.
    ship.update(10.0f);
    EXPECT_EQ(minesInFlight(), 4);
    EXPECT_FALSE(ship.secondaryWeapon(5)->isActive());
}

TEST_F(SiegeTest, WithEveryMineInFlightASplitLeavesNoFragmentsAndTheMineStillGoes)
{
    ship.update(2001.0f);
    ship.fireSecondary();
    // The other nine far from the opponent.
    for (int i = 1; i < 10; ++i) {
        ship.secondaryWeapon(i)->launch(600.0f, 40.0f, 0.0f);
    }
    opponentY = 470.0f;
    ship.update(10.0f);
    EXPECT_FALSE(ship.secondaryWeapon(0)->isActive());
    EXPECT_EQ(minesInFlight(), 9);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(ship.secondaryWeapon(i)->getDamage(), 60);
    }
}

TEST_F(SiegeTest, WithoutAnOpponentAMineNeverSplits)
{
    Siege untargeted;
    ASSERT_TRUE(untargeted.load(field.getFrames(), field.getBackground(), nullptr, 1));
    untargeted.setX(SHIP_X);
    untargeted.setY(SHIP_Y);
    untargeted.update(2001.0f);
    untargeted.fireSecondary();
    untargeted.update(10.0f);
    EXPECT_EQ(activeSecondaries(untargeted), 1);
    EXPECT_EQ(untargeted.secondaryWeapon(0)->getDamage(), 60);
}

// 100 ms updates: the beam fires in the update that takes the special's timer past
// 1500 ms (the 16th), from the ship's centre; the ship is then 20 px back and the
// next update throws it backwards at its top speed, 20 px in 100 ms.
TEST_F(SiegeTest, TheAnnihilatorChargesThenFiresWithARecoil)
{
    ship.update(8001.0f);
    ship.fireSpecial();
    EXPECT_TRUE(ship.isCharging());
    EXPECT_EQ(ship.getSprite().getFirstFrame(), CHARGE_FIRST_FRAME);
    EXPECT_EQ(ship.getSprite().getFrame(), CHARGE_FIRST_FRAME);
    EXPECT_EQ(ship.getSprite().getLastFrame(), CHARGE_LAST_FRAME);

    // Thrust is refused while charging.
    ship.thrust();
    EXPECT_FALSE(ship.isThrusting());
    run(15, 100.0f);
    EXPECT_TRUE(ship.isCharging());
    EXPECT_FALSE(ship.specialWeapon(0)->isActive());
    EXPECT_EQ(ship.getDriftSpeed(), 0.0f);
    EXPECT_NEAR(ship.getY(), SHIP_Y, 1e-3);

    run(1, 100.0f);
    EXPECT_FALSE(ship.isCharging());
    const Weapon* beam = ship.specialWeapon(0);
    ASSERT_TRUE(beam->isActive());
    EXPECT_NEAR(beam->getX(), SHIP_X, 1e-3);
    EXPECT_NEAR(beam->getY(), SHIP_Y, 1e-3);
    EXPECT_EQ(beam->getAngle(), 90.0f);
    EXPECT_NEAR(ship.getX(), SHIP_X, 1e-3);
    EXPECT_NEAR(ship.getY(), SHIP_Y + 20.0f, 1e-3);

    run(1, 100.0f);
    EXPECT_NEAR(ship.getDriftAngle(), 270.0f, 1e-3);
    EXPECT_NEAR(ship.getDriftSpeed(), 200.0f, 1e-3);
    EXPECT_NEAR(ship.getY(), SHIP_Y + 40.0f, 1e-3);
    EXPECT_NEAR(ship.getX(), SHIP_X, 1e-3);
}

// 10 ms per charge frame: frame 41 comes at the 20th update of 10 ms, long before the beam.
TEST_F(SiegeTest, TheChargePoseEndsOnItsLastFrameEvenBeforeTheBeamFires)
{
    ship.update(8001.0f);
    ship.fireSpecial();
    run(19, 10.0f);
    EXPECT_EQ(ship.getSprite().getFrame(), 40);
    run(1, 10.0f);
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getFrame(), 1);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 1);
    EXPECT_EQ(ship.getPose().idle.first, 1);
    EXPECT_EQ(ship.getPose().thrust.first, 2);
    EXPECT_EQ(ship.getPose().thrust.last, 5);
    EXPECT_TRUE(ship.isCharging());

    run(131, 10.0f);
    EXPECT_TRUE(ship.specialWeapon(0)->isActive());
}

// A try every 25 ms for the whole death; only a draw of 0 in three starts a burst,
// and every try draws both offsets (draw - 35).
TEST_F(SiegeTest, DeathBurstsAreTriedEvery25MsAndOneTryInThreeGoesOff)
{
    scriptRandom({0, 35, 35, 1, 0, 0, 0, 45, 25});
    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    // Tries at updates 1, 4 and 7 of 10 ms.
    run(1, 10.0f);
    Explosion* first = ship.getExplosion(0);
    ASSERT_TRUE(first->isActive());
    EXPECT_EQ(first->getSprite().getFirstFrame(), 16);
    EXPECT_EQ(first->getSprite().getLastFrame(), 20);
    EXPECT_EQ(first->getX(), SHIP_X);
    EXPECT_EQ(first->getY(), SHIP_Y);

    run(3, 10.0f);
    EXPECT_FALSE(ship.getExplosion(1)->isActive());
    run(3, 10.0f);
    Explosion* second = ship.getExplosion(1);
    ASSERT_TRUE(second->isActive());
    EXPECT_EQ(second->getX(), SHIP_X + 10.0f);
    EXPECT_EQ(second->getY(), SHIP_Y - 10.0f);
    EXPECT_FALSE(ship.getExplosion(2)->isActive());
    // The hull stays on screen meanwhile.
    EXPECT_EQ(ship.getSprite().getFrame(), 1);
}

TEST_F(SiegeTest, AWreckStartsNoCharge)
{
    ship.takeDamage(5000);
    ship.update(8001.0f);
    ship.fireSpecial();
    EXPECT_FALSE(ship.isCharging());
    EXPECT_EQ(ship.getSprite().getFrame(), 1);
    run(20, 100.0f);
    EXPECT_FALSE(ship.specialWeapon(0)->isActive());
    EXPECT_NEAR(ship.getY(), SHIP_Y, 1e-3);
}

} // namespace
