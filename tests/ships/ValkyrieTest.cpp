// Tests for Valkyrie: the dual bolter, the proximity missiles, the compact mine and
// its death bursts.
#include "ships/Valkyrie.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

constexpr float SHIP_X = 320.0f;
constexpr float SHIP_Y = 240.0f;
// The idle frame, also the first death frame.
constexpr int IDLE_FRAME = 5;
constexpr int IDLE_DELAY_MS = 120;

std::vector<TestFrame>
valkyrieFrames()
{
    std::vector<TestFrame> frames(29, TestFrame{20, 20, 100});
    frames[IDLE_FRAME - 1].delayMs = IDLE_DELAY_MS;
    return frames;
}

class ValkyrieTest : public ShipField<Valkyrie> {
protected:
    ValkyrieTest()
        : ShipField(valkyrieFrames(), aimedStart(SHIP_X, SHIP_Y, SHIP_X, 40.0f))
    {
    }
};

TEST_F(ValkyrieTest, CarriesFiftyRoundsTenMissilesAndTwentyMines)
{
    EXPECT_EQ(ship.primaryCount(), 50);
    EXPECT_EQ(ship.secondaryCount(), 10);
    EXPECT_EQ(ship.specialCount(), 20);
    EXPECT_EQ(ship.explosionCount(), 20);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 4);
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 5);
    EXPECT_EQ(ship.specialWeapon(0)->getDamage(), 25);
    EXPECT_EQ(ship.getMaxHitPoints(), 1000);
    EXPECT_EQ(ship.getMaxSpeed(), 500.0f);
    // Defense 2: a hit of 100 costs 98.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 902);
    // 5 degrees per 20 ms.
    ship.update(20.0f);
    ship.turnLeft();
    EXPECT_NEAR(ship.getAngle(), 95.0f, 1e-4);
    // Idle shows frame 5, thrust 1 .. 2.
    EXPECT_EQ(ship.getSprite().getFrame(), IDLE_FRAME);
    ship.thrust();
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 2);
}

struct Launch {
    float x;
    float y;
    float heading;
};

struct GateCase {
    const char* name;
    void (Ship::*fire)();
    Weapon* (Ship::*entry)(int);
    float cooldownMs;
    float facingDeg;
    std::vector<Launch> launches;
};

TEST_F(ValkyrieTest, EachWeaponLeavesFromItsPlaceThroughItsGate)
{
    const GateCase cases[] = {
        // Facing up the ship's right is screen right; facing right it is screen down.
        {"bolter up", &Ship::firePrimary, &Ship::primaryWeapon, 50.0f, 90.0f, {{327, 240, 90}, {313, 240, 90}}},
        {"bolter right", &Ship::firePrimary, &Ship::primaryWeapon, 50.0f, 0.0f, {{320, 247, 0}, {320, 233, 0}}},
        {"missiles up", &Ship::fireSecondary, &Ship::secondaryWeapon, 500.0f, 90.0f, {{340, 240, 90}, {300, 240, 90}}},
        {"missiles right", &Ship::fireSecondary, &Ship::secondaryWeapon, 500.0f, 0.0f, {{320, 260, 0}, {320, 220, 0}}},
        // The mine drops 35 px behind and drifts away backward.
        {"mine up", &Ship::fireSpecial, &Ship::specialWeapon, 1500.0f, 90.0f, {{320, 275, 270}}},
        {"mine right", &Ship::fireSpecial, &Ship::specialWeapon, 1500.0f, 0.0f, {{285, 240, 180}}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Valkyrie fresh;
        ASSERT_TRUE(load(fresh));
        fresh.setAngle(c.facingDeg);
        fresh.update(1.0f);
        (fresh.*c.fire)();

        const int count = static_cast<int>(c.launches.size());
        for (int i = 0; i < count; ++i) {
            const Weapon* weapon = (fresh.*c.entry)(i);
            ASSERT_TRUE(weapon->isActive());
            EXPECT_NEAR(weapon->getX(), c.launches[i].x, 1e-3);
            EXPECT_NEAR(weapon->getY(), c.launches[i].y, 1e-3);
            EXPECT_NEAR(weapon->getAngle(), c.launches[i].heading, 1e-3);
            EXPECT_FALSE(weapon->isHoming());
        }
        EXPECT_FALSE((fresh.*c.entry)(count)->isActive());

        // The gate opens only once the cooldown has strictly passed.
        fresh.update(c.cooldownMs);
        (fresh.*c.fire)();
        EXPECT_FALSE((fresh.*c.entry)(count)->isActive());
        fresh.update(1.0f);
        (fresh.*c.fire)();
        EXPECT_TRUE((fresh.*c.entry)(count)->isActive());
    }
}

TEST_F(ValkyrieTest, WithOneIdleMissileLeftOnlyTheRightHandOneLeaves)
{
    for (int i = 0; i < 9; ++i) {
        ship.secondaryWeapon(i)->setActive(true);
    }
    ship.update(501.0f);
    ship.fireSecondary();
    const Weapon* last = ship.secondaryWeapon(9);
    ASSERT_TRUE(last->isActive());
    EXPECT_NEAR(last->getX(), 340.0f, 1e-3);
    EXPECT_NEAR(last->getY(), SHIP_Y, 1e-3);
}

// Bursts go off every 50 ms while the first death frame shows (120 ms here): at
// updates 1, 6 and 11 of 10 ms; frame 6 shows from update 12 on.
TEST_F(ValkyrieTest, DeathBurstsGoOffWhileTheFirstDeathFrameShows)
{
    // Per burst: the range (odd: 26 .. 29), then x and y (draw - 35).
    scriptRandom({1, 40, 10, 0, 35, 35, 1, 0, 69});
    ship.takeDamage(2000);
    ASSERT_TRUE(ship.isDying());
    for (int i = 0; i < 25; ++i) {
        ship.update(10.0f);
    }
    // Attempts at updates 16 and 21 find the death animation moved on.
    EXPECT_GT(ship.getSprite().getFrame(), IDLE_FRAME);

    struct Burst {
        int firstFrame;
        float x;
        float y;
    };
    const Burst bursts[] = {{26, 325.0f, 215.0f}, {23, 320.0f, 240.0f}, {26, 285.0f, 274.0f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Explosion* burst = ship.getExplosion(i);
        ASSERT_TRUE(burst->isActive());
        EXPECT_EQ(burst->getSprite().getFirstFrame(), bursts[i].firstFrame);
        EXPECT_EQ(burst->getX(), bursts[i].x);
        EXPECT_EQ(burst->getY(), bursts[i].y);
    }
    EXPECT_FALSE(ship.getExplosion(3)->isActive());
    // Launches are refused while dying.
    ship.firePrimary();
    EXPECT_FALSE(ship.primaryWeapon(0)->isActive());
}

} // namespace
