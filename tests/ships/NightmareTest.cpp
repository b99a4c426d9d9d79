// Tests for Nightmare: phantom shots, the chaos-missile spread and the Phase Shield.
#include "ships/Nightmare.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/Random.h"
#include "match/ObjectManager.h"
#include "ships/Helix.h"
#include "ships/ShipField.h"

using namespace shiptest;

namespace {

// Checks a Nightmare in two settings. NightmareTest steps the ship alone and reads its weapons,
// alpha and shield state straight after each call. PhaseShieldHitTest hands it and a Helix to an
// ObjectManager and runs whole match frames, so that damage and slowing come from real collisions.
// The Phase Shield links the two: the first fixture pins down its timing, and the second shows
// what that timing means for shots in flight.
constexpr int SET_FRAMES = 24;
constexpr float CENTRE_X = 320.0f;
constexpr float CENTRE_Y = 240.0f;

class NightmareTest : public ShipField<Nightmare> {
protected:
    NightmareTest()
        : ShipField(std::vector<TestFrame>(SET_FRAMES, TestFrame{20, 20, 100}),
                    aimedStart(CENTRE_X, CENTRE_Y, 320.0f, 40.0f))
    {
    }

    // Raises the Phase Shield as soon as the special is ready.
    void raiseShield()
    {
        // The special is ready from the start, so one short frame is enough. A failed assertion
        // here returns from this helper but does not by itself stop the calling test.
        ship.update(1.0f);
        ship.fireSpecial();
        ASSERT_TRUE(ship.isInvulnerable());
    }
};

TEST_F(NightmareTest, CarriesFivePhantomsAHundredChaosMissilesAndNoSpecialPool)
{
    EXPECT_EQ(ship.primaryCount(), 5);
    EXPECT_EQ(ship.secondaryCount(), 100);
    EXPECT_EQ(ship.specialCount(), 0);
    EXPECT_EQ(ship.getHitPoints(), 1000);
    EXPECT_EQ(ship.getMaxSpeed(), 500.0f);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 17);
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 2);
    // Defense 15: a hit of 100 costs 85.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 915);
    // 5 degrees per 20 ms.
    ship.update(20.0f);
    ship.turnLeft();
    EXPECT_NEAR(ship.getAngle(), 95.0f, 1e-4);
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 1);
    ship.thrust();
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 2);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 3);
}

TEST_F(NightmareTest, EachWeaponOpensOnlyOnceItsCooldownHasStrictlyPassed)
{
    int phantomsSeen = 0;
    int missilesSeen = 0;
    const Gate<Nightmare> gates[] = {
        {"phantom", 250.0f, [](Nightmare& gated) { gated.firePrimary(); },
         [&](Nightmare& gated) {
             const int now = activeIn(gated, &Ship::primaryWeapon, 5);
             // Earlier phantoms may still be flying, so a launch shows as a rise in the count, not
             // as a count above zero. The stored count has to follow each probe.
             const bool more = now > phantomsSeen;
             phantomsSeen = now;
             return more;
         }},
        {"chaos missiles", 125.0f, [](Nightmare& gated) { gated.fireSecondary(); },
         [&](Nightmare& gated) {
             const int now = activeIn(gated, &Ship::secondaryWeapon, 100);
             const bool more = now > missilesSeen;
             missilesSeen = now;
             return more;
         }},
        {"phase shield", 10000.0f, [](Nightmare& gated) { gated.fireSpecial(); },
         [](Nightmare& gated) {
             const bool on = gated.isInvulnerable();
             // Ends the shield just seen, so the next probe cannot mistake it for a new one. The
             // zero-length update applies this without using up any cooldown.
             gated.makeInvulnerable(0.0f);
             gated.update(0.0f);
             return on;
         }},
    };
    for (const Gate<Nightmare>& gate : gates) {
        expectGateWaitsForItsCooldown(ship, gate);
    }
}

TEST_F(NightmareTest, APhantomLeavesFromTheCentreAlongTheFacing)
{
    ship.setAngle(30.0f);
    ship.update(1.0f);
    ship.firePrimary();
    const Weapon* phantom = ship.primaryWeapon(0);
    ASSERT_TRUE(phantom->isActive());
    EXPECT_EQ(phantom->getX(), CENTRE_X);
    EXPECT_EQ(phantom->getY(), CENTRE_Y);
    EXPECT_EQ(phantom->getAngle(), 30.0f);
    EXPECT_FALSE(phantom->isHoming());
}

struct SpreadCase {
    const char* name;
    float facingDeg;
    // Positions of the six missiles in launch order.
    float x[6];
    float y[6];
};

TEST_F(NightmareTest, TheChaosSpreadLeavesThreeEachSideSevenPixelsApartRightSideFirst)
{
    const SpreadCase cases[] = {
        // Facing up, the ship's right is screen right.
        {"up", 90.0f, {327, 334, 341, 313, 306, 299}, {240, 240, 240, 240, 240, 240}},
        // Facing right, the ship's right is screen down.
        {"right", 0.0f, {320, 320, 320, 320, 320, 320}, {247, 254, 261, 233, 226, 219}},
        // Facing left, the ship's right is screen up.
        {"left", 180.0f, {320, 320, 320, 320, 320, 320}, {233, 226, 219, 247, 254, 261}},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pool so that the next spread takes indices 0 to 5 again; otherwise the later
        // cases would read missiles from the first one.
        for (int i = 0; i < 100; ++i) {
            ship.secondaryWeapon(i)->setActive(false);
        }
        ship.setAngle(c.facingDeg);
        ship.update(126.0f);
        ship.fireSecondary();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const Weapon* missile = ship.secondaryWeapon(i);
            ASSERT_TRUE(missile->isActive());
            EXPECT_NEAR(missile->getX(), c.x[i], 1e-3);
            EXPECT_NEAR(missile->getY(), c.y[i], 1e-3);
            EXPECT_EQ(missile->getAngle(), c.facingDeg);
        }
        EXPECT_FALSE(ship.secondaryWeapon(6)->isActive());
    }
}

TEST_F(NightmareTest, WithFewerThanSixIdleMissilesTheFirstPositionsAreServed)
{
    // Sixteen spreads use 96 of the 100 missiles; they fly on without leaving.
    for (int volley = 0; volley < 16; ++volley) {
        ship.update(126.0f);
        ship.fireSecondary();
    }
    ASSERT_EQ(activeIn(ship, &Ship::secondaryWeapon, 100), 96);

    ship.update(126.0f);
    ship.fireSecondary();
    // 100 - 96 leaves four missiles for six positions. They fill the three on the right and the
    // nearest on the left; 306 and 299 go unserved.
    const float expectedX[] = {327, 334, 341, 313};
    for (int i = 0; i < 4; ++i) {
        const Weapon* missile = ship.secondaryWeapon(96 + i);
        ASSERT_TRUE(missile->isActive()) << i;
        EXPECT_NEAR(missile->getX(), expectedX[i], 1e-3) << i;
        EXPECT_NEAR(missile->getY(), CENTRE_Y, 1e-3) << i;
    }
}

TEST_F(NightmareTest, TheShipShowsItsOwnAlphaUntilThePhaseShieldIsFirstRaised)
{
    // Longer than a whole shield cycle, so time passing without a launch must not look like a
    // fade. An alpha of -1 means none is imposed on the ship.
    ship.update(5000.0f);
    EXPECT_EQ(ship.getSprite().getAlpha(), -1);
    EXPECT_TRUE(ship.isCollidable());
}

struct PhaseCase {
    float sinceShieldMs;
    int alpha;
    bool shielded;
};

TEST_F(NightmareTest, ThePhaseShieldFadesTheShipOutHoldsAndBringsItBack)
{
    // The alpha moves by 0.19 per ms with fractions dropped. At 500 ms it is 255 - 95 = 160; from
    // 3000 ms it climbs from 64, so 3500 gives 64 + 95 = 159 and 3999 gives 253.81, shown as 253.
    // At 4000 ms the shield and the imposed alpha both end.
    const PhaseCase cases[] = {
        {0.0f, 255, true},    {500.0f, 160, true},   {999.0f, 65, true},    {1000.0f, 65, true},
        {1001.0f, 64, true},  {2000.0f, 64, true},   {3000.0f, 64, true},   {3500.0f, 159, true},
        {3990.0f, 252, true}, {3999.0f, 253, true},  {4000.0f, -1, false},  {6000.0f, -1, false},
    };
    raiseShield();
    float since = 0.0f;
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.sinceShieldMs);
        // The table holds times since the shield went up, so the step is the difference from the
        // previous row.
        ship.update(c.sinceShieldMs - since);
        since = c.sinceShieldMs;
        // A frame of no time shows the look for exactly this long after the shield.
        ship.update(0.0f);
        EXPECT_EQ(ship.getSprite().getAlpha(), c.alpha);
        EXPECT_EQ(ship.isInvulnerable(), c.shielded);
        EXPECT_EQ(ship.isCollidable(), !c.shielded);
    }
}

TEST_F(NightmareTest, TheShieldIsRaisedAgainAfterItsCooldown)
{
    raiseShield();
    ship.update(10001.0f);
    EXPECT_TRUE(ship.isCollidable());
    ship.fireSpecial();
    // The shield works from the moment of the call, while the alpha is read after an update has
    // refreshed it.
    EXPECT_FALSE(ship.isCollidable());
    ship.update(0.0f);
    EXPECT_EQ(ship.getSprite().getAlpha(), 255);
}

// The Nightmare in front of a Helix that fires its bolts straight at it.
class PhaseShieldHitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.loadFrames(SET_FRAMES, TestFrame{20, 20, 100});
        auto ownedNightmare = std::make_unique<Nightmare>();
        auto ownedHelix = std::make_unique<Helix>();
        // The plain pointers are taken before the moves below, which leave the owning pointers
        // empty. They stay usable while the registry keeps the ships.
        nightmare = ownedNightmare.get();
        helix = ownedHelix.get();
        nightmare->load(field.getFrames(), field.getBackground(), nullptr, 1);
        helix->load(field.getFrames(), field.getBackground(), nullptr, 2);
        nightmare->setX(320.0f);
        nightmare->setY(100.0f);
        helix->setX(320.0f);
        helix->setY(400.0f);
        nightmare->setTarget(helix->xRef(), helix->yRef());
        helix->setTarget(nightmare->xRef(), nightmare->yRef());
        registry.addShip(std::move(ownedNightmare));
        registry.addShip(std::move(ownedHelix));
        registry.settle();
        registry.drawAll();
    }

    // Frames of play with the Helix firing its ice blast (10 points) whenever ready.
    void play(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Pressed in each frame; presses during the cooldown launch nothing. Movement comes
            // before collide(), so hits are judged on the new positions.
            helix->fireSecondary();
            registry.update(10.0f);
            registry.collide();
            registry.settle();
            registry.drawAll();
        }
    }

    // Declared before the registry and so destroyed after it: the ships go first, while the frames
    // they were loaded from still exist.
    PlayField field;
    ObjectManager registry;
    Nightmare* nightmare = nullptr;
    Helix* helix = nullptr;
};

TEST_F(PhaseShieldHitTest, ShotsPassThroughThePhasedShipAndHitItOnceTheShieldIsDown)
{
    nightmare->update(1.0f);
    nightmare->fireSpecial();
    // Four seconds of shots at 600 px/s, each crossing the ship well within the time.
    play(399);
    EXPECT_EQ(nightmare->getHitPoints(), 1000);
    EXPECT_FALSE(nightmare->isCollidable());
    EXPECT_FALSE(nightmare->isSlowed());

    // Another second takes the clock to 4990 ms, leaving almost a full second without the shield
    // for a shot to land.
    play(100);
    EXPECT_TRUE(nightmare->isCollidable());
    // Ice blast of 10 against defense 15: 8 points per hit.
    EXPECT_LT(nightmare->getHitPoints(), 1000);
    // The number of hits is left open; the loss just has to be a whole number of 8-point hits.
    EXPECT_EQ((1000 - nightmare->getHitPoints()) % 8, 0);
    EXPECT_TRUE(nightmare->isSlowed());
}

} // namespace
