// Tests for TelKek: the held pulse beam, the pulse shield and the teleporter.
#include "ships/TelKek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

constexpr float STEP_MS = 10.0f;
constexpr int BEAM_SEGMENTS = 60;
constexpr int SHIP_X = 320;
constexpr int SHIP_Y = 240;

// TelKek's 46 frames: a 20 px ship, 4 px beam segments, a 60 px shield bubble and
// teleport frames of 100 ms each.
std::vector<TestFrame>
telKekFrames()
{
    std::vector<TestFrame> frames(46, TestFrame{20, 20, 100});
    for (int frame = 10; frame <= 14; ++frame) {
        frames[frame - 1] = TestFrame{4, 4, 10};
    }
    for (int frame = 15; frame <= 22; ++frame) {
        frames[frame - 1] = TestFrame{60, 60, 50};
    }
    return frames;
}

// Where segment i of a beam from (x, y) along facingDeg lies: 20 px ahead, then every 34 px.
float
beamX(float x, float facingDeg, int i)
{
    return x + static_cast<float>(std::cos(facingDeg * M_PI / 180.0)) * (20.0f + 34.0f * static_cast<float>(i));
}

float
beamY(float y, float facingDeg, int i)
{
    return y - static_cast<float>(std::sin(facingDeg * M_PI / 180.0)) * (20.0f + 34.0f * static_cast<float>(i));
}

class TelKekTest : public ShipField<TelKek> {
protected:
    TelKekTest()
        : ShipField(telKekFrames(), aimedStart(SHIP_X, SHIP_Y, 100.0f, 100.0f).withGatesOpen())
    {
    }

    // Runs the ship for ms in 10 ms updates.
    void pass(float ms)
    {
        for (float done = 0.0f; done < ms; done += STEP_MS) {
            ship.update(STEP_MS);
        }
    }

    void expectBeamOnLine(const char* when)
    {
        SCOPED_TRACE(when);
        for (int i = 0; i < BEAM_SEGMENTS; ++i) {
            const Weapon* segment = ship.primaryWeapon(i);
            ASSERT_TRUE(segment->isActive()) << i;
            EXPECT_NEAR(segment->getX(), beamX(ship.getX(), ship.getAngle(), i), 1e-2) << i;
            EXPECT_NEAR(segment->getY(), beamY(ship.getY(), ship.getAngle(), i), 1e-2) << i;
            EXPECT_EQ(segment->getAngle(), ship.getAngle()) << i;
        }
    }
};

TEST_F(TelKekTest, CarriesSixtySegmentsOneShieldAndNoSpecialPool)
{
    EXPECT_EQ(ship.primaryCount(), 60);
    EXPECT_EQ(ship.secondaryCount(), 1);
    EXPECT_EQ(ship.specialCount(), 0);
    EXPECT_EQ(ship.explosionCount(), 0);
    EXPECT_EQ(ship.getHitPoints(), 1000);
    EXPECT_EQ(ship.getMaxSpeed(), 500.0f);
    // Defense 1: a hit of 100 costs 99.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 901);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 5);
    EXPECT_FALSE(ship.secondaryWeapon(0)->isCollidable());
}

struct GateCase {
    const char* name;
    std::function<void(TelKek&)> fire;
    float cooldownMs;
    std::function<bool(TelKek&)> fired;
};

TEST_F(TelKekTest, EachWeaponFiresOnceItsCooldownHasStrictlyPassed)
{
    const GateCase gates[] = {
        {"pulse beam", [](TelKek& s) { s.firePrimary(); }, 1000.0f,
         [](TelKek& s) { return s.primaryWeapon(0)->isActive(); }},
        {"pulse shield", [](TelKek& s) { s.fireSecondary(); }, 1500.0f,
         [](TelKek& s) { return s.secondaryWeapon(0)->isActive(); }},
        {"teleporter", [](TelKek& s) { s.fireSpecial(); }, 1500.0f,
         [](TelKek& s) { return s.getTeleportPhase() == TelKek::VANISHING; }},
    };
    for (const GateCase& gate : gates) {
        SCOPED_TRACE(gate.name);
        gate.fire(ship);
        EXPECT_TRUE(gate.fired(ship));
        // Whatever it did is over by the end of the cooldown; at exactly the cooldown
        // the gate stays shut.
        pass(gate.cooldownMs);
        EXPECT_FALSE(gate.fired(ship));
        gate.fire(ship);
        EXPECT_FALSE(gate.fired(ship));
        ship.update(1.0f);
        gate.fire(ship);
        EXPECT_TRUE(gate.fired(ship));
    }
}

TEST_F(TelKekTest, ThePulseBeamIsALineOfSixtySegmentsAlongTheNose)
{
    ship.setAngle(30.0f);
    ship.firePrimary();
    expectBeamOnLine("at launch");
    // The line runs from 20 to 2026 px ahead.
    EXPECT_NEAR(ship.primaryWeapon(59)->getX(), SHIP_X + 2026.0f * std::cos(M_PI / 6.0), 1e-2);
}

TEST_F(TelKekTest, ForAQuarterSecondTheBeamSweepsWithTheNoseAndFollowsTheShip)
{
    ship.firePrimary();
    ship.update(20.0f);
    // 6 degrees per 20 ms.
    ship.turnLeft();
    EXPECT_NEAR(ship.getAngle(), 96.0f, 1e-3);
    ship.setX(200.0f);
    ship.update(20.0f);
    expectBeamOnLine("after turning and moving");

    // A long jump (the teleporter's, say) takes the beam along too.
    ship.setY(400.0f);
    ship.update(20.0f);
    expectBeamOnLine("after a jump");
}

TEST_F(TelKekTest, ASegmentThatStruckKeepsHurtingForTheWholeQuarterSecond)
{
    ship.firePrimary();
    ship.update(STEP_MS);
    Weapon* segment = ship.primaryWeapon(3);
    segment->detonate();
    // The registry turns it into an explosion and takes it out of play.
    segment->setActive(false);
    ship.setX(300.0f);
    ship.update(STEP_MS);
    EXPECT_TRUE(segment->isActive());
    EXPECT_FALSE(segment->isDetonated());
    expectBeamOnLine("after the revival");
}

TEST_F(TelKekTest, AfterAQuarterSecondTheSegmentsEndAndNoneIsRevived)
{
    ship.firePrimary();
    pass(240.0f);
    EXPECT_EQ(activePrimaries(ship), BEAM_SEGMENTS);
    ship.primaryWeapon(3)->setActive(false);
    ship.update(STEP_MS);
    EXPECT_EQ(activePrimaries(ship), 0);
    pass(500.0f);
    EXPECT_EQ(activePrimaries(ship), 0);
}

TEST_F(TelKekTest, ASegmentStillAliveWhenTheHoldEndsIsLaidWhereTheShipIsThenLeftThere)
{
    ship.firePrimary();
    pass(240.0f);
    // A segment with time left over when the hold ends.
    Weapon* segment = ship.primaryWeapon(5);
    segment->setLifetime(100.0f);
    ship.setX(100.0f);
    ship.update(20.0f);
    ASSERT_TRUE(segment->isActive());
    EXPECT_NEAR(segment->getX(), 100.0f, 1e-3) << "drawn from where the ship was";
    EXPECT_NEAR(segment->getY(), beamY(SHIP_Y, 90.0f, 5), 1e-2);

    // From then on it is an ordinary segment: it stays where it is.
    ship.setX(500.0f);
    ship.update(STEP_MS);
    ASSERT_TRUE(segment->isActive());
    EXPECT_NEAR(segment->getX(), 100.0f, 1e-3);
}

TEST_F(TelKekTest, AShipThatHasLeftPlayNoLongerHoldsItsBeam)
{
    ship.firePrimary();
    pass(100.0f);
    Weapon* struck = ship.primaryWeapon(3);
    struck->setActive(false);
    const float segmentY = ship.primaryWeapon(10)->getY();

    // Its death has finished; the gate's timer stops with it, below the hold time.
    ship.setActive(false);
    ship.setY(100.0f);
    pass(50.0f);
    EXPECT_FALSE(struck->isActive());
    EXPECT_EQ(ship.primaryWeapon(10)->getY(), segmentY);
    // The others end with their own time, and nothing brings them back.
    pass(100.0f);
    EXPECT_EQ(activePrimaries(ship), 0);
    pass(2000.0f);
    EXPECT_EQ(activePrimaries(ship), 0);
}

TEST_F(TelKekTest, ThePulseShieldTravelsWithTheShipAndLendsItsSizeAndInvulnerability)
{
    // The ship's own box: 80% of its 20 px frame.
    Box* own = ship.collisionBox();
    EXPECT_EQ(own->getW(), 16);

    ship.fireSecondary();
    const Weapon* shield = ship.secondaryWeapon(0);
    ASSERT_TRUE(shield->isActive());
    EXPECT_TRUE(ship.isInvulnerable());
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 1000);

    ship.setX(400.0f);
    ship.update(STEP_MS);
    EXPECT_EQ(shield->getX(), 400.0f);
    EXPECT_EQ(shield->getY(), static_cast<float>(SHIP_Y));
    // 80% of the 60 px bubble, centred on the ship.
    const Box* box = ship.collisionBox();
    EXPECT_EQ(box->getX(), 400 - 24);
    EXPECT_EQ(box->getY(), SHIP_Y - 24);
    EXPECT_EQ(box->getW(), 48);
    EXPECT_EQ(box->getH(), 48);

    // An enemy shot 20 px to the side strikes the bubble's box but not the ship's.
    Object shot;
    shot.load(field.getFrames(), field.getBackground(), nullptr, 2);
    shot.getSprite().setFrame(10);
    shot.setX(420.0f);
    shot.setY(static_cast<float>(SHIP_Y));
    EXPECT_TRUE(ship.collidesWith(shot));

    pass(400.0f);
    EXPECT_FALSE(shield->isActive());
    EXPECT_FALSE(ship.isInvulnerable());
    EXPECT_FALSE(ship.collidesWith(shot));
    EXPECT_EQ(ship.collisionBox()->getW(), 16);
}

struct LandingCase {
    int drawX;
    int drawY;
    float x;
    float y;
};

TEST_F(TelKekTest, TheTeleporterFadesOutJumpsAtLeastFiftyPixelsInsideAndFadesIn)
{
    // 640 x 480: x lands at draw % 540 + 50, y at draw % 380 + 50.
    const LandingCase landings[] = {
        {0, 0, 50.0f, 50.0f},
        {539, 379, 589.0f, 429.0f},
        {1234, 4321, 204.0f, 191.0f},
        {32767, 32767, 417.0f, 137.0f},
    };
    for (const LandingCase& landing : landings) {
        SCOPED_TRACE(landing.drawX);
        pass(1500.0f);
        scriptRandom({landing.drawX, landing.drawY});
        ship.fireSpecial();
        ASSERT_EQ(ship.getTeleportPhase(), TelKek::VANISHING);
        EXPECT_EQ(ship.getSprite().getFirstFrame(), 23);
        EXPECT_EQ(ship.getSprite().getFrame(), 23);
        EXPECT_EQ(ship.getSprite().getLastFrame(), 31);
        EXPECT_TRUE(ship.isInvulnerable());

        // Thrust while vanishing keeps the vanishing frames.
        ship.thrust();
        EXPECT_EQ(ship.getSprite().getFirstFrame(), 23);

        int updates = 0;
        while (ship.getTeleportPhase() == TelKek::VANISHING && updates++ < 200) {
            ship.update(STEP_MS);
        }
        ASSERT_EQ(ship.getTeleportPhase(), TelKek::APPEARING);
        EXPECT_EQ(ship.getX(), landing.x);
        EXPECT_EQ(ship.getY(), landing.y);
        EXPECT_EQ(ship.getSprite().getFirstFrame(), 32);
        EXPECT_EQ(ship.getSprite().getLastFrame(), 40);

        while (ship.getTeleportPhase() == TelKek::APPEARING && updates++ < 400) {
            ship.update(STEP_MS);
        }
        ASSERT_EQ(ship.getTeleportPhase(), TelKek::NOT_TELEPORTING);
        EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
        EXPECT_EQ(ship.getSprite().getLastFrame(), 1);
    }
}

TEST_F(TelKekTest, TeleportingAgainWhileAppearingStartsTheVanishingOver)
{
    ship.fireSpecial();
    pass(1500.0f);
    // Nine 100 ms vanishing frames, then the appearing ones.
    ASSERT_EQ(ship.getTeleportPhase(), TelKek::APPEARING);
    ship.update(1.0f);
    ship.fireSpecial();
    EXPECT_EQ(ship.getTeleportPhase(), TelKek::VANISHING);
    EXPECT_EQ(ship.getSprite().getFrame(), 23);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 31);
}

TEST_F(TelKekTest, AWreckDoesNotTeleportAndItsDeathPlaysOn)
{
    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    ship.fireSpecial();
    EXPECT_EQ(ship.getTeleportPhase(), TelKek::NOT_TELEPORTING);
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 41);
    EXPECT_EQ(ship.getSprite().getFrame(), 41);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 46);
}

struct SmallAreaCase {
    int width;
    int height;
    int drawY;
    float x;
    float y;
};

TEST(TelKekSmallArea, AnAreaTooSmallForTheEdgeGapLandsTheTeleportInTheMiddle)
{
    const SmallAreaCase cases[] = {
        {100, 100, 0, 50.0f, 50.0f},
        {80, 300, 7, 40.0f, 57.0f},
    };
    for (const SmallAreaCase& c : cases) {
        SCOPED_TRACE(c.width);
        PlayField field(c.width, c.height);
        field.loadFrames(telKekFrames());
        TelKek ship;
        ship.load(field.getFrames(), field.getBackground(), nullptr, 1);
        ship.setX(30.0f);
        ship.setY(30.0f);
        ship.update(1.0f);
        scriptRandom({c.drawY});
        ship.fireSpecial();
        for (int i = 0; i < 200 && ship.getTeleportPhase() == TelKek::VANISHING; ++i) {
            ship.update(STEP_MS);
        }
        EXPECT_EQ(ship.getX(), c.x);
        EXPECT_EQ(ship.getY(), c.y);
        scriptRandom({});
    }
}

TEST(TelKekUnloaded, AShipNotYetLoadedCanBeAskedForItsBoxAndUpdated)
{
    TelKek ship;
    const Box* box = ship.collisionBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getW(), 0);
    ship.update(10.0f);
    EXPECT_EQ(ship.getTeleportPhase(), TelKek::NOT_TELEPORTING);
}

} // namespace
