// Tests for building each sector's hazards at match setup.
#include "match/SectorFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "content/SectorTable.h"
#include "obstacles/HazardField.h"
#include "support/ScriptedRandom.h"

using hazardtest::FULL_HEALTH;
using hazardtest::HazardField;
using testsupport::TestFrame;

namespace {

// Enough plain frames for every hazard's animation set.
std::vector<TestFrame>
hazardFrames()
{
    return std::vector<TestFrame>(23, TestFrame{20, 20, 100, {180, 180, 180}});
}

struct Layers {
    int back = 0;
    int front = 0;
};

// Walks the full capacity of both layers instead of stopping at the first empty slot, so a hazard
// placed after a gap is counted too.
Layers
countLayers(const ObjectManager& registry)
{
    Layers layers;
    for (int i = 0; i < ObjectManager::BACK_CAPACITY; ++i) {
        layers.back += registry.getBackObstacle(i) != nullptr ? 1 : 0;
    }
    for (int i = 0; i < ObjectManager::FRONT_CAPACITY; ++i) {
        layers.front += registry.getFrontObstacle(i) != nullptr ? 1 : 0;
    }
    return layers;
}

class SectorSetupTest : public ::testing::Test {
protected:
    void TearDown() override { scriptRandom({}); }

    // The registry is passed apart from the field, so one field's frames, effects and ships can
    // serve several builds. The context holds references into the field, which therefore has to
    // outlive it. Width and height are given separately and must match the field's own size for
    // the hazards to fit it.
    static SectorFactory::SectorContext contextFor(HazardField& where, ObjectManager& registry, int width,
                                                   int height)
    {
        return {registry,      *where.getFrames(), where.getBackground(), &where.effects,
                where.ship(0), where.ship(1),      width,                 height};
    }

    HazardField field{hazardFrames()};
};

TEST_F(SectorSetupTest, EverySectorCanBeBuiltWithItsHazardsInTheirLayers)
{
    struct Case {
        content::SectorId level;
        int back;
        int front;
    };
    const Case cases[] = {
        {content::GAEA_ASTEROID_BELT, 0, 10}, {content::CALTAR_DIMENSIONAL_RIFT, 0, 10}, {content::JUNKYARD, 2, 48},
        {content::LOREN_GALAXY, 0, 0},        {content::NORTHERN_EDGE, 0, 5},            {content::SECTOR_X1_AV8, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(content::sector(c.level).name);
        // A new registry for each sector keeps one sector's hazards out of the next one's counts.
        ObjectManager registry;
        SectorFactory::buildHazards(c.level, contextFor(field, registry, 640, 480));
        const Layers layers = countLayers(registry);
        EXPECT_EQ(layers.back, c.back);
        EXPECT_EQ(layers.front, c.front);
        // Reads the slots without a null check, relying on the hazards filling the front layer
        // from slot 0 without gaps. Player 0 stands for no owner.
        for (int i = 0; i < c.front; ++i) {
            EXPECT_TRUE(registry.getFrontObstacle(i)->isActive());
            EXPECT_EQ(registry.getFrontObstacle(i)->getPlayer(), 0);
        }
    }
    // The nearest values on either side of the valid ids. Neither may build anything, and the call
    // has to return normally.
    for (int outside : {-1, static_cast<int>(content::SECTOR_COUNT)}) {
        ObjectManager registry;
        SectorFactory::buildHazards(outside, contextFor(field, registry, 640, 480));
        EXPECT_EQ(countLayers(registry).back + countLayers(registry).front, 0);
    }
}

TEST_F(SectorSetupTest, TheSameSeedBuildsTheSameSector)
{
    for (int level = 0; level < content::SECTOR_COUNT; ++level) {
        SCOPED_TRACE(content::sector(level).name);
        ObjectManager first;
        ObjectManager second;
        seedRandom(99);
        SectorFactory::buildHazards(level, contextFor(field, first, 640, 480));
        // Seeding again is what makes the builds comparable: without it the second one would carry
        // on from where the first left the generator.
        seedRandom(99);
        SectorFactory::buildHazards(level, contextFor(field, second, 640, 480));
        for (int i = 0; i < ObjectManager::FRONT_CAPACITY; ++i) {
            const Obstacle* a = first.getFrontObstacle(i);
            const Obstacle* b = second.getFrontObstacle(i);
            // Empty slots must match as well. Being an assertion, it also ends the test before b
            // could be read as null below.
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (a != nullptr) {
                // The same draws go through the same arithmetic, so the values must be equal to
                // the last bit and no tolerance is given.
                EXPECT_EQ(a->getX(), b->getX()) << i;
                EXPECT_EQ(a->getY(), b->getY()) << i;
                EXPECT_EQ(a->getAngle(), b->getAngle()) << i;
                EXPECT_EQ(a->getSpeed(), b->getSpeed()) << i;
            }
        }
    }
}

TEST_F(SectorSetupTest, TheMineTowersStandAtPointsThatFollowTheResolution)
{
    // Field and context both get 800 by 600, so that they agree on the area.
    HazardField wide(hazardFrames(), 800, 600);
    ObjectManager registry;
    SectorFactory::buildHazards(content::JUNKYARD, contextFor(wide, registry, 800, 600));
    const Obstacle* towerA = registry.getBackObstacle(0);
    const Obstacle* towerB = registry.getBackObstacle(1);
    ASSERT_NE(towerA, nullptr);
    ASSERT_NE(towerB, nullptr);
    // Tower A stands about 26% across and 94% down. Its y of 566.4 would lie below a 480 px high
    // area, so the point has to be worked out from the resolution.
    EXPECT_NEAR(towerA->getX(), 207.8, 0.1);
    EXPECT_NEAR(towerA->getY(), 566.4, 0.1);
    EXPECT_NEAR(towerB->getX(), 690.6, 0.1);
    EXPECT_NEAR(towerB->getY(), 364.1, 0.1);
    EXPECT_FALSE(towerA->isCollidable());
    for (int m = 0; m < 48; ++m) {
        const Obstacle* mine = registry.getFrontObstacle(m);
        // Even slots belong to tower A and odd ones to tower B. No frame has been run, so the
        // mines are at their towers from the build alone.
        const Obstacle* tower = m % 2 == 0 ? towerA : towerB;
        // Hidden at its tower until launched.
        EXPECT_TRUE(mine->isTriggered()) << m;
        EXPECT_EQ(mine->getX(), tower->getX()) << m;
        EXPECT_EQ(mine->getY(), tower->getY()) << m;
    }
}

TEST_F(SectorSetupTest, TheLaserArrayIsWiredToBothShipsPositionsAndHitPoints)
{
    SectorFactory::buildHazards(content::SECTOR_X1_AV8, contextFor(field, field.registry, 640, 480));
    Obstacle* laser = field.registry.getFrontObstacle(0);
    ASSERT_NE(laser, nullptr);
    laser->update(1001.0f);
    // Moved after the update, so that the collision check finds the laser at exactly this point.
    laser->setX(300.0f);
    laser->setY(300.0f);
    // The two ships are placed to suffer different losses, 50 and 30, so a mix-up between the
    // ships' positions or hit points would show.
    field.placeShip(1, 300.0f, 300.0f);
    field.placeShip(0, 310.0f, 100.0f);
    field.registry.collide();
    // Player 2's ship is captured; player 1's, on the upright beam, is zapped.
    EXPECT_EQ(field.ship(1).getHitPoints(), FULL_HEALTH - 50);
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH - 30);
}

TEST_F(SectorSetupTest, TheWormholesAreWiredToBothShipsPositions)
{
    seedRandom(5);
    SectorFactory::buildHazards(content::CALTAR_DIMENSIONAL_RIFT, contextFor(field, field.registry, 640, 480));
    // A second in, every wormhole has just opened fully.
    for (int i = 0; i < 50; ++i) {
        // 50 frames of 20 ms make the 1000 ms that a wormhole takes to fade in, and before that it
        // would let the ship pass.
        field.frame(20.0f);
    }
    const Obstacle* wormhole = field.registry.getFrontObstacle(3);
    ASSERT_NE(wormhole, nullptr);
    field.placeShip(1, wormhole->getX(), wormhole->getY());
    // Scripted after the frames and right before the collision, so these two draws become the
    // point the ship is thrown to. Both lie within 640 by 480 and are taken unchanged.
    scriptRandom({123, 460});
    field.registry.collide();
    EXPECT_EQ(field.ship(1).getX(), 123.0f);
    EXPECT_EQ(field.ship(1).getY(), 460.0f);
    // Ship 0 keeps its x, which shows that the throw wrote to the ship that was swallowed and not
    // to the other one.
    EXPECT_EQ(field.ship(0).getX(), 600.0f);
    EXPECT_EQ(field.activeExplosions(), 1);
}

} // namespace
