// Tests for the beam segment, the shield bubble and the dash blade: weapons that stay
// where their ship lays them and end by time or by a hit.
#include "weapons/BubbleShield.h"
#include "weapons/DashAndRam.h"
#include "weapons/Laser.h"

#include <gtest/gtest.h>

#include <memory>

#include "weapons/WeaponField.h"

using namespace weapontest;

namespace {

// Every frame number these weapons use lies within 1..22.
constexpr int SET_FRAMES = 22;

class BeamTest : public WeaponField {
protected:
    BeamTest()
        : WeaponField(SET_FRAMES, TestFrame{10, 10, 10})
    {
    }
};

struct Row {
    const char* name;
    Maker create;
    Look look;
    bool collides;
    // Updates of 10 ms it lives through; it is gone in the one after.
    int livesUpdates;
};

const Row ROWS[] = {
    {"Laser", make<Laser>, {10, 14, 6, 9, 5}, true, 24},
    {"DashAndRam", make<DashAndRam>, {14, 14, 15, 15, 10}, true, 9},
    {"BubbleShield", make<BubbleShield>, {15, 22, 7, 7, 0}, false, 39},
};

TEST_F(BeamTest, EachStaysWhereItIsLaidAndVanishesWhenItsTimeIsUp)
{
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Weapon> weapon = row.create();
        load(*weapon);
        expectLook(*weapon, row.look);
        EXPECT_EQ(weapon->isCollidable(), row.collides);
        EXPECT_EQ(weapon->getStunTime(), -1.0f);
        EXPECT_EQ(weapon->getSlowTime(), -1.0f);

        // Twice, so a relaunch gets its whole time again.
        for (int launch = 0; launch < 2; ++launch) {
            weapon->launch(200.0f, 150.0f, 30.0f);
            run(*weapon, row.livesUpdates);
            EXPECT_TRUE(weapon->isActive());
            EXPECT_EQ(weapon->getX(), 200.0f);
            EXPECT_EQ(weapon->getY(), 150.0f);
            EXPECT_EQ(weapon->getAngle(), 30.0f);
            weapon->update(STEP_MS);
            EXPECT_FALSE(weapon->isActive());
            // Running out of time never explodes.
            EXPECT_FALSE(weapon->isDetonated());
        }
    }
}

TEST_F(BeamTest, AShieldOverlappingTheOpponentNeverReportsAHitWhileTheOthersDo)
{
    Object opponent;
    load(opponent);
    opponent.setX(200.0f);
    opponent.setY(150.0f);
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Weapon> weapon = row.create();
        load(*weapon);
        weapon->launch(200.0f, 150.0f, 0.0f);
        EXPECT_EQ(opponent.collidesWith(*weapon), row.collides);
    }
}

TEST_F(BeamTest, ABladeThatStrikesExplodesWithItsImpactFrame)
{
    DashAndRam blade;
    load(blade);
    blade.launch(200.0f, 150.0f, 90.0f);
    blade.update(STEP_MS);
    blade.detonate();
    EXPECT_TRUE(blade.isDetonated());
    EXPECT_EQ(blade.getExplosionFirstFrame(), 15);
    EXPECT_EQ(blade.getExplosionLastFrame(), 15);
    // The blade stays where it was laid for its explosion.
    EXPECT_EQ(*blade.explosionX(0), 200.0f);
    EXPECT_EQ(*blade.explosionY(0), 150.0f);
}

TEST_F(BeamTest, ABladeKeepsItsSpeedYetNeverMoves)
{
    DashAndRam blade;
    load(blade);
    blade.launch(200.0f, 150.0f, 45.0f);
    EXPECT_EQ(blade.getSpeed(), 750.0f);
    blade.update(90.0f);
    EXPECT_EQ(blade.getX(), 200.0f);
    EXPECT_EQ(blade.getY(), 150.0f);
}

TEST_F(BeamTest, ASegmentAnimatesThroughItsFramesWhileItLasts)
{
    Laser segment;
    load(segment);
    segment.launch(100.0f, 100.0f, 0.0f);
    EXPECT_EQ(segment.getSprite().getFrame(), 10);
    for (int frame = 11; frame <= 14; ++frame) {
        segment.update(STEP_MS);
        EXPECT_EQ(segment.getSprite().getFrame(), frame);
    }
    segment.update(STEP_MS);
    EXPECT_EQ(segment.getSprite().getFrame(), 10);
}

} // namespace
