// Tests for the comets: fast crossings drawn along the path, and their strikes.
#include "obstacles/Comet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "base/Random.h"
#include "obstacles/HazardField.h"
#include "support/ScriptedRandom.h"

using hazardtest::HazardField;
using testsupport::Rgb;
using testsupport::TestFrame;

namespace {

// Checks crossings whose picture points along the path, unlike a spinning rock, and the strike
// that ends one. Each crossing takes three draws, for heading, edge point and speed, and they must
// be scripted before the comet is loaded. Frames 1 and 2 are the flight loop and 3 to 6 the blast.
// Strike tests move the comet onto a ship and run the registry's passes by hand.
constexpr Rgb COMET{220, 220, 255};
constexpr Rgb BLAST{250, 200, 40};

std::vector<TestFrame>
cometFrames()
{
    std::vector<TestFrame> frames(6, TestFrame{6, 6, 100, BLAST});
    frames[0] = TestFrame{30, 10, 100, COMET};
    frames[1] = TestFrame{30, 10, 100, COMET};
    return frames;
}

class CometTest : public ::testing::Test {
protected:
    void TearDown() override { scriptRandom({}); }

    Comet& addComet(int heading, int edgeDraw, int speedDraw = 0)
    {
        scriptRandom({heading, edgeDraw, speedDraw});
        return field.add(std::make_unique<Comet>());
    }

    HazardField field{cometFrames()};
};

TEST_F(CometTest, FacesAlongItsPathAndPlaysItsFrames)
{
    Comet& comet = addComet(200, 100, 0);
    // Right edge: half its 30-px width plus 20 px beyond.
    EXPECT_EQ(comet.getX(), 675.0f);
    EXPECT_EQ(comet.getY(), 100.0f);
    EXPECT_EQ(comet.getAngle(), 200.0f);
    EXPECT_EQ(comet.getTravelAngle(), 200.0f);
    EXPECT_EQ(comet.getSpeed(), 200.0f);

    // 100 ms at 200 px/s is 20 px along the heading; the sine is subtracted because screen y grows
    // downward.
    comet.update(100.0f);
    const double radians = angles::toRadians(200.0);
    EXPECT_NEAR(comet.getX(), 675.0 + 20.0 * std::cos(radians), 1e-3);
    EXPECT_NEAR(comet.getY(), 100.0 - 20.0 * std::sin(radians), 1e-3);
    EXPECT_EQ(comet.getSprite().getFrame(), 2);
    comet.update(100.0f);
    // The loop goes from frame 2 back to 1; running on to 3 would show the blast in flight.
    EXPECT_EQ(comet.getSprite().getFrame(), 1);
    EXPECT_EQ(comet.getAngle(), 200.0f);
}

TEST_F(CometTest, CrossesAt200To499PixelsASecond)
{
    // Speed is 200 plus the draw modulo 300: 299 gives 499 and 300 wraps to 200.
    const int draws[][2] = {{0, 200}, {299, 499}, {300, 200}};
    for (const auto& [draw, speed] : draws) {
        Comet comet;
        scriptRandom({10, 10, draw});
        field.load(comet);
        EXPECT_EQ(comet.getSpeed(), static_cast<float>(speed)) << "draw " << draw;
    }
}

TEST_F(CometTest, AStrikeCosts20WithoutStunAndTheCometComesBackFromAnEdge)
{
    Comet& comet = addComet(90, 320);
    comet.setX(field.ship(1).getX());
    comet.setY(field.ship(1).getY());

    field.registry.collide();
    EXPECT_EQ(field.ship(1).getHitPoints(), hazardtest::FULL_HEALTH - 20);
    EXPECT_FALSE(field.ship(1).isStunned());
    EXPECT_EQ(field.ship(0).getHitPoints(), hazardtest::FULL_HEALTH);
    EXPECT_EQ(comet.getTarget(), 1);
    EXPECT_EQ(field.activeExplosions(), 1);

    // No second strike while hidden; back in play from an edge at the next update.
    field.registry.collide();
    EXPECT_EQ(field.ship(1).getHitPoints(), hazardtest::FULL_HEALTH - 20);
    field.frame(16.0f);
    EXPECT_FALSE(comet.isTriggered());
    // The return draws a new heading, and the picture must take it over too.
    EXPECT_EQ(comet.getAngle(), comet.getTravelAngle());
    EXPECT_EQ(field.activeExplosions(), 1);
}

} // namespace
