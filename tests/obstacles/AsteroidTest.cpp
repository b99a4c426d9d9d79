// Tests for the asteroids: entry from the edges, crossing, spin, looks and strikes.
#include "obstacles/Asteroid.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "obstacles/HazardField.h"
#include "support/ScriptedRandom.h"

using hazardtest::HazardField;
using testsupport::Rgb;
using testsupport::TestFrame;

namespace {

// Scripts the random draws that shape a crossing, then checks where the asteroid enters, how fast
// it goes, how it spins and what a strike does. The draws are used up in a fixed order while the
// asteroid loads, so the script has to be in place before that. Some tests load a local asteroid
// and update it alone; the others hand it to the field's registry, which also runs collisions and
// the explosion pool. Frames 1 and 2 are the two looks and 3 to 6 the blast, so a frame number
// shows which part of the set is playing.
constexpr Rgb LOOK_A{160, 120, 80};
constexpr Rgb LOOK_B{120, 160, 80};
constexpr Rgb BLAST{250, 200, 40};
constexpr int ROCK_PX = 20;

std::vector<TestFrame>
asteroidFrames()
{
    std::vector<TestFrame> frames(6, TestFrame{6, 6, 100, BLAST});
    frames[0] = TestFrame{ROCK_PX, ROCK_PX, 100, LOOK_A};
    frames[1] = TestFrame{ROCK_PX, ROCK_PX, 100, LOOK_B};
    return frames;
}

class AsteroidTest : public ::testing::Test {
protected:
    // Empties the script, so draws that a test left unused don't reach the next one.
    void TearDown() override { scriptRandom({}); }

    // Loads an asteroid whose first crossing takes these draws: heading, edge point,
    // speed, look.
    Asteroid& addAsteroid(int heading, int edgeDraw, int speedDraw = 0, int lookDraw = 1)
    {
        // Must come before add, which loads the asteroid and thereby takes the draws. The registry
        // then owns it, and the returned reference is good for as long as the field.
        scriptRandom({heading, edgeDraw, speedDraw, lookDraw});
        return field.add(std::make_unique<Asteroid>());
    }

    HazardField field{asteroidFrames()};
};

TEST_F(AsteroidTest, EntersJustOffTheEdgeItsHeadingPointsAwayFrom)
{
    // Headings 316 to 45 enter from the left, 46 to 135 from the bottom, 136 to 225 from the right
    // and 226 to 315 from the top; the cases sit on both sides of each limit. The edge draw wraps
    // at the edge's length: 480 on a 480 px side gives 0, and 700 on a 640 px side gives 60.
    struct Case {
        int heading;
        int edgeDraw;
        float x;
        float y;
    };
    // 640 x 480 area, 20-px rock: half its size plus 20 px beyond the edge.
    const Case cases[] = {
        {0, 479, -30.0f, 479.0f},  {45, 100, -30.0f, 100.0f},  {316, 480, -30.0f, 0.0f}, {358, 7, -30.0f, 7.0f},
        {46, 639, 639.0f, 510.0f}, {135, 640, 0.0f, 510.0f},   {136, 5, 670.0f, 5.0f},   {225, 300, 670.0f, 300.0f},
        {226, 1, 1.0f, -30.0f},    {315, 700, 60.0f, -30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading);
        Asteroid asteroid;
        scriptRandom({c.heading, c.edgeDraw, 0, 1});
        field.load(asteroid);
        EXPECT_EQ(asteroid.getX(), c.x);
        EXPECT_EQ(asteroid.getY(), c.y);
        EXPECT_EQ(asteroid.getTravelAngle(), static_cast<float>(c.heading));
        EXPECT_EQ(asteroid.getDamage(), 25);
        EXPECT_FALSE(asteroid.isTriggered());
    }
}

TEST_F(AsteroidTest, EachCrossingHasItsOwnSpeedAndOneLookHeldUntilTheNext)
{
    struct Case {
        int speedDraw;
        int lookDraw;
        float speed;
        int frame;
    };
    // Speed is 100 plus the draw modulo 200, so 199 gives 299 and 200 falls back to 100. An odd
    // look draw picks frame 1, an even one frame 2.
    const Case cases[] = {{0, 1, 100.0f, 1}, {199, 2, 299.0f, 2}, {200, 32767, 100.0f, 1}, {57, 32766, 157.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed draw " << c.speedDraw << ", look draw " << c.lookDraw);
        Asteroid asteroid;
        scriptRandom({0, 240, c.speedDraw, c.lookDraw});
        field.load(asteroid);
        EXPECT_EQ(asteroid.getSpeed(), c.speed);
        // One second is ten frame delays, enough to show any change of look. Even at 299 px/s the
        // asteroid gets only from x -30 to 269, so no new crossing begins.
        for (int i = 0; i < 10; ++i) {
            asteroid.update(100.0f);
        }
        EXPECT_EQ(asteroid.getSprite().getFrame(), c.frame);
        EXPECT_EQ(asteroid.getSprite().getFirstFrame(), c.frame);
        EXPECT_EQ(asteroid.getSprite().getLastFrame(), c.frame);
    }
}

TEST_F(AsteroidTest, TravelsAlongItsHeadingWhileItsPictureSpins300DegreesASecond)
{
    Asteroid& asteroid = addAsteroid(90, 320, 100);
    const float startY = asteroid.getY();
    for (int i = 0; i < 13; ++i) {
        asteroid.update(100.0f);
    }
    // 1.3 s at 200 px/s straight up; the picture has turned 390 degrees.
    EXPECT_NEAR(asteroid.getX(), 320.0f, 1e-3);
    // It enters at 480 + 30 = 510 and climbs 200 * 1.3 = 260 px to 250. The spin wraps, 390 - 360
    // = 30, and leaves the travel angle at 90.
    EXPECT_NEAR(asteroid.getY(), startY - 260.0f, 1e-2);
    EXPECT_EQ(asteroid.getTravelAngle(), 90.0f);
    EXPECT_NEAR(asteroid.getAngle(), 30.0f, 1e-2);
}

TEST_F(AsteroidTest, AStrikeCostsTheShip25AndExplodesOnceWhereItHit)
{
    Asteroid& asteroid = addAsteroid(0, 240);
    // Copied now, because the asteroid leaves this spot in the next update while the blast must
    // stay on it.
    const float strikeX = field.ship(0).getX();
    const float strikeY = field.ship(0).getY();
    asteroid.setX(strikeX);
    asteroid.setY(strikeY);

    field.registry.collide();
    EXPECT_EQ(field.ship(0).getHitPoints(), hazardtest::FULL_HEALTH - 25);
    EXPECT_FALSE(field.ship(0).isStunned());
    EXPECT_TRUE(asteroid.isTriggered());
    EXPECT_EQ(asteroid.getTarget(), 0);
    ASSERT_EQ(field.activeExplosions(), 1);

    // It comes back from an edge in the next update; its blast stays at the strike.
    field.frame(16.0f);
    EXPECT_FALSE(asteroid.isTriggered());
    // The new edge is not scripted, so any of the four will do. In 16 ms the asteroid covers under
    // 5 px of its 30 px margin, so it is still outside.
    const bool offArea = asteroid.getX() < 0.0f || asteroid.getX() >= 640.0f || asteroid.getY() < 0.0f
                         || asteroid.getY() >= 480.0f;
    EXPECT_TRUE(offArea) << asteroid.getX() << ", " << asteroid.getY();
    ASSERT_EQ(field.activeExplosions(), 1);
    Explosion* blast = field.activeExplosion();
    EXPECT_EQ(blast->getX(), strikeX);
    EXPECT_EQ(blast->getY(), strikeY);
    EXPECT_EQ(blast->getSprite().getFrame(), 3);
    EXPECT_EQ(field.ship(0).getHitPoints(), hazardtest::FULL_HEALTH - 25);
}

TEST_F(AsteroidTest, OneThatCrossesUntouchedReentersFromAnEdgeWithoutExploding)
{
    // Fixes the draws that follow the scripted ones, so the second crossing is the same on each
    // run.
    seedRandom(7);
    Asteroid& asteroid = addAsteroid(0, 240, 199);
    float previousX = asteroid.getX();
    bool reentered = false;
    // A hundred frames are 5 s, or about 1495 px at 299 px/s, nearly twice the 780 px needed. The
    // limit keeps a failure from looping forever.
    for (int i = 0; i < 100 && !reentered; ++i) {
        field.frame(50.0f);
        // Heading 0 only ever increases x, so a drop in x or another heading means that a new
        // crossing has begun.
        if (asteroid.getX() < previousX - 1.0f || asteroid.getTravelAngle() != 0.0f) {
            reentered = true;
            // Gone only once wholly (half its image, 10 px or more) more than 100 px
            // beyond the right edge; its last step was 15 px.
            EXPECT_GE(previousX + 15.0f, 750.0f);
        } else {
            previousX = asteroid.getX();
        }
    }
    EXPECT_TRUE(reentered);
    EXPECT_EQ(field.activeExplosions(), 0);
    EXPECT_EQ(asteroid.getTarget(), -1);
    EXPECT_EQ(field.ship(0).getHitPoints(), hazardtest::FULL_HEALTH);
    EXPECT_EQ(field.ship(1).getHitPoints(), hazardtest::FULL_HEALTH);
}

} // namespace
