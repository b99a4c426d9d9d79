// Tests for the laser array: wandering, bouncing, arming, capturing, zapping, restarting.
#include "obstacles/LaserArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "obstacles/HazardField.h"
#include "support/ScriptedRandom.h"

using hazardtest::FULL_HEALTH;
using hazardtest::HazardField;
using testsupport::isNear;
using testsupport::Rgb;
using testsupport::TestFrame;

namespace {

// Follows the emitter through its cycle: it wanders unarmed, arms after a second, captures a ship
// on contact, zaps the other ship when that comes near a beam, then explodes and starts again. The
// emitter reads ship positions and hit points through pointers wired before it is loaded, so
// moving a ship takes effect in the next pass. A frame of play runs update, collision, settle and
// drawing in that order, and several tests call these passes one by one because the emitter's
// position differs between them. Frame numbers and delays in the animation set serve as the clock
// for capture and flash.
constexpr Rgb BEAM{40, 200, 255};
constexpr Rgb LIT_BEAM{255, 60, 60};
constexpr Rgb EMITTER{230, 230, 230};
constexpr Rgb ZAP{255, 255, 0};
constexpr int CAPTURE_FRAME_MS = 100;
constexpr int ZAP_FRAME_MS = 20;
constexpr float ARMING_MS = 1000.0f;

// 1 idle beam and 3-9 lit beams, longer than the 640 x 480 area is wide; 2 and
// 10-16 the emitter; 17-23 the zap flash and the emitter's blast.
std::vector<TestFrame>
laserFrames()
{
    // Frame n sits at index n - 1, which is why the loops below count in frame numbers and
    // subtract one.
    std::vector<TestFrame> frames(23);
    frames[0] = TestFrame{700, 4, 100, BEAM};
    frames[1] = TestFrame{20, 20, 100, EMITTER};
    for (int i = 3; i <= 9; ++i) {
        frames[static_cast<std::size_t>(i - 1)] = TestFrame{700, 4, 50, LIT_BEAM};
    }
    for (int i = 10; i <= 16; ++i) {
        frames[static_cast<std::size_t>(i - 1)] = TestFrame{20, 20, CAPTURE_FRAME_MS, EMITTER};
    }
    for (int i = 17; i <= 23; ++i) {
        frames[static_cast<std::size_t>(i - 1)] = TestFrame{10, 10, ZAP_FRAME_MS, ZAP};
    }
    return frames;
}

class LaserArrayTest : public ::testing::Test {
protected:
    void TearDown() override { scriptRandom({}); }

    // The registered emitter, wired to the field's ships, on a first course drawn
    // from courseDraw and headingDraw.
    LaserArray& addLaserArray(int courseDraw = 1999, int headingDraw = 0)
    {
        // The course lasts 1000 ms plus the first draw. The default of 1999 gives 2999 ms on
        // heading 0, long enough that most tests finish their moves before a new course is drawn.
        scriptRandom({courseDraw, headingDraw});
        auto built = std::make_unique<LaserArray>();
        // The emitter gets addresses, not copies, so it sees later ship moves and can take hit
        // points off directly.
        built->setFirstShip(field.ship(0).xRef(), field.ship(0).yRef());
        built->setSecondShip(field.ship(1).xRef(), field.ship(1).yRef());
        built->setHitPoints(field.ship(0).hitPointsRef(), field.ship(1).hitPointsRef());
        return field.add(std::move(built));
    }

    // Arms the emitter and lets it capture ship slot at (atX, atY), the other ship
    // parked well off both beams.
    LaserArray& captureShip(int slot, float atX, float atY)
    {
        LaserArray& laser = addLaserArray();
        // One millisecond past the arming time. The position is set only afterwards, since this
        // update alone carries the emitter about 150 px along its course.
        laser.update(ARMING_MS + 1.0f);
        field.placeShip(slot, atX, atY);
        field.placeShip(1 - slot, atX + 200.0f, atY + 150.0f);
        laser.setX(atX);
        laser.setY(atY);
        // This pass starts the capture and charges its 50 points, so a test begins with the
        // captured ship at 950.
        field.registry.collide();
        return laser;
    }

    HazardField field{laserFrames()};
};

TEST_F(LaserArrayTest, StartsDisarmedAtTheTopMiddleWithBothBeamsAcrossTheScreen)
{
    // A draw of 500 gives a course of 1000 + 500 = 1500 ms.
    LaserArray& laser = addLaserArray(500, 0);
    EXPECT_EQ(laser.getX(), 320.0f);
    EXPECT_EQ(laser.getY(), 50.0f);
    EXPECT_EQ(laser.getCourseTimer(), 1500.0f);
    EXPECT_EQ(laser.getAngle(), 0.0f);
    EXPECT_FALSE(laser.isArmed());
    EXPECT_EQ(laser.getDamage(), 0);
    EXPECT_EQ(laser.getSprite().getFrame(), 2);
    EXPECT_EQ(laser.getVerticalBeam().getFrame(), 1);
    EXPECT_EQ(laser.getHorizontalBeam().getFrame(), 1);

    field.frame(100.0f);
    // 150 px/s to the right; the beams follow the emitter.
    EXPECT_NEAR(laser.getX(), 335.0f, 1e-3);
    EXPECT_TRUE(isNear(field.pixel(5, 50), BEAM, 3)) << field.pixel(5, 50);
    EXPECT_TRUE(isNear(field.pixel(635, 50), BEAM, 3)) << field.pixel(635, 50);
    EXPECT_TRUE(isNear(field.pixel(336, 200), BEAM, 3)) << field.pixel(336, 200);
    // The emitter is at y 50 and the beam is 700 px long, so a beam centred on the emitter would
    // end at y 400. Colour at 475 shows that the upright beam takes only its x from the emitter
    // and still spans the whole height.
    EXPECT_TRUE(isNear(field.pixel(336, 475), BEAM, 3)) << field.pixel(336, 475);
    EXPECT_TRUE(isNear(field.pixel(335, 50), EMITTER, 3)) << field.pixel(335, 50);
}

TEST_F(LaserArrayTest, BouncesBackWhenItsCentreComesWithin22PixelsOfAnEdge)
{
    struct Case {
        float x;
        float y;
        float heading;
        float bouncedX;
        float bouncedY;
        float bouncedHeading;
    };
    // Each step is 15 px. From 610 the emitter would reach 625 and is put at 617; from 30 it would
    // reach 15 and is put at 22. The right and bottom walls subtract 180 from the heading, the
    // left and top walls add it, and the result is not wrapped, hence -180 and 360.
    const Case cases[] = {
        {610.0f, 240.0f, 0.0f, 617.0f, 240.0f, -180.0f},
        {30.0f, 240.0f, 180.0f, 22.0f, 240.0f, 360.0f},
        {320.0f, 30.0f, 90.0f, 320.0f, 22.0f, 270.0f},
        {320.0f, 450.0f, 270.0f, 320.0f, 457.0f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.x << ", " << c.y << ") heading " << c.heading);
        LaserArray laser;
        scriptRandom({1999, 0});
        field.load(laser);
        laser.setX(c.x);
        laser.setY(c.y);
        laser.setAngle(c.heading);
        laser.update(100.0f);
        EXPECT_NEAR(laser.getX(), c.bouncedX, 1e-3);
        EXPECT_NEAR(laser.getY(), c.bouncedY, 1e-3);
        EXPECT_EQ(laser.getAngle(), c.bouncedHeading);
    }
}

TEST_F(LaserArrayTest, ChangesCourseWhenItsCourseTimeRunsOut)
{
    LaserArray& laser = addLaserArray(0, 0);
    EXPECT_EQ(laser.getCourseTimer(), 1000.0f);
    laser.update(500.0f);
    // 999 of the 1000 ms are used up, so the old heading must still hold.
    laser.update(499.0f);
    EXPECT_EQ(laser.getAngle(), 0.0f);
    // The next course is scripted just before the update that draws it. The timer then reads the
    // full 1000 + 1999 ms.
    scriptRandom({1999, 300});
    laser.update(1.0f);
    EXPECT_EQ(laser.getCourseTimer(), 2999.0f);
    EXPECT_EQ(laser.getAngle(), 300.0f);
}

TEST_F(LaserArrayTest, TouchingItBeforeItIsArmedCostsNothingAndStartsNothing)
{
    LaserArray& laser = addLaserArray();
    laser.update(ARMING_MS - 1.0f);
    field.placeShip(0, 300.0f, 300.0f);
    laser.setX(300.0f);
    laser.setY(300.0f);
    field.registry.collide();
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH);
    EXPECT_FALSE(laser.isCapturing());
    EXPECT_EQ(laser.getTarget(), -1);
    EXPECT_EQ(field.activeExplosions(), 0);

    // Brings the total to 1001 ms. The early touch has not restarted the arming countdown, or the
    // emitter would still be harmless here.
    laser.update(2.0f);
    EXPECT_TRUE(laser.isArmed());
    EXPECT_EQ(laser.getDamage(), 50);
}

TEST_F(LaserArrayTest, AnArmedTouchCosts50OnceAndTheEmitterRidesTheCapturedShip)
{
    LaserArray& laser = captureShip(1, 300.0f, 300.0f);
    EXPECT_EQ(field.ship(1).getHitPoints(), FULL_HEALTH - 50);
    EXPECT_TRUE(laser.isCapturing());
    EXPECT_EQ(laser.getTarget(), 1);
    EXPECT_EQ(laser.getSprite().getFrame(), 10);
    EXPECT_EQ(laser.getVerticalBeam().getFrame(), 3);
    EXPECT_EQ(laser.getHorizontalBeam().getFrame(), 3);
    // Capturing and triggered are separate states: the second begins only when the capture has
    // played out.
    EXPECT_FALSE(laser.isTriggered());

    // Each frame ends with drawing, which puts the emitter back on the ship, so the 3 px it drifts
    // in a 20 ms update is gone when the position is read.
    field.placeShip(1, 350.0f, 320.0f);
    for (int i = 0; i < 3; ++i) {
        field.frame(20.0f);
        EXPECT_EQ(laser.getX(), 350.0f);
        EXPECT_EQ(laser.getY(), 320.0f);
    }
    EXPECT_EQ(field.ship(1).getHitPoints(), FULL_HEALTH - 50);
    EXPECT_TRUE(isNear(field.pixel(5, 320), LIT_BEAM, 3)) << field.pixel(5, 320);
    EXPECT_TRUE(isNear(field.pixel(351, 20), LIT_BEAM, 3)) << field.pixel(351, 20);
}

TEST_F(LaserArrayTest, TheOtherShipIsZappedWhenStrictlyWithin20PixelsOfABeamLine)
{
    struct Case {
        float dx;
        float dy;
        bool zapped;
    };
    // Either beam is enough: an offset of 19 in x zaps at any height, and 19 in y at any distance
    // along the beam. Exactly 20 misses on both sides.
    const Case cases[] = {
        {19.0f, 100.0f, true},  {-19.5f, 150.0f, true}, {20.0f, 100.0f, false}, {-20.0f, 100.0f, false},
        {100.0f, 19.0f, true},  {150.0f, -19.9f, true}, {100.0f, 20.0f, false}, {100.0f, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset (" << c.dx << ", " << c.dy << ")");
        // Plain variables take the place of ships, so the emitter can be tested without the
        // registry. They are declared before it and so outlive it.
        float capturedX = 300.0f;
        float capturedY = 200.0f;
        float otherX = capturedX + c.dx;
        float otherY = capturedY + c.dy;
        std::int32_t capturedHitPoints = FULL_HEALTH;
        std::int32_t otherHitPoints = FULL_HEALTH;
        LaserArray laser;
        laser.setFirstShip(&capturedX, &capturedY);
        laser.setSecondShip(&otherX, &otherY);
        laser.setHitPoints(&capturedHitPoints, &otherHitPoints);
        field.load(laser);
        laser.update(ARMING_MS + 1.0f);
        laser.setX(capturedX);
        laser.setY(capturedY);

        // Starts the capture without a collision pass. The captured side therefore keeps its full
        // health, as the 50 points are charged by that pass and not by this call.
        laser.trigger(0);
        EXPECT_TRUE(laser.isCapturing());
        EXPECT_EQ(otherHitPoints, c.zapped ? FULL_HEALTH - 30 : FULL_HEALTH);
        EXPECT_EQ(laser.isFiring(), c.zapped);
        EXPECT_EQ(capturedHitPoints, FULL_HEALTH);
        if (c.zapped) {
            // The flash takes the position truncated to whole pixels: 300 - 19.5 = 280.5 becomes
            // 280.
            EXPECT_EQ(laser.getZapX(), static_cast<int>(otherX));
            EXPECT_EQ(laser.getZapY(), static_cast<int>(otherY));
            EXPECT_EQ(laser.getZap().getFrame(), 17);
        }
    }
}

TEST_F(LaserArrayTest, AZapIgnoresInvulnerabilityAndComesAtMostOncePerFlash)
{
    // Covers far more than the 5 s the loop may run, so each loss seen here has passed through the
    // protection.
    field.ship(0).makeInvulnerable(60000.0f);
    LaserArray& laser = captureShip(1, 300.0f, 300.0f);
    // Player 1's ship sits on the upright beam for the whole capture.
    field.placeShip(0, 310.0f, 100.0f);
    std::vector<float> zapTimes;
    float elapsed = 0.0f;
    int hitPoints = field.ship(0).getHitPoints();
    while (!laser.isTriggered() && elapsed < 5000.0f) {
        field.frame(10.0f);
        elapsed += 10.0f;
        const int now = field.ship(0).getHitPoints();
        if (now != hitPoints) {
            EXPECT_EQ(hitPoints - now, 30);
            zapTimes.push_back(elapsed);
            EXPECT_TRUE(laser.isFiring());
            EXPECT_EQ(laser.getZapX(), 310);
            EXPECT_EQ(laser.getZapY(), 100);
        }
        hitPoints = now;
    }
    ASSERT_GE(zapTimes.size(), 2u);
    // A flash shows its seven frames before the next zap can come.
    for (std::size_t i = 1; i < zapTimes.size(); ++i) {
        // Seven frames of 20 ms make 140 ms, the shortest gap allowed between two losses of 30.
        EXPECT_GE(zapTimes[i] - zapTimes[i - 1], 7.0f * ZAP_FRAME_MS);
    }
    // The captured ship sits on both beam lines throughout, yet pays only for the touch.
    EXPECT_EQ(field.ship(1).getHitPoints(), FULL_HEALTH - 50);
}

TEST_F(LaserArrayTest, TheCaptureEndsWithOneExplosionAndTheEmitterRestartsDisarmedWhereItIs)
{
    LaserArray& laser = captureShip(0, 400.0f, 250.0f);
    float elapsed = 0.0f;
    while (!laser.isTriggered() && elapsed < 5000.0f) {
        field.frame(20.0f);
        elapsed += 20.0f;
        // The blast belongs to the end of the capture; none may appear while it is still running.
        EXPECT_EQ(field.activeExplosions(), 0);
    }
    ASSERT_TRUE(laser.isTriggered());
    // Six capture frames of 100 ms lead to the last one.
    EXPECT_GE(elapsed, 6.0f * CAPTURE_FRAME_MS);
    EXPECT_EQ(laser.getTarget(), 0);

    // The restart wait counts from the frame after the capture ended, the one whose
    // collision pass starts the explosion.
    float restartWait = 20.0f;
    // This frame's update moves the emitter 3 px to x 403, its collision pass starts the blast
    // there, and the beams are no longer drawn.
    field.frame(20.0f);
    ASSERT_EQ(field.activeExplosions(), 1);
    // Where that frame's update carried the emitter: 20 ms at 150 px/s along heading 0.
    EXPECT_NEAR(field.activeExplosion()->getX(), 403.0f, 1e-3);
    EXPECT_EQ(field.activeExplosion()->getY(), 250.0f);
    EXPECT_EQ(field.activeExplosion()->getSprite().getFrame(), 17);
    EXPECT_TRUE(isNear(field.pixel(5, 250), testsupport::FIELD_BACKGROUND, 3)) << field.pixel(5, 250);

    while (laser.isTriggered() && restartWait < 1000.0f) {
        field.frame(20.0f);
        restartWait += 20.0f;
    }
    // Five frames of 20 ms, with the one that started the explosion counted as the first.
    EXPECT_EQ(restartWait, 100.0f);
    EXPECT_FALSE(laser.isCapturing());
    EXPECT_FALSE(laser.isArmed());
    EXPECT_EQ(laser.getDamage(), 0);
    EXPECT_EQ(laser.getVerticalBeam().getFrame(), 1);
    EXPECT_EQ(laser.getHorizontalBeam().getFrame(), 1);
    EXPECT_LE(field.activeExplosions(), 1);
    // It starts again from the captured ship, which it no longer follows.
    EXPECT_NEAR(laser.getX(), 400.0f, 3.0f * 20.0f * 0.15f + 1e-3f);
    // Allows three frames of 20 ms at 0.15 px per ms, 9 px in all, plus a little for rounding.
    EXPECT_NEAR(laser.getY(), 250.0f, 3.0f * 20.0f * 0.15f + 1e-3f);
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH - 50);
}

TEST_F(LaserArrayTest, ALongFrameRightAfterTheCaptureStillShowsTheExplosion)
{
    LaserArray& laser = captureShip(0, 400.0f, 250.0f);
    while (!laser.isTriggered()) {
        field.frame(CAPTURE_FRAME_MS);
    }
    // Longer than the whole 100 ms restart wait. The emitter must stay triggered through this
    // frame all the same, because the collision pass that starts the blast comes after the update;
    // only the next frame may restart it.
    field.frame(150.0f);
    EXPECT_EQ(field.activeExplosions(), 1);
    EXPECT_TRUE(laser.isTriggered());
    field.frame(150.0f);
    EXPECT_FALSE(laser.isTriggered());
    EXPECT_FALSE(laser.isCapturing());
}

TEST_F(LaserArrayTest, AnEmitterWithoutShipsToFollowOrZapStillRunsItsCapture)
{
    LaserArray laser;
    scriptRandom({1999, 0});
    field.load(laser);
    laser.update(ARMING_MS + 1.0f);
    laser.setX(200.0f);
    laser.setY(200.0f);
    // No ship or hit point pointers were set, so the capture has to run without reading a position
    // or taking points.
    laser.trigger(1);
    EXPECT_TRUE(laser.isCapturing());
    EXPECT_FALSE(laser.isFiring());
    laser.update(CAPTURE_FRAME_MS);
    laser.reveal();
    laser.draw();
    // Nothing to sit on: it drifts on along its heading.
    EXPECT_NEAR(laser.getX(), 215.0f, 1e-3);
    EXPECT_EQ(laser.getY(), 200.0f);
    EXPECT_TRUE(laser.isCapturing());
}

TEST_F(LaserArrayTest, ACapturingEmitterDriftsBetweenDrawsAndZapsFromWhereItDrifted)
{
    // Heading 0 at 150 px/s: a 100 ms frame carries the emitter 15 px to the right of
    // the captured ship before the collision pass looks at the beams.
    LaserArray& laser = captureShip(1, 300.0f, 300.0f);
    // 25 px from the captured ship at 300, so out of reach, but 10 px from the 315 that the
    // emitter drifts to. A zap proves that the drifted position counts.
    field.placeShip(0, 325.0f, 100.0f);
    field.registry.update(100.0f);
    EXPECT_NEAR(laser.getX(), 315.0f, 1e-3);
    EXPECT_EQ(laser.getY(), 300.0f);
    field.registry.collide();
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH - 30) << "325 lies within 20 px of the drifted 315";
    EXPECT_TRUE(laser.isFiring());
    field.registry.settle();
    field.registry.drawAll();
    // Drawing moves the emitter back, so the drift is visible only between the update and this
    // point.
    EXPECT_EQ(laser.getX(), 300.0f) << "shown on the captured ship";
}

TEST_F(LaserArrayTest, ACapturingEmitterBouncesOffTheWalls)
{
    LaserArray& laser = captureShip(1, 612.0f, 300.0f);
    // 612 + 15 = 627 passes the wall limit, so it is set to 617 and turned round as in free
    // flight. Drawing is left out because it would put the emitter back on the ship.
    field.registry.update(100.0f);
    EXPECT_NEAR(laser.getX(), 617.0f, 1e-3);
    EXPECT_EQ(laser.getAngle(), -180.0f);
}

TEST_F(LaserArrayTest, AZapFlashOutlastsTheCaptureAndTheRestart)
{
    LaserArray& laser = captureShip(1, 300.0f, 300.0f);
    // Player 1's ship stays off the beams until the capture's last frame shows.
    field.placeShip(0, 500.0f, 100.0f);
    float elapsed = 0.0f;
    while (!laser.isTriggered() && elapsed < 5000.0f) {
        field.registry.update(10.0f);
        elapsed += 10.0f;
        // Checked between the update and the collision pass, so the zap starts in the very pass in
        // which the last capture frame is first seen, as late as the capture allows.
        if (laser.getSprite().getFrame() == 16) {
            field.placeShip(0, 310.0f, 100.0f);
        }
        field.registry.collide();
        field.registry.settle();
        field.registry.drawAll();
    }
    ASSERT_TRUE(laser.isTriggered());
    ASSERT_TRUE(laser.isFiring());
    EXPECT_EQ(field.ship(0).getHitPoints(), FULL_HEALTH - 30);
    // Hidden emitter, lit flash: the flash is drawn whenever it plays.
    field.placeShip(0, 500.0f, 400.0f);
    // The ship has been moved away, so the colour at (310, 100) can come only from the flash,
    // which stays where the zap hit.
    field.frame(10.0f);
    ASSERT_TRUE(laser.isTriggered());
    EXPECT_TRUE(isNear(field.pixel(310, 100), ZAP, 3)) << field.pixel(310, 100);

    while (laser.isTriggered() && elapsed < 5000.0f) {
        field.frame(10.0f);
        elapsed += 10.0f;
    }
    // Seven 20 ms frames of flash against a 100 ms restart: the restart leaves it playing.
    EXPECT_FALSE(laser.isCapturing());
    EXPECT_TRUE(laser.isFiring());
    EXPECT_TRUE(isNear(field.pixel(310, 100), ZAP, 3)) << field.pixel(310, 100);
    // Another 100 ms on top of the restart exceeds the flash's 140 ms, so it must now be over.
    for (int i = 0; i < 10; ++i) {
        field.frame(10.0f);
    }
    EXPECT_FALSE(laser.isFiring());
}

} // namespace
