// Tests for what Blade and Scimitar share: the dash with its flash and trail of
// blades, the cut behind a blade that lands, and the death bursts.
#include "ships/Blade.h"
#include "ships/Scimitar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

constexpr float STEP_MS = 10.0f;
constexpr float START_X = 320.0f;
constexpr float START_Y = 300.0f;

// Each ship's own numbers, from its file and its table row.
template <typename ShipType>
struct Row;

template <>
struct Row<Blade> {
    static constexpr int DEFENSE = 1;
    static constexpr float TOP_SPEED = 500.0f;
    static constexpr int DASH_FLASH = 10;
    static constexpr int BURST_A_FIRST = 17;
    static constexpr int BURST_A_LAST = 19;
    static constexpr int BURST_B_FIRST = 20;
    static constexpr int BURST_B_LAST = 23;
    static constexpr int SECONDARY_COUNT = 15;
    static constexpr int SPECIAL_COUNT = 0;
};

template <>
struct Row<Scimitar> {
    static constexpr int DEFENSE = 3;
    static constexpr float TOP_SPEED = 400.0f;
    static constexpr int DASH_FLASH = 11;
    static constexpr int BURST_A_FIRST = 16;
    static constexpr int BURST_A_LAST = 18;
    static constexpr int BURST_B_FIRST = 19;
    static constexpr int BURST_B_LAST = 22;
    static constexpr int SECONDARY_COUNT = 15;
    static constexpr int SPECIAL_COUNT = 9;
};

// Where the blades of a dash lie from the ship's new position, in launch order:
// degrees off the facing, pixels away.
struct Place {
    float offsetDeg;
    float distancePx;
};
constexpr Place BLADE_PLACES[16] = {
    {189, 133}, {171, 133}, {187, 154}, {173, 154}, {190, 112}, {170, 112}, {186, 175}, {174, 175},
    {192, 90},  {168, 90},  {185, 196}, {175, 196}, {195, 70},  {165, 70},  {185, 217}, {175, 217},
};

// 23 frames of 20 px shown 10 ms each; the first death frame lasts 100 ms.
std::vector<TestFrame>
dashShipFrames()
{
    std::vector<TestFrame> frames(23, TestFrame{20, 20, 10});
    frames[5].delayMs = 100;
    return frames;
}

template <typename ShipType>
class DashShipTest : public ShipField<ShipType> {
protected:
    DashShipTest()
        : ShipField<ShipType>(dashShipFrames(), aimedStart(START_X, START_Y, 100.0f, 100.0f).withGatesOpen())
    {
    }

    // Blade i of the dash lies where the table puts it from (x, y) facing facingDeg.
    void expectBladeAt(const Weapon* blade, int place, float x, float y, float facingDeg)
    {
        SCOPED_TRACE(place);
        ASSERT_TRUE(blade->isActive());
        const double direction = angles::toRadians(facingDeg + BLADE_PLACES[place].offsetDeg);
        EXPECT_NEAR(blade->getX(), x + std::cos(direction) * BLADE_PLACES[place].distancePx, 1e-2);
        EXPECT_NEAR(blade->getY(), y - std::sin(direction) * BLADE_PLACES[place].distancePx, 1e-2);
        EXPECT_EQ(blade->getAngle(), facingDeg);
    }
};

using DashShips = ::testing::Types<Blade, Scimitar>;
// Each ship's tests carry its name rather than its place in the list.
struct DashShipName {
    template <typename ShipType>
    static std::string GetName(int)
    {
        return nameOf(static_cast<const ShipType*>(nullptr));
    }
    static std::string nameOf(const Blade*) { return "Blade"; }
    static std::string nameOf(const Scimitar*) { return "Scimitar"; }
};
TYPED_TEST_SUITE(DashShipTest, DashShips, DashShipName);

TYPED_TEST(DashShipTest, CarriesItsPoolsAndTwentyExplosions)
{
    using R = Row<TypeParam>;
    TypeParam& dasher = this->ship;
    EXPECT_EQ(dasher.primaryCount(), 16);
    EXPECT_EQ(dasher.secondaryCount(), R::SECONDARY_COUNT);
    EXPECT_EQ(dasher.specialCount(), R::SPECIAL_COUNT);
    EXPECT_EQ(dasher.explosionCount(), 20);
    EXPECT_EQ(dasher.getHitPoints(), 1000);
    EXPECT_EQ(dasher.getMaxSpeed(), R::TOP_SPEED);
    dasher.takeDamage(100);
    EXPECT_EQ(dasher.getHitPoints(), 900 + R::DEFENSE);
    EXPECT_EQ(dasher.primaryWeapon(0)->getDamage(), 10);
}

TYPED_TEST(DashShipTest, TheDashJumpsAlongTheFacingAndSendsTheShipOnAtFullSpeed)
{
    TypeParam& dasher = this->ship;
    dasher.setAngle(30.0f);
    dasher.firePrimary();
    EXPECT_NEAR(dasher.getX(), START_X + 192.0 * std::cos(angles::toRadians(30.0)), 1e-3);
    EXPECT_NEAR(dasher.getY(), START_Y - 192.0 * std::sin(angles::toRadians(30.0)), 1e-3);
    EXPECT_EQ(dasher.getDriftAngle(), 30.0f);
    EXPECT_EQ(dasher.getDriftSpeed(), Row<TypeParam>::TOP_SPEED);
}

TYPED_TEST(DashShipTest, TheFlashIsLeftBehindTheNewPositionTurnedWithTheShip)
{
    TypeParam& dasher = this->ship;
    dasher.setAngle(30.0f);
    dasher.firePrimary();
    const Explosion* flash = dasher.getExplosion(0);
    ASSERT_TRUE(flash->isActive());
    EXPECT_EQ(flash->getSprite().getFirstFrame(), Row<TypeParam>::DASH_FLASH);
    EXPECT_EQ(flash->getSprite().getLastFrame(), Row<TypeParam>::DASH_FLASH);
    EXPECT_NEAR(flash->getX(), dasher.getX() - 140.0 * std::cos(angles::toRadians(30.0)), 1e-3);
    EXPECT_NEAR(flash->getY(), dasher.getY() + 140.0 * std::sin(angles::toRadians(30.0)), 1e-3);
    EXPECT_EQ(flash->getAngle(), 30.0f);
    EXPECT_FALSE(dasher.getExplosion(1)->isActive());
}

TYPED_TEST(DashShipTest, SixteenBladesLieInTwoLinesOverTheStretchJustCrossed)
{
    TypeParam& dasher = this->ship;
    dasher.setAngle(30.0f);
    dasher.firePrimary();
    for (int i = 0; i < 16; ++i) {
        this->expectBladeAt(dasher.primaryWeapon(i), i, dasher.getX(), dasher.getY(), 30.0f);
    }
    // They stay where they lie, and vanish a tenth of a second later.
    const float firstX = dasher.primaryWeapon(0)->getX();
    dasher.update(90.0f);
    EXPECT_EQ(dasher.primaryWeapon(0)->getX(), firstX);
    EXPECT_EQ(activePrimaries(dasher), 16);
    dasher.update(STEP_MS);
    EXPECT_EQ(activePrimaries(dasher), 0);
}

TYPED_TEST(DashShipTest, ADashOverTheEdgeIsPulledBackInsideByTheNextUpdate)
{
    TypeParam& dasher = this->ship;
    dasher.setY(100.0f);
    dasher.firePrimary();
    EXPECT_NEAR(dasher.getY(), 100.0f - 192.0f, 1e-3);
    // The trail is laid from where the dash took the dasher.
    this->expectBladeAt(dasher.primaryWeapon(0), 0, START_X, 100.0f - 192.0f, 90.0f);
    dasher.update(STEP_MS);
    EXPECT_EQ(dasher.getY(), 20.0f);
}

TYPED_TEST(DashShipTest, ADashWithFewIdleBladesLaysTheFirstPlacesInTheFreeEntries)
{
    TypeParam& dasher = this->ship;
    // Twelve blades still in flight.
    for (int i = 0; i < 12; ++i) {
        dasher.primaryWeapon(i)->setActive(true);
    }
    dasher.firePrimary();
    for (int i = 12; i < 16; ++i) {
        this->expectBladeAt(dasher.primaryWeapon(i), i - 12, dasher.getX(), dasher.getY(), 90.0f);
    }
}

TYPED_TEST(DashShipTest, ADyingShipStillDashesAndFlashesButLaysNoBlades)
{
    TypeParam& dasher = this->ship;
    dasher.takeDamage(5000);
    ASSERT_TRUE(dasher.isDying());
    dasher.firePrimary();
    EXPECT_NEAR(dasher.getY(), START_Y - 192.0f, 1e-3);
    EXPECT_TRUE(dasher.getExplosion(0)->isActive());
    EXPECT_EQ(activePrimaries(dasher), 0);
}

TYPED_TEST(DashShipTest, ABladeThatLandsCutsOffTheBladesLaidAfterIt)
{
    TypeParam& dasher = this->ship;
    dasher.firePrimary();
    dasher.update(STEP_MS);
    dasher.primaryWeapon(3)->detonate();
    dasher.update(STEP_MS);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dasher.primaryWeapon(i)->isActive(), i <= 3) << i;
    }
}

TYPED_TEST(DashShipTest, DeathBurstsGoOffEvery50MsWhileTheFirstDeathFrameShows)
{
    using R = Row<TypeParam>;
    TypeParam& dasher = this->ship;
    // First burst: range A at the centre; second: range B, 35 px left and 34 px down.
    scriptRandom({0, 35, 35, 1, 0, 69});
    dasher.takeDamage(5000);
    for (int i = 0; i < 30; ++i) {
        dasher.update(STEP_MS);
    }
    const Explosion* first = dasher.getExplosion(0);
    const Explosion* second = dasher.getExplosion(1);
    EXPECT_EQ(first->getSprite().getFirstFrame(), R::BURST_A_FIRST);
    EXPECT_EQ(first->getSprite().getLastFrame(), R::BURST_A_LAST);
    EXPECT_EQ(first->getX(), START_X);
    EXPECT_EQ(first->getY(), START_Y);
    EXPECT_EQ(second->getSprite().getFirstFrame(), R::BURST_B_FIRST);
    EXPECT_EQ(second->getSprite().getLastFrame(), R::BURST_B_LAST);
    EXPECT_EQ(second->getX(), START_X - 35.0f);
    EXPECT_EQ(second->getY(), START_Y + 34.0f);
    // The first death frame showed for 100 ms: no third burst.
    EXPECT_FALSE(dasher.getExplosion(2)->isActive());
}

} // namespace
