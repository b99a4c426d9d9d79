// Tests for the pooled explosion: playing once or for a duration, following, restarting.
#include "objects/Explosion.h"

#include <gtest/gtest.h>

#include "audio/Sound.h"
#include "audio/SoundPlayer.h"
#include "objects/PlayField.h"

using testsupport::TestFrame;
using testsupport::PlayField;

namespace {

// Drives one Explosion by hand through the passes it gets in play and checks when it ends and
// where it is drawn. start sets it up with a range of frames and a duration, and turn runs one
// round of passes. A negative duration plays the range once; zero or more loops it until that time
// has passed.
constexpr float FRAME_MS = 100.0f;

class ExplosionTest : public ::testing::Test {
protected:
    // Four frames, each shown for 100 ms, so one turn of FRAME_MS moves the animation on by
    // exactly one.
    void SetUp() override { field.loadFrames(4, TestFrame{10, 10, 100}); }

    // One turn of the registry's passes: update, erase, draw.
    void turn(float frameMs)
    {
        explosion.update(frameMs);
        explosion.conceal();
        explosion.erase();
        // An explosion ends during erase, so it is asked afterwards; one that has just ended is
        // not drawn again.
        if (explosion.isActive()) {
            explosion.reveal();
            explosion.draw();
        }
    }

    void start(int first, int last, float duration)
    {
        ASSERT_TRUE(explosion.init(field.getFrames(), field.getBackground(), &player, &effect, first, last));
        explosion.setDuration(duration);
    }

    // Declared first and so destroyed last: the explosion is given the field's frames and
    // background and must not outlive them.
    PlayField field;
    SoundPlayer player;
    Sound effect;
    Explosion explosion;
};

TEST_F(ExplosionTest, InitStartsOnTheFirstFrameOfTheRangeUnrotated)
{
    // Stands for an angle left over from an earlier use, which init has to clear.
    explosion.setAngle(45.0f);
    start(2, 3, -1.0f);

    EXPECT_TRUE(explosion.isActive());
    EXPECT_EQ(explosion.getAngle(), 0.0f);
    EXPECT_EQ(explosion.getPlayer(), 0);
    EXPECT_EQ(explosion.getSprite().getFrame(), 2);
    EXPECT_EQ(explosion.getSprite().getFirstFrame(), 2);
    EXPECT_EQ(explosion.getSprite().getLastFrame(), 3);
    EXPECT_FALSE(explosion.getSprite().isLooping());
}

TEST_F(ExplosionTest, PlayingOnceEndsRightAfterTheLastFrameHasShownForItsDelay)
{
    start(2, 3, -1.0f);
    // Shows frame 2 before any time passes, so that the first turn has something to erase.
    explosion.reveal();
    explosion.draw();

    turn(FRAME_MS); // frame 3 begins
    EXPECT_TRUE(explosion.isActive());
    EXPECT_EQ(explosion.getSprite().getFrame(), 3);

    turn(FRAME_MS); // frame 3 has shown for its 100 ms
    EXPECT_FALSE(explosion.isActive());
    EXPECT_TRUE(explosion.getSprite().isErased());
}

TEST_F(ExplosionTest, ALoopingExplosionEndsInTheFirstEraseAfterItsDuration)
{
    start(1, 2, 3000.0f);
    EXPECT_TRUE(explosion.getSprite().isLooping());

    // 29 turns make 2900 ms, just short of the duration; the 30th reaches 3000 ms, and reaching it
    // is enough to end.
    for (int i = 0; i < 29; ++i) {
        turn(FRAME_MS);
    }
    EXPECT_TRUE(explosion.isActive());
    // The two frames kept looping the whole time.
    EXPECT_FALSE(explosion.getSprite().isFinished());

    turn(FRAME_MS);
    EXPECT_FALSE(explosion.isActive());
}

TEST_F(ExplosionTest, ADurationOfZeroLoopsButEndsAtTheFirstErase)
{
    start(1, 4, 0.0f);
    // The range has four frames, but a single turn is enough: the duration decides, not the
    // animation.
    turn(FRAME_MS);
    EXPECT_FALSE(explosion.isActive());
}

TEST_F(ExplosionTest, FollowedPositionIsTakenUpWhenDrawn)
{
    float followedX = 50.0f;
    float followedY = 60.0f;
    start(1, 4, -1.0f);
    // Takes the addresses, not the values, so both variables have to live as long as they are
    // followed.
    explosion.follow(&followedX, &followedY);

    explosion.reveal();
    explosion.draw();
    EXPECT_EQ(explosion.getX(), 50.0f);
    EXPECT_EQ(explosion.getY(), 60.0f);

    // Changed without another call to follow; the next draw has to pick up the new place by
    // itself.
    followedX = 200.0f;
    followedY = 210.0f;
    explosion.update(FRAME_MS);
    explosion.conceal();
    explosion.erase();
    explosion.reveal();
    explosion.draw();
    EXPECT_EQ(explosion.getX(), 200.0f);
    EXPECT_EQ(explosion.getY(), 210.0f);
}

TEST_F(ExplosionTest, WithoutFollowItStaysWhereItsOwnerPlacedIt)
{
    start(1, 4, -1.0f);
    explosion.setX(70.0f);
    explosion.setY(80.0f);
    explosion.reveal();
    explosion.draw();
    EXPECT_EQ(explosion.getX(), 70.0f);
    EXPECT_EQ(explosion.getY(), 80.0f);
}

TEST_F(ExplosionTest, RestartingAPoolEntryBeginsAtTheFirstFrameOfTheNewRange)
{
    start(3, 4, -1.0f);
    turn(FRAME_MS);
    turn(FRAME_MS);
    ASSERT_FALSE(explosion.isActive());
    // Makes sure the entry really carries a finished animation into its second use, or the restart
    // would prove little.
    ASSERT_TRUE(explosion.getSprite().isFinished());

    // The same object again with a lower range: its frame, last frame and finished mark must all
    // come from the new start.
    start(1, 2, -1.0f);

    EXPECT_TRUE(explosion.isActive());
    EXPECT_EQ(explosion.getSprite().getFrame(), 1);
    EXPECT_EQ(explosion.getSprite().getLastFrame(), 2);
    EXPECT_FALSE(explosion.getSprite().isFinished());
}

} // namespace
