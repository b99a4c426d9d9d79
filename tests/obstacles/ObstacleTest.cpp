// Tests for the hazard base: drifting, leaving the area, striking, hiding and resetting.
#include "obstacles/Obstacle.h"

#include <gtest/gtest.h>

#include "objects/PlayField.h"

using testsupport::TestFrame;
using testsupport::isNear;
using testsupport::PlayField;
using testsupport::Rgb;

namespace {

constexpr Rgb ROCK{160, 120, 80};

// A hazard on frames 2..3 that a test places and times; each reset puts it back at
// the start and counts itself.
class TestHazard final : public Obstacle {
public:
    TestHazard(float waitMs, float atX, float atY)
        : startX(atX), startY(atY)
    {
        // These are fields inherited from Obstacle, filled in before load() so that the sprite is
        // bound with the right frame range. The flight frames start at 2, which tells them apart
        // from a sprite left on its first frame.
        resetDelay = waitMs;
        damage = 25;
        stunTime = 300.0f;
        firstFrame = 2;
        lastFrame = 3;
        explosionFirstFrame = 4;
        explosionLastFrame = 4;
    }

    bool load(SpriteBase* frames, SDL_Surface* background, SoundPlayer* soundPlayer, int owner) override
    {
        const bool bound = Obstacle::load(frames, background, soundPlayer, owner);
        // Counts as the first reset, so the tests expect resets to be 1 after loading and 2 once
        // the hazard has come back.
        reset();
        return bound;
    }

    void reset() override
    {
        // The base clears the shared state, such as the trigger and the target; the hazard then
        // goes to its own start point.
        Obstacle::reset();
        x = startX;
        y = startY;
        ++resets;
    }

    void setSpeed(float pxPerS) { speed = pxPerS; }
    void setStuns(bool value) { stuns = value; }

    int resets = 0;

private:
    float startX;
    float startY;
};

class ObstacleTest : public ::testing::Test {
protected:
    void SetUp() override { field.loadFrames(4, TestFrame{20, 20, 100, ROCK}); }

    // Passes 2 as the owner, yet getPlayer() is expected to give 0: a hazard belongs to no player
    // whatever the caller hands in. No sound player is given.
    void load(TestHazard& hazard) { hazard.load(field.getFrames(), field.getBackground(), nullptr, 2); }

    PlayField field;
};

TEST_F(ObstacleTest, LoadingPutsTheHazardInPlayOwnedByNobody)
{
    TestHazard hazard(0.0f, 320.0f, 240.0f);
    load(hazard);
    EXPECT_TRUE(hazard.isActive());
    EXPECT_FALSE(hazard.isTriggered());
    EXPECT_FALSE(hazard.hasExploded());
    EXPECT_EQ(hazard.getTarget(), -1);
    EXPECT_EQ(hazard.getPlayer(), 0);
    EXPECT_EQ(hazard.getSprite().getFrame(), 2);
    EXPECT_EQ(hazard.getSprite().getLastFrame(), 3);
}

TEST_F(ObstacleTest, AHazardDriftsStraightAlongItsHeading)
{
    TestHazard hazard(0.0f, 320.0f, 240.0f);
    load(hazard);
    // 100 px/s for 100 ms is 10 px. Heading 90 points up the screen, where y shrinks, so 240
    // becomes 230. The tolerance covers the rounding of the sine and cosine.
    hazard.setSpeed(100.0f);
    hazard.setAngle(90.0f);
    hazard.update(100.0f);
    EXPECT_NEAR(hazard.getX(), 320.0f, 1e-3);
    EXPECT_NEAR(hazard.getY(), 230.0f, 1e-3);
}

TEST_F(ObstacleTest, AHazardIsGoneOnceItsImageIsWhollyMoreThan100PixelsBeyondAnEdge)
{
    // With half the image being 10 px, x -110 puts its right edge at -100, which still counts as
    // inside, and -111 puts it at -101, which is gone. On the far side x 749 has its left edge at
    // 739 and stays, while 750 reaches 640 + 100 = 740 and goes.
    struct Case {
        float x;
        float y;
        bool gone;
    };
    // 20 px image (half 10) on a 640 x 480 area; the far edges trigger at exactly 100.
    const Case cases[] = {
        {-110.0f, 240.0f, false}, {-111.0f, 240.0f, true}, {749.0f, 240.0f, false}, {750.0f, 240.0f, true},
        {320.0f, -110.0f, false}, {320.0f, -111.0f, true}, {320.0f, 589.0f, false}, {320.0f, 590.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // The delay of 1000 ms is far longer than the single 10 ms update, so the hazard can't
        // have been reset before isTriggered() is read.
        TestHazard hazard(1000.0f, c.x, c.y);
        load(hazard);
        hazard.update(10.0f);
        EXPECT_EQ(hazard.isTriggered(), c.gone);
        // Drifting away is nobody's hit: it never explodes.
        EXPECT_EQ(hazard.getTarget(), -1);
    }
}

TEST_F(ObstacleTest, AStrikeHidesTheHazardUntilItsResetDelayHasPassed)
{
    TestHazard hazard(500.0f, 320.0f, 240.0f);
    load(hazard);
    hazard.setSpeed(100.0f);
    hazard.setAngle(0.0f);

    hazard.trigger(1);
    // Sets the exploded mark by hand, so that the later check can show the reset clearing it.
    hazard.setExploded(true);
    EXPECT_TRUE(hazard.isTriggered());
    EXPECT_EQ(hazard.getTarget(), 1);

    hazard.reveal();
    hazard.draw();
    EXPECT_TRUE(hazard.getSprite().isErased());

    // Four updates wait 400 of the 500 ms and move the hazard 40 px to the right, from 320 to 360.
    for (int i = 0; i < 4; ++i) {
        hazard.update(100.0f);
    }
    // Still moving while hidden, 400 ms waited.
    EXPECT_TRUE(hazard.isTriggered());
    EXPECT_EQ(hazard.getWaitTime(), 400.0f);
    EXPECT_NEAR(hazard.getX(), 360.0f, 1e-3);
    EXPECT_EQ(hazard.resets, 1);

    // The fifth update reaches 500 ms and resets. The position is then exactly 320, so the hazard
    // isn't moved again after the reset in that update.
    hazard.update(100.0f);
    EXPECT_FALSE(hazard.isTriggered());
    EXPECT_FALSE(hazard.hasExploded());
    EXPECT_EQ(hazard.getTarget(), -1);
    EXPECT_EQ(hazard.getWaitTime(), 0.0f);
    EXPECT_EQ(hazard.resets, 2);
    EXPECT_EQ(hazard.getX(), 320.0f);

    hazard.reveal();
    hazard.draw();
    EXPECT_TRUE(isNear(field.pixel(320, 240), ROCK, 3)) << field.pixel(320, 240);
}

TEST_F(ObstacleTest, WithNoResetDelayATriggeredHazardResetsInItsNextUpdate)
{
    // With a delay of 0 even a 1 ms update is enough wait, so the reset comes in the first update
    // after the trigger.
    TestHazard hazard(0.0f, 320.0f, 240.0f);
    load(hazard);
    hazard.trigger(0);
    hazard.update(1.0f);
    EXPECT_FALSE(hazard.isTriggered());
    EXPECT_EQ(hazard.resets, 2);
}

TEST_F(ObstacleTest, AResetReturnsTheAnimationToTheFlightFrames)
{
    TestHazard hazard(0.0f, 320.0f, 240.0f);
    load(hazard);
    // 100 ms is the full time of one frame, which moves the animation from 2 to 3. The 1 ms update
    // that follows is too short to wrap it round, so the return to 2 must come from the reset.
    hazard.update(100.0f);
    EXPECT_EQ(hazard.getSprite().getFrame(), 3);
    hazard.trigger(0);
    hazard.update(1.0f);
    EXPECT_EQ(hazard.getSprite().getFrame(), 2);
}

TEST_F(ObstacleTest, TheStunIsReportedOnlyForAHazardThatStuns)
{
    // Not loaded, because the constructor already sets the values read here. The stun time is 300
    // from the start, but -1 is reported until the hazard is marked as one that stuns.
    TestHazard hazard(0.0f, 320.0f, 240.0f);
    EXPECT_EQ(hazard.getStunTime(), -1.0f);
    hazard.setStuns(true);
    EXPECT_EQ(hazard.getStunTime(), 300.0f);
    EXPECT_EQ(hazard.getDamage(), 25);
}

} // namespace
