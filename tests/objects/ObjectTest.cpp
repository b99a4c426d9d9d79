// Tests for the object base: turning, moving, the collision box and explosion anchors.
#include "objects/Object.h"

#include <gtest/gtest.h>

#include "objects/PlayField.h"

using testsupport::FIELD_BACKGROUND;
using testsupport::TestFrame;
using testsupport::isNear;
using testsupport::PlayField;
using testsupport::Rgb;

namespace {

// Drives the object base through a small concrete subclass, with a headless play field supplying
// frames and a background. The object starts out unloaded, so a test calls load only when it needs
// an image size, an area or something to draw on. Turning depends on an earlier update, because
// the turn rate is scaled by the frame time which that call stores. Box and drawing tests first
// give the field frames of a chosen size, then load, then set fractional positions to expose
// truncation.
constexpr Rgb RED{220, 0, 0};

// A plain object whose turn rate, frame time and advance calls a test can reach.
class TestObject final : public Object {
public:
    void setTurnRate(float degPer20Ms) { turnRate = degPer20Ms; }
    float getDt() const { return dt; }
    int getAdvanceCount() const { return advanceCount; }

protected:
    // Only counts, so a test can tell how often update reached this hook.
    void advance() override { ++advanceCount; }

private:
    int advanceCount = 0;
};

// A new fixture is built for each test, so turn rates, positions and flags don't carry over. The
// field is declared first and so is destroyed last, after the object that was given pointers into
// it.
class ObjectTest : public ::testing::Test {
protected:
    PlayField field;
    TestObject object;
};

struct TurnCase {
    float start;
    bool left;
    float turnRate;
    float expected;
};

TEST_F(ObjectTest, TurningWrapsTheAngleIntoAFullCircle)
{
    // One frame of 20 ms turns by turnRate degrees.
    const TurnCase cases[] = {
        {359.9f, true, 0.2f, 0.1f},
        {0.1f, false, 0.2f, 359.9f},
        {350.0f, true, 10.0f, 0.0f},
        {10.0f, false, 10.0f, 0.0f},
        {90.0f, true, 7.0f, 97.0f},
        {90.0f, false, 7.0f, 83.0f},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.left ? " left by " : " right by ") << c.turnRate);
        object.setTurnRate(c.turnRate);
        // Sets the frame time that scales the turn: 359.9 + 0.2 * 20 / 20 = 360.1, which wraps to
        // 0.1. The start angle is set after this call, so the turn alone decides the result.
        object.update(20.0f);
        object.setAngle(c.start);
        if (c.left) {
            object.turnLeft();
        } else {
            object.turnRight();
        }
        EXPECT_NEAR(object.getAngle(), c.expected, 1e-3);
    }
}

TEST_F(ObjectTest, AnAngleOfExactly360AfterTurningLeftBecomesZero)
{
    object.setTurnRate(10.0f);
    object.update(20.0f);
    object.setAngle(350.0f);
    object.turnLeft();
    // 350, 10 and 360 are exact in a float, so the sum lands on the limit itself and no tolerance
    // is needed. The range includes 0 but not 360.
    EXPECT_EQ(object.getAngle(), 0.0f);
}

TEST_F(ObjectTest, MovingFollowsTheAngleWithUpAtNinety)
{
    object.setX(100.0f);
    object.setY(100.0f);
    // Screen y grows downward, so moving up subtracts: 100 - 10 * sin(90) = 90, while x stays put.
    object.move(10.0f, 90.0f);
    EXPECT_NEAR(object.getX(), 100.0f, 1e-4);
    EXPECT_NEAR(object.getY(), 90.0f, 1e-4);

    object.move(10.0f, 0.0f);
    EXPECT_NEAR(object.getX(), 110.0f, 1e-4);
    EXPECT_NEAR(object.getY(), 90.0f, 1e-4);

    // These two steps undo the earlier ones: 180 takes x from 110 back to 100, and 270 takes y
    // from 90 back to 100.
    object.move(10.0f, 180.0f);
    object.move(10.0f, 270.0f);
    EXPECT_NEAR(object.getX(), 100.0f, 1e-4);
    EXPECT_NEAR(object.getY(), 100.0f, 1e-4);
}

TEST_F(ObjectTest, UpdateStoresTheFrameTimeAdvancesAndRunsTheAnimation)
{
    field.loadFrames(2, TestFrame{20, 20, 100});
    object.load(field.getFrames(), field.getBackground(), nullptr, 0);

    // One update as long as the first frame's 100 ms delay is just enough to bring up frame 2.
    object.update(100.0f);

    EXPECT_EQ(object.getDt(), 100.0f);
    EXPECT_EQ(object.getAdvanceCount(), 1);
    EXPECT_EQ(object.getSprite().getFrame(), 2);
}

TEST_F(ObjectTest, ThePlayAreaIs300SquareUntilLoadTakesTheScreenSize)
{
    EXPECT_EQ(object.getAreaWidth(), 300);
    EXPECT_EQ(object.getAreaHeight(), 300);
    field.loadFrames(1);

    EXPECT_TRUE(object.load(field.getFrames(), field.getBackground(), nullptr, 2));

    EXPECT_EQ(object.getAreaWidth(), 640);
    EXPECT_EQ(object.getAreaHeight(), 480);
    EXPECT_EQ(object.getPlayer(), 2);
}

TEST_F(ObjectTest, LoadWithoutAnAnimationSetFailsAndKeepsTheArea)
{
    // The missing set makes load return false before the 640 x 480 size is taken over, so the
    // default of 300 stays.
    EXPECT_FALSE(object.load(nullptr, field.getBackground(), nullptr, 1));
    EXPECT_EQ(object.getAreaWidth(), 300);
    EXPECT_EQ(object.getAreaHeight(), 300);
}

TEST_F(ObjectTest, CollisionBoxIsEightyPercentOfTheImageCentredAndTruncated)
{
    field.loadFrames(1, TestFrame{25, 15, 100});
    object.load(field.getFrames(), field.getBackground(), nullptr, 0);
    // The fraction tells truncation from rounding: 90.7 must become 90, where rounding would give
    // 91. The other three results are whole numbers.
    object.setX(100.7f);
    object.setY(50.0f);

    const Box* box = object.collisionBox();

    // 100.7 - 0.4 * 25 = 90.7, 50 - 0.4 * 15 = 44, 0.8 * 25 = 20, 0.8 * 15 = 12.
    EXPECT_EQ(box->getX(), 90);
    EXPECT_EQ(box->getY(), 44);
    EXPECT_EQ(box->getW(), 20);
    EXPECT_EQ(box->getH(), 12);
}

TEST_F(ObjectTest, ObjectsWhoseBoxesShareOnlyAnEdgeCollide)
{
    field.loadFrames(1, TestFrame{25, 25, 100});
    TestObject other;
    object.load(field.getFrames(), field.getBackground(), nullptr, 0);
    other.load(field.getFrames(), field.getBackground(), nullptr, 0);
    object.setX(100.0f);
    object.setY(100.0f);
    // Boxes are 20 wide: this one spans 90..110, the other's starts at x - 10.
    other.setY(100.0f);

    // The other box now spans 110..130 and shares only the edge at 110, which counts as contact.
    // At 121 it starts at 111, one pixel clear. Both boxes have the same y, so x alone decides.
    other.setX(120.0f);
    EXPECT_TRUE(object.collidesWith(other));
    other.setX(121.0f);
    EXPECT_FALSE(object.collidesWith(other));
}

TEST_F(ObjectTest, AnObjectThatIsNotCollidableNeverCollides)
{
    field.loadFrames(1);
    TestObject other;
    object.load(field.getFrames(), field.getBackground(), nullptr, 0);
    other.load(field.getFrames(), field.getBackground(), nullptr, 0);
    // Neither object is moved, so they lie on top of each other and the flags alone decide. The
    // final check with both flags set proves that the overlap is real.
    const bool collidable[][2] = {{false, true}, {true, false}, {false, false}};
    for (const auto& pair : collidable) {
        object.setCollidable(pair[0]);
        other.setCollidable(pair[1]);
        EXPECT_FALSE(object.collidesWith(other));
        EXPECT_FALSE(other.collidesWith(object));
    }
    object.setCollidable(true);
    other.setCollidable(true);
    EXPECT_TRUE(object.collidesWith(other));
}

TEST_F(ObjectTest, ExplosionAnchorKeepsThePositionOfTheMomentOfTheCall)
{
    object.setX(12.0f);
    object.setY(34.0f);
    const float* anchorX = object.explosionX(-1);
    const float* anchorY = object.explosionY(-1);

    // The anchors are read through their pointers only after this move, so a pointer to the live
    // position would show the new place and fail.
    object.move(100.0f, 45.0f);

    EXPECT_EQ(*anchorX, 12.0f);
    EXPECT_EQ(*anchorY, 34.0f);
    EXPECT_EQ(object.explosionDuration(), -1.0f);
}

TEST_F(ObjectTest, DrawsCentredOnTheTruncatedPositionAndErasesToTheBackground)
{
    field.loadFrames(1, TestFrame{20, 20, 100, RED});
    object.load(field.getFrames(), field.getBackground(), nullptr, 0);
    object.setX(100.9f);
    object.setY(50.9f);

    object.reveal();
    object.draw();
    // Drawn at (100, 50): the image spans x 90..109 and y 40..59.
    // Drawing goes through the smoothed rotation, which may shift a shade.
    EXPECT_TRUE(isNear(field.pixel(100, 50), RED, 3)) << field.pixel(100, 50);
    EXPECT_TRUE(isNear(field.pixel(95, 45), RED, 3)) << field.pixel(95, 45);
    EXPECT_FALSE(isNear(field.pixel(120, 50), RED, 3)) << field.pixel(120, 50);

    object.conceal();
    object.erase();
    // The erased pixels must match the background exactly, without the tolerance that the smoothed
    // drawing needs.
    EXPECT_EQ(field.pixel(100, 50), FIELD_BACKGROUND);
    EXPECT_EQ(field.pixel(95, 45), FIELD_BACKGROUND);
}

} // namespace
