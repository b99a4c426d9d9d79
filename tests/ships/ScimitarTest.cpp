// Tests for Scimitar's own weapons: the slug shotgun and the thruster overthrow. The
// dash it shares with Blade is tested in DashShipTest.
#include "ships/Scimitar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "ships/ShipField.h"

using namespace shiptest;

namespace {

// Drives one Scimitar by hand: pull a trigger, advance the clock with update, then read the angle,
// position, weapons and explosions that result. The fixture has already loaded the ship at the
// start point, facing up at 90 degrees, and run 1 ms, so a test can fire at once. The overthrow
// takes 180 degrees off the facing without wrapping it, which is why raw values such as -90 and
// -270 are expected. Screen y grows downward, so up means a smaller y.
constexpr float STEP_MS = 10.0f;
constexpr float START_X = 320.0f;
constexpr float START_Y = 240.0f;
constexpr int OVERTHROW_BLADES = 9;

class ScimitarTest : public ShipField<Scimitar> {
protected:
    ScimitarTest()
        : ShipField(std::vector<TestFrame>(22, TestFrame{20, 20, 10}),
                    aimedStart(START_X, START_Y, 100.0f, 100.0f).withGatesOpen())
    {
    }
};

TEST_F(ScimitarTest, TheSlugShotgunFansFifteenSlugsFromTheCentreEveryHalfSecond)
{
    ship.fireSecondary();
    for (int i = 0; i < 15; ++i) {
        const Weapon* slug = ship.secondaryWeapon(i);
        ASSERT_TRUE(slug->isActive()) << i;
        EXPECT_EQ(slug->getX(), START_X) << i;
        // The angles are absolute: slug 0 leaves at 48, slug 7 at 90 along the facing, slug 14 at
        // 132.
        EXPECT_EQ(slug->getY(), START_Y) << i;
        // From 42 degrees right of the facing to 42 left, 6 degrees apart.
        EXPECT_NEAR(slug->getAngle(), 48.0f + 6.0f * static_cast<float>(i), 1e-4) << i;
    }
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 5);

    // Exactly 500 ms have now passed since the shot, and the gate needs strictly more, so the next
    // pull is refused.
    ship.update(100.0f);
    ship.update(400.0f);
    ship.fireSecondary();
    // The slugs of the first shot have flown their range; none was fired again.
    EXPECT_FALSE(ship.secondaryWeapon(0)->isActive());
    ship.update(1.0f);
    ship.fireSecondary();
    EXPECT_TRUE(ship.secondaryWeapon(0)->isActive());
}

TEST_F(ScimitarTest, TheOverthrowTurnsTheShipAboutAndFansBladesOnItsOldSide)
{
    // Under way upward.
    ship.thrust();
    ship.update(20.0f);
    const float driftAngle = ship.getDriftAngle();
    const float driftSpeed = ship.getDriftSpeed();
    ASSERT_GT(driftSpeed, 0.0f);
    // Taken after the thrust frame has moved the ship, because the flash and the blades are placed
    // around where it is when the special fires.
    const float x = ship.getX();
    const float y = ship.getY();

    ship.fireSpecial();
    // 90 - 180 = -90, kept as it is and not wrapped to 270. Only the facing turns; the drift below
    // must come through unchanged, so the ship flies on backwards.
    EXPECT_EQ(ship.getAngle(), -90.0f);
    EXPECT_EQ(ship.getDriftAngle(), driftAngle);
    EXPECT_EQ(ship.getDriftSpeed(), driftSpeed);

    const Explosion* flash = ship.getExplosion(0);
    ASSERT_TRUE(flash->isActive());
    EXPECT_EQ(flash->getSprite().getFirstFrame(), 13);
    EXPECT_EQ(flash->getSprite().getLastFrame(), 13);
    EXPECT_EQ(flash->getX(), x);
    EXPECT_EQ(flash->getY(), y);
    EXPECT_EQ(flash->getAngle(), -90.0f);

    // Pool order alternates sides outward from the middle in steps of 32 degrees, so a blade's
    // index gives its place in the fan.
    const float offsets[OVERTHROW_BLADES] = {0, 32, -32, 64, -64, 96, -96, 128, -128};
    for (int i = 0; i < OVERTHROW_BLADES; ++i) {
        const Weapon* blade = ship.specialWeapon(i);
        ASSERT_TRUE(blade->isActive()) << i;
        // The signs below are those of a point behind the new facing. Blade 1: -90 + 32 = -58
        // degrees, so it lies about 20 px left of the ship and 32 px above it.
        const double direction = angles::toRadians(-90.0 + offsets[i]);
        EXPECT_NEAR(blade->getX(), x - std::cos(direction) * 38.0, 1e-3) << i;
        EXPECT_NEAR(blade->getY(), y + std::sin(direction) * 38.0, 1e-3) << i;
        // The fan spreads the positions, not the headings: each blade points along the ship's new
        // facing.
        EXPECT_EQ(blade->getAngle(), -90.0f) << i;
    }
    // The middle blade lies 38 px straight up, where the ship pointed before.
    EXPECT_NEAR(ship.specialWeapon(0)->getY(), y - 38.0f, 1e-3);
}

TEST_F(ScimitarTest, TwoOverthrowsGiveBackTheFirstDirectionAFullTurnLower)
{
    ship.fireSpecial();
    ship.update(1000.0f);
    ship.update(1.0f);
    ship.fireSpecial();
    // 90 - 180 - 180 = -270, the same direction as 90.
    EXPECT_EQ(ship.getAngle(), -270.0f);

    // Everything reads it as straight up: the dash, the shotgun's middle slug.
    const float y = ship.getY();
    ship.firePrimary();
    ship.fireSecondary();
    EXPECT_NEAR(ship.getX(), START_X, 1e-3);
    EXPECT_NEAR(ship.getY(), y - 192.0f, 1e-3);
    // Slug 7 is the middle one of fifteen, fired straight along the facing.
    const Weapon* middle = ship.secondaryWeapon(7);
    const float slugY = middle->getY();
    ship.update(STEP_MS);
    EXPECT_NEAR(middle->getX(), ship.secondaryWeapon(7)->getX(), 1e-3);
    EXPECT_LT(middle->getY(), slugY - 15.0f);

    // Turning from there wraps into the usual range.
    ship.turnRight();
    // -270 - 2.5 = -272.5, which becomes 87.5 once a full turn is added.
    EXPECT_GE(ship.getAngle(), 0.0f);
    EXPECT_NEAR(ship.getAngle(), 90.0f - 2.5f, 1e-3);
}

TEST_F(ScimitarTest, TheOverthrowIsReadyAgainAfterASecond)
{
    ship.fireSpecial();
    ship.update(1000.0f);
    ship.fireSpecial();
    // The second pull came at exactly 1000 ms and was refused; had it fired, the angle would read
    // -270.
    EXPECT_EQ(ship.getAngle(), -90.0f);
    ship.update(1.0f);
    ship.fireSpecial();
    EXPECT_EQ(ship.getAngle(), -270.0f);
}

TEST_F(ScimitarTest, AnOverthrowBladeThatLandsCutsOnlyTheOverthrowBladesAfterIt)
{
    // The dash puts primary blades in play too, to show that the cut stays within the special
    // pool.
    ship.firePrimary();
    ship.fireSpecial();
    ship.update(STEP_MS);
    // Detonated between two updates, so that the second one does the cutting. Blade 2 itself still
    // counts as active afterwards, hence i <= 2 below.
    ship.specialWeapon(2)->detonate();
    ship.update(STEP_MS);
    for (int i = 0; i < OVERTHROW_BLADES; ++i) {
        EXPECT_EQ(ship.specialWeapon(i)->isActive(), i <= 2) << i;
    }
    for (int i = 0; i < ship.primaryCount(); ++i) {
        EXPECT_TRUE(ship.primaryWeapon(i)->isActive()) << i;
    }
}

TEST_F(ScimitarTest, ADyingShipStillTurnsAboutButThrowsNoBlades)
{
    // Far more than the ship's hit points even after defense, so it is dying before the special
    // fires. The gate still opens and the turn and flash happen, but the pool launches nothing.
    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    ship.fireSpecial();
    EXPECT_EQ(ship.getAngle(), -90.0f);
    EXPECT_TRUE(ship.getExplosion(0)->isActive());
    EXPECT_EQ(activeSpecials(ship), 0);
}

} // namespace
