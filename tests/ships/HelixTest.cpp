// Tests for Helix: twin bolts, the glacial blast and Thermal Tracing.
#include "ships/Helix.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/PlayField.h"

using testsupport::FIELD_BACKGROUND;
using testsupport::TestFrame;
using testsupport::isNear;
using testsupport::PlayField;
using testsupport::Rgb;

namespace {

// Drives a Helix by hand through load, update, fire and draw, and checks what comes out: weapon
// positions, angles, hit points and pixels. Time passes through update(ms), so a test first steps
// past a cooldown, then fires, then reads the pooled weapons by index. The opponent is just the
// two floats opponentX and opponentY, whose addresses the ship holds, so assigning to them moves
// it. The tracing tests compare two angles that start out equal at 90: the nose, which follows the
// opponent, and the steering, which follows the player's turns.
constexpr Rgb GREY{150, 150, 150};
constexpr Rgb MARKER{230, 0, 230};

class HelixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 24 frames; frame 24, the steering marker, stands out.
        std::vector<TestFrame> frames(24, TestFrame{20, 20, 100, GREY});
        // Frame numbers count from 1, so index 23 is frame 24. Its own colour lets a pixel check
        // tell the marker from the grey hull.
        frames[23] = TestFrame{6, 6, 100, MARKER};
        field.loadFrames(frames);
        ASSERT_TRUE(helix.load(field.getFrames(), field.getBackground(), nullptr, 1));
        helix.setX(320.0f);
        helix.setY(240.0f);
        helix.setTarget(&opponentX, &opponentY);
    }

    void startTracing()
    {
        // The step is long enough for the special to be ready at once. The trace then lasts four
        // seconds, so callers that need it on must keep their later updates below 4000 ms in
        // total.
        helix.update(10001.0f);
        helix.fireSpecial();
    }

    PlayField field;
    Helix helix;
    float opponentX = 320.0f;
    float opponentY = 40.0f;
};

TEST_F(HelixTest, CarriesFiftyBoltsTenIceShotsAndNoSpecialPool)
{
    EXPECT_EQ(helix.primaryCount(), 50);
    EXPECT_EQ(helix.secondaryCount(), 10);
    EXPECT_EQ(helix.specialCount(), 0);
    EXPECT_EQ(helix.getHitPoints(), 1000);
    EXPECT_EQ(helix.getMaxHitPoints(), 1000);
    EXPECT_EQ(helix.getMaxSpeed(), 500.0f);
    // Defense 2: a hit of 100 costs 98.
    helix.takeDamage(100);
    EXPECT_EQ(helix.getHitPoints(), 902);
    EXPECT_EQ(helix.primaryWeapon(0)->getDamage(), 1);
    EXPECT_EQ(helix.secondaryWeapon(0)->getDamage(), 10);
}

TEST_F(HelixTest, TheBolterFiresTwinBoltsTenPixelsEitherSideEvery50Ms)
{
    helix.update(51.0f);
    helix.firePrimary();

    // Facing up, the ship's right is screen right.
    const Weapon* first = helix.primaryWeapon(0);
    const Weapon* second = helix.primaryWeapon(1);
    ASSERT_TRUE(first->isActive());
    ASSERT_TRUE(second->isActive());
    EXPECT_NEAR(first->getX(), 330.0f, 1e-3);
    EXPECT_NEAR(first->getY(), 240.0f, 1e-3);
    EXPECT_NEAR(second->getX(), 310.0f, 1e-3);
    EXPECT_NEAR(second->getY(), 240.0f, 1e-3);
    EXPECT_EQ(first->getAngle(), 90.0f);
    EXPECT_EQ(second->getAngle(), 90.0f);

    // Exactly 50 ms is refused and 51 accepted, so the cooldown must be exceeded. The refused
    // press does not restart the wait: 50 + 1 ms is enough for the second pair, at indices 2 and
    // 3.
    helix.update(50.0f);
    helix.firePrimary();
    EXPECT_FALSE(helix.primaryWeapon(2)->isActive());
    helix.update(1.0f);
    helix.firePrimary();
    EXPECT_TRUE(helix.primaryWeapon(3)->isActive());
}

TEST_F(HelixTest, TheGlacialBlastLeavesFromTheCentreAndSlows)
{
    helix.update(801.0f);
    helix.fireSecondary();

    const Weapon* ice = helix.secondaryWeapon(0);
    ASSERT_TRUE(ice->isActive());
    EXPECT_EQ(ice->getX(), 320.0f);
    EXPECT_EQ(ice->getY(), 240.0f);
    EXPECT_EQ(ice->getAngle(), 90.0f);
    EXPECT_EQ(ice->getSlowTime(), 2000.0f);
}

struct TraceCase {
    const char* where;
    float opponentX;
    float opponentY;
    // Degrees counterclockwise from screen right. Straight right is expected as 360, not 0.
    float traced;
};

TEST_F(HelixTest, TracingPointsTheNoseAtTheOpponent)
{
    // Screen y grows downward. For "up and right" the opponent is at dx = 100, dy = -100 from the
    // ship at (320, 240), which gives 45; "down and left" is dx = -100, dy = 100, which gives 225.
    const TraceCase cases[] = {
        {"right", 500.0f, 240.0f, 360.0f},     {"above", 320.0f, 40.0f, 90.0f},
        {"below", 320.0f, 440.0f, 270.0f},     {"left", 100.0f, 240.0f, 180.0f},
        {"up and right", 420.0f, 140.0f, 45.0f}, {"down and left", 220.0f, 340.0f, 225.0f},
    };
    startTracing();
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.where);
        opponentX = c.opponentX;
        opponentY = c.opponentY;
        helix.update(10.0f);
        EXPECT_NEAR(helix.getTraceAngle(), c.traced, 1e-3);
        helix.reveal();
        helix.draw();
        EXPECT_NEAR(helix.getAngle(), c.traced, 1e-3);
        // The steering must stay at 90 however far the nose swings.
        EXPECT_NEAR(helix.getSteerAngle(), 90.0f, 1e-3);
    }
}

TEST_F(HelixTest, TracingKeepsItsDirectionWhenBothCentresCoincide)
{
    opponentX = 500.0f;
    opponentY = 240.0f;
    startTracing();
    helix.update(10.0f);
    // The opponent now sits on the ship's centre, so both differences are zero and give no
    // direction. The earlier 360 has to survive.
    opponentX = 320.0f;
    helix.update(10.0f);
    EXPECT_NEAR(helix.getTraceAngle(), 360.0f, 1e-3);
}

TEST_F(HelixTest, WhileTracingTurningSteersOnlyTheFlight)
{
    opponentX = 500.0f;
    opponentY = 240.0f;
    startTracing();
    // Turning scales with the time of the latest update, so a 20 ms step makes the next turn
    // exactly 7 degrees: 90 + 7 = 97.
    helix.update(20.0f);

    // 7 degrees per 20 ms.
    helix.turnLeft();
    EXPECT_NEAR(helix.getSteerAngle(), 97.0f, 1e-3);
    EXPECT_NEAR(helix.getAngle(), 360.0f, 1e-3);

    // Thrust pushes along the steering, not along the nose.
    helix.thrust();
    helix.update(20.0f);
    EXPECT_NEAR(helix.getDriftAngle(), 97.0f, 1e-3);
    EXPECT_NEAR(helix.getAngle(), 360.0f, 1e-3);
}

TEST_F(HelixTest, BoltsFiredWhileTracingHeadForTheOpponent)
{
    opponentX = 500.0f;
    opponentY = 240.0f;
    startTracing();
    helix.update(51.0f);
    helix.reveal();
    helix.draw();
    helix.firePrimary();

    // Facing right, the ship's right is screen down.
    const Weapon* first = helix.primaryWeapon(0);
    const Weapon* second = helix.primaryWeapon(1);
    EXPECT_NEAR(first->getAngle(), 360.0f, 1e-3);
    EXPECT_NEAR(second->getAngle(), 360.0f, 1e-3);
    EXPECT_NEAR(first->getX(), 320.0f, 1e-3);
    EXPECT_NEAR(first->getY(), 250.0f, 1e-3);
    EXPECT_NEAR(second->getX(), 320.0f, 1e-3);
    EXPECT_NEAR(second->getY(), 230.0f, 1e-3);
}

TEST_F(HelixTest, TheMarkerShowsTheSteeringFiftyPixelsAheadOnlyWhileTracing)
{
    helix.reveal();
    helix.draw();
    // Nothing has touched this spot yet, so it holds the default colour. Once the marker has been
    // erased from it, the last check expects the background colour instead.
    EXPECT_EQ(field.pixel(320, 190), Rgb{});

    startTracing();
    helix.update(10.0f);
    helix.conceal();
    helix.erase();
    helix.reveal();
    helix.draw();
    // Rotation smooths the colour by a shade.
    EXPECT_TRUE(isNear(field.pixel(320, 190), MARKER, 3)) << field.pixel(320, 190);

    helix.conceal();
    helix.erase();
    EXPECT_EQ(field.pixel(320, 190), FIELD_BACKGROUND);
}

TEST_F(HelixTest, AfterFourSecondsTheNoseJumpsBackToTheSteering)
{
    opponentX = 500.0f;
    opponentY = 240.0f;
    startTracing();
    helix.update(2000.0f);
    helix.reveal();
    helix.draw();
    EXPECT_TRUE(helix.isTracing());
    EXPECT_NEAR(helix.getAngle(), 360.0f, 1e-3);

    // The two steps add up to exactly 4000 ms, and at that moment the trace is already over.
    helix.update(2000.0f);
    EXPECT_FALSE(helix.isTracing());
    helix.reveal();
    helix.draw();
    EXPECT_EQ(helix.getAngle(), 90.0f);
}

TEST_F(HelixTest, TracingFreezesWhenTheShipLeavesPlay)
{
    opponentX = 500.0f;
    opponentY = 240.0f;
    startTracing();
    helix.setActive(false);
    // 5000 ms would outlast the four-second trace if its clock still ran.
    helix.update(5000.0f);
    EXPECT_TRUE(helix.isTracing());
}

} // namespace
