// Tests for the EMP mine: a slow crossing, and a strike that stuns with a blast that
// rides the stunned ship.
#include "obstacles/EMPMine.h"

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

constexpr Rgb MINE{120, 200, 255};
constexpr Rgb BLAST{250, 250, 120};

std::vector<TestFrame>
empMineFrames()
{
    std::vector<TestFrame> frames(9, TestFrame{12, 12, 100, BLAST});
    for (int i = 0; i < 4; ++i) {
        frames[static_cast<std::size_t>(i)] = TestFrame{16, 16, 100, MINE};
    }
    return frames;
}

class EMPMineTest : public ::testing::Test {
protected:
    void TearDown() override { scriptRandom({}); }

    // A mine heading along heading, entering at edgeDraw along its edge, wired to the
    // field's ships when wired.
    EMPMine& addMine(int heading, int edgeDraw, bool wired = true)
    {
        scriptRandom({heading, edgeDraw});
        auto built = std::make_unique<EMPMine>();
        if (wired) {
            built->setFirstShip(field.ship(0).xRef(), field.ship(0).yRef());
            built->setSecondShip(field.ship(1).xRef(), field.ship(1).yRef());
        }
        return field.add(std::move(built));
    }

    // Puts the mine on ship slot and runs the collision pass.
    void strike(EMPMine& mine, int slot)
    {
        mine.setX(field.ship(slot).getX());
        mine.setY(field.ship(slot).getY());
        field.registry.collide();
    }

    HazardField field{empMineFrames()};
};

TEST_F(EMPMineTest, EntersFromTheEdgeItsHeadingCallsForAndCrossesAt20PixelsASecond)
{
    EMPMine& mine = addMine(200, 100);
    // Right edge: half its 16 px plus 20 px beyond.
    EXPECT_EQ(mine.getX(), 668.0f);
    EXPECT_EQ(mine.getY(), 100.0f);
    EXPECT_EQ(mine.getAngle(), 200.0f);
    EXPECT_EQ(mine.getSpeed(), 20.0f);
    EXPECT_EQ(mine.getDamage(), 15);
    EXPECT_EQ(mine.getStunTime(), 3000.0f);
    EXPECT_EQ(mine.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(mine.getSprite().getLastFrame(), 4);
    EXPECT_EQ(mine.getExplosionFirstFrame(), 5);
    EXPECT_EQ(mine.getExplosionLastFrame(), 9);

    mine.update(500.0f);
    const double radians = angles::toRadians(200.0);
    EXPECT_NEAR(mine.getX(), 668.0 + 10.0 * std::cos(radians), 1e-3);
    EXPECT_NEAR(mine.getY(), 100.0 - 10.0 * std::sin(radians), 1e-3);
}

TEST_F(EMPMineTest, AStrikeStunsForThreeSecondsUnderABlastThatRidesTheStunnedShip)
{
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        HazardField local{empMineFrames()};
        // Its return, a second after the strike, is from the bottom edge, clear of both ships.
        scriptRandom({90, 320, 90, 320});
        auto built = std::make_unique<EMPMine>();
        built->setFirstShip(local.ship(0).xRef(), local.ship(0).yRef());
        built->setSecondShip(local.ship(1).xRef(), local.ship(1).yRef());
        EMPMine& mine = local.add(std::move(built));
        mine.setX(local.ship(slot).getX());
        mine.setY(local.ship(slot).getY());
        local.registry.collide();

        EXPECT_EQ(local.ship(slot).getHitPoints(), hazardtest::FULL_HEALTH - 15);
        EXPECT_TRUE(local.ship(slot).isStunned());
        EXPECT_EQ(local.ship(1 - slot).getHitPoints(), hazardtest::FULL_HEALTH);
        ASSERT_EQ(local.activeExplosions(), 1);

        local.placeShip(slot, 200.0f, 150.0f);
        local.frame(100.0f);
        Explosion* blast = local.activeExplosion();
        ASSERT_NE(blast, nullptr);
        EXPECT_EQ(blast->getX(), 200.0f);
        EXPECT_EQ(blast->getY(), 150.0f);
        // Nine frames of 100 ms would have ended long before: the blast lasts the stun.
        for (int i = 0; i < 25; ++i) {
            local.frame(100.0f);
        }
        EXPECT_EQ(local.activeExplosions(), 1);
        for (int i = 0; i < 6; ++i) {
            local.frame(100.0f);
        }
        EXPECT_EQ(local.activeExplosions(), 0);
    }
}

TEST_F(EMPMineTest, WithoutShipsToFollowTheBlastStaysWhereTheMineStruck)
{
    EMPMine& mine = addMine(90, 320, false);
    const float struckX = field.ship(0).getX();
    const float struckY = field.ship(0).getY();
    strike(mine, 0);
    ASSERT_EQ(field.activeExplosions(), 1);
    field.placeShip(0, 100.0f, 100.0f);
    field.frame(16.0f);
    EXPECT_EQ(field.activeExplosion()->getX(), struckX);
    EXPECT_EQ(field.activeExplosion()->getY(), struckY);
}

TEST_F(EMPMineTest, ReturnsFromAnEdgeOneSecondAfterItsStrike)
{
    EMPMine& mine = addMine(90, 320);
    strike(mine, 1);
    ASSERT_TRUE(mine.isTriggered());
    float waited = 0.0f;
    while (mine.isTriggered() && waited < 5000.0f) {
        scriptRandom({0, 200});
        field.frame(100.0f);
        waited += 100.0f;
    }
    EXPECT_EQ(waited, 1000.0f);
    // Heading 0 enters from the left edge, wholly off the area.
    EXPECT_LT(mine.getX(), -20.0f);
    EXPECT_EQ(mine.getY(), 200.0f);
    EXPECT_EQ(mine.getStunTime(), 3000.0f);
}

} // namespace
