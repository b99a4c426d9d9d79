// Tests for Torch: the flickering flame jet, the fire halo and the Screaming Phoenix leap.
#include "ships/Torch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

constexpr int FRAME_COUNT = 40;
constexpr float SHIP_X = 600.0f;
constexpr float SHIP_Y = 240.0f;
// Wide enough for a whole leap to the right.
constexpr int LEAP_FIELD_W = 1200;
constexpr int FLAME_COUNT = 40;
constexpr int PHOENIX_COUNT = 85;

class TorchTest : public ShipField<Torch> {
protected:
    // Forty identical 20 px frames are enough here, since no test depends on the art. The ship
    // starts facing 90, straight up, and a test that wants room for a leap to the right turns it
    // to 0 first.
    TorchTest()
        : ShipField(std::vector<TestFrame>(FRAME_COUNT, TestFrame{20, 20, 100}), Start{SHIP_X, SHIP_Y}, LEAP_FIELD_W,
                    FIELD_H)
    {
    }
};

TEST_F(TorchTest, CarriesFlamesARingAndEightyFivePhoenixFlames)
{
    EXPECT_EQ(ship.primaryCount(), FLAME_COUNT);
    EXPECT_EQ(ship.secondaryCount(), 1);
    EXPECT_EQ(ship.specialCount(), PHOENIX_COUNT);
    EXPECT_EQ(ship.explosionCount(), 0);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 5);
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 25);
    EXPECT_EQ(ship.specialWeapon(0)->getDamage(), 15);
    EXPECT_EQ(ship.getMaxHitPoints(), 1000);
    EXPECT_EQ(ship.getMaxSpeed(), 800.0f);
    // Defense 1: a hit of 100 costs 99.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 901);
    // 6 degrees per 20 ms.
    ship.update(20.0f);
    // The turn is scaled by the length of the last update, so the 20 ms update has to come first:
    // 90 - 6 = 84.
    ship.turnRight();
    EXPECT_NEAR(ship.getAngle(), 84.0f, 1e-4);
}

TEST_F(TorchTest, EachWeaponWaitsForItsCooldown)
{
    // Member pointers for the trigger and the pool let one loop put the three weapons through the
    // same steps.
    const PoolGate cases[] = {
        {"flame jet", &Ship::firePrimary, &Ship::primaryWeapon, FLAME_COUNT, 25.0f},
        {"fire halo", &Ship::fireSecondary, &Ship::secondaryWeapon, 1, 1000.0f},
        {"phoenix", &Ship::fireSpecial, &Ship::specialWeapon, PHOENIX_COUNT, 3000.0f},
    };
    for (const PoolGate& c : cases) {
        SCOPED_TRACE(c.name);
        Torch fresh;
        load(fresh);
        // Empties the pool so that an active entry seen afterwards can only come from the next
        // shot, not from an earlier one still burning.
        const auto clearPool = [&] {
            for (int i = 0; i < c.poolSize; ++i) {
                (fresh.*c.entry)(i)->setActive(false);
            }
        };
        fresh.update(1.0f);
        (fresh.*c.fire)();
        EXPECT_GT(activeIn(fresh, c.entry, c.poolSize), 0);

        // At exactly the cooldown the gate must still be shut, and 1 ms more opens it: the flame
        // jet refuses at 25 ms and fires at 26.
        fresh.update(c.cooldownMs);
        clearPool();
        (fresh.*c.fire)();
        EXPECT_EQ(activeIn(fresh, c.entry, c.poolSize), 0);
        fresh.update(1.0f);
        (fresh.*c.fire)();
        EXPECT_GT(activeIn(fresh, c.entry, c.poolSize), 0);
    }
}

TEST_F(TorchTest, FlamesLeaveTheCentreWithinSixDegreesOfTheFacing)
{
    // The heading is the facing - 6 + draw % 12. At facing 90 a draw of 0 gives 84, 11 gives 95,
    // and 17 wraps to 5 and gives 89, so the spread reaches 6 degrees to one side but 5 to the
    // other.
    const struct {
        int draw;
        float heading;
    } cases[] = {{0, 84.0f}, {6, 90.0f}, {11, 95.0f}, {17, 89.0f}};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        // 26 ms reopens the 25 ms gate for each shot.
        ship.update(26.0f);
        scriptRandom({c.draw});
        ship.firePrimary();
        // Earlier flames are still burning, so each shot takes the next pool entry. No update
        // follows the shot, which is why the flame is still exactly at the ship's centre.
        const Weapon* flame = ship.primaryWeapon(i++);
        ASSERT_TRUE(flame->isActive());
        EXPECT_EQ(flame->getX(), SHIP_X);
        EXPECT_EQ(flame->getY(), SHIP_Y);
        EXPECT_EQ(flame->getAngle(), c.heading);
    }
}

TEST_F(TorchTest, TheHaloBurnsAroundTheShipAndOnlyOneAtATime)
{
    ship.update(1001.0f);
    ship.fireSecondary();
    const Weapon* ring = ship.secondaryWeapon(0);
    ASSERT_TRUE(ring->isActive());
    EXPECT_EQ(ring->getX(), SHIP_X);
    EXPECT_EQ(ring->getY(), SHIP_Y);
    EXPECT_EQ(ring->getAngle(), 90.0f);
    EXPECT_EQ(ring->getSprite().getFrame(), 20);

    // Still burning a second later (no erase has finished its run): a new halo waits.
    ship.update(400.0f);
    // The ship moves so that a second halo would show up at x 700. The ring staying at 600 proves
    // the shot was refused although 400 + 601 ms is past the cooldown, and that a lit ring does
    // not follow the ship.
    ship.setX(SHIP_X + 100.0f);
    ship.update(601.0f);
    ship.fireSecondary();
    EXPECT_EQ(ring->getX(), SHIP_X);
}

struct Spot {
    float x;
    float y;
};

TEST_F(TorchTest, ThePhoenixLeaps700PxAndScattersFlamesOverThePathAndAhead)
{
    ship.setX(100.0f);
    ship.setAngle(0.0f);
    ship.update(1.0f);
    // Per flame: reach, cone, then the flame's own blast and lifetime.
    scriptRandom({924, 10, 0, 0, 225, 0, 0, 0, 525, 19, 0, 0, 926, 30, 0, 0});
    ship.fireSpecial();

    EXPECT_NEAR(ship.getX(), 800.0f, 1e-3);
    EXPECT_NEAR(ship.getY(), SHIP_Y, 1e-3);
    EXPECT_EQ(ship.getDriftAngle(), 0.0f);
    EXPECT_EQ(ship.getDriftSpeed(), 800.0f);

    // Distance back from the landing point is reach % 925 - 225, and the angle off the line is
    // cone % 20 - 10. So 924 gives 699 back, 525 gives 300 back, and 926 wraps to 1 and gives
    // -224, which is ahead. A cone of 19 gives 9 degrees: x = 800 - 300 cos 9, y = 240 + 300 sin
    // 9.
    const Spot spots[] = {
        {101.0f, 240.0f},      // 699 px back along the leap
        {800.0f, 240.0f},      // on the ship
        {503.6935f, 286.9303f}, // 300 px back, 9 degrees off the line
        {1024.0f, 240.0f},     // 224 px ahead
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Weapon* flame = ship.specialWeapon(i);
        EXPECT_NEAR(flame->getX(), spots[i].x, 1e-3);
        EXPECT_NEAR(flame->getY(), spots[i].y, 1e-3);
        // The cone shifts a flame's position but not its heading, which stays the ship's facing.
        EXPECT_EQ(flame->getAngle(), 0.0f);
    }
    EXPECT_EQ(activeIn(ship, &Ship::specialWeapon, PHOENIX_COUNT), PHOENIX_COUNT);
}

TEST_F(TorchTest, ALeapPastTheEdgeIsPulledBackWhileItsFlamesFollowTheWholeLine)
{
    // Facing up from y 240: the leap ends 460 px above the screen.
    scriptRandom({225, 10, 0, 0});
    ship.update(1.0f);
    ship.fireSpecial();
    EXPECT_NEAR(ship.getY(), SHIP_Y - 700.0f, 1e-3);
    // A reach of 225 means distance 0, so this flame marks the point the scatter is measured from:
    // the unclamped end of the leap.
    EXPECT_NEAR(ship.specialWeapon(0)->getY(), SHIP_Y - 700.0f, 1e-3);

    // The pull back to the edge happens in the next update, not in the leap itself, so the
    // off-screen position has to be checked before this call.
    ship.update(1.0f);
    EXPECT_EQ(ship.getY(), 20.0f);
    EXPECT_NEAR(ship.getX(), SHIP_X, 1e-3);
}

TEST_F(TorchTest, WithFewerIdleFlamesOnlyTheIdleOnesArePlaced)
{
    // Leaves entries 80 to 84 idle. Busy entries must use up no random draws, or the scripted 225
    // and 10 would not reach entry 80.
    for (int i = 0; i < 80; ++i) {
        ship.specialWeapon(i)->setActive(true);
    }
    ship.setAngle(0.0f);
    ship.setX(100.0f);
    ship.update(1.0f);
    scriptRandom({225, 10, 0, 0});
    ship.fireSpecial();
    EXPECT_EQ(activeIn(ship, &Ship::specialWeapon, PHOENIX_COUNT), PHOENIX_COUNT);
    EXPECT_NEAR(ship.specialWeapon(80)->getX(), 800.0f, 1e-3);
    EXPECT_NEAR(ship.specialWeapon(80)->getY(), SHIP_Y, 1e-3);
}

TEST_F(TorchTest, AWreckLeapsButLightsNoFlames)
{
    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    ship.update(3001.0f);
    const float beforeX = ship.getX();
    const float beforeY = ship.getY();
    ship.fireSpecial();
    EXPECT_GT(std::hypot(ship.getX() - beforeX, ship.getY() - beforeY), 1.0f);
    EXPECT_EQ(activeIn(ship, &Ship::specialWeapon, PHOENIX_COUNT), 0);
}

} // namespace
