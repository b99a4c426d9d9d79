// Tests for Discharge: the charged Omega Laser, the charge spheres and the Power
// Conduit with its seeking blades.
#include "ships/Discharge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "objects/PlayField.h"
#include "weapons/ChargeLaser.h"
#include "weapons/EnergyBall.h"
#include "weapons/SeekBlade.h"
#include "support/ScriptedRandom.h"

using testsupport::isNear;
using testsupport::PlayField;
using testsupport::Rgb;
using testsupport::TestFrame;

namespace {

constexpr int FRAME_COUNT = 91;
constexpr float SHIP_X = 320.0f;
constexpr float SHIP_Y = 240.0f;
// Every frame of the test set shows for 100 ms, so a 100 ms update moves a sprite on
// by one frame and a 10 ms update leaves it where it is.
constexpr float STEP_MS = 100.0f;
constexpr float SHORT_MS = 10.0f;
constexpr Rgb OUTER_GLOW{250, 60, 60};
constexpr Rgb INNER_GLOW{60, 250, 60};

std::vector<TestFrame>
dischargeFrames()
{
    std::vector<TestFrame> frames(FRAME_COUNT, TestFrame{10, 10, 100});
    auto set = [&](int first, int last, const TestFrame& look) {
        for (int frame = first; frame <= last; ++frame) {
            frames[static_cast<std::size_t>(frame - 1)] = look;
        }
    };
    set(1, 5, TestFrame{30, 30, 100});
    set(6, 6, TestFrame{100, 10, 100});
    set(7, 7, TestFrame{110, 20, 100});
    set(8, 14, TestFrame{30, 30, 100});
    set(33, 38, TestFrame{10, 10, 100, OUTER_GLOW});
    set(39, 47, TestFrame{10, 10, 100, INNER_GLOW});
    set(69, 84, TestFrame{30, 30, 100});
    return frames;
}

class DischargeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.loadFrames(dischargeFrames());
        ship = makeShip();
    }

    std::unique_ptr<Discharge> makeShip()
    {
        auto made = std::make_unique<Discharge>();
        EXPECT_TRUE(made->load(field.getFrames(), field.getBackground(), nullptr, 1));
        made->setX(SHIP_X);
        made->setY(SHIP_Y);
        made->setTarget(&opponentX, &opponentY);
        // Every gate open.
        made->update(SHORT_MS);
        return made;
    }

    // One frame of the match: the pilot's fire controls, the update, the erase and draw passes.
    void frame(float ms, bool primaryHeld = false)
    {
        if (primaryHeld) {
            ship->firePrimary();
        }
        ship->update(ms);
        segmentsInPlay = ship->getBeam().activeCount();
        ship->conceal();
        ship->erase();
        ship->revealWeapons();
        ship->drawWeapons();
        ship->reveal();
        ship->draw();
    }

    // Holds the primary for held frames of 100 ms (one charge level each), then lets go.
    void chargeAndRelease(int held)
    {
        for (int i = 0; i < held; ++i) {
            frame(STEP_MS, true);
        }
        frame(SHORT_MS);
    }

    void expectBeamOnTheNose(float facing)
    {
        const double radians = facing * 3.14159265 / 180.0;
        for (int i = 0; i < Discharge::BEAM_SEGMENTS; ++i) {
            SCOPED_TRACE("segment " + std::to_string(i));
            const ChargeLaser& segment = ship->getBeam()[i];
            const float ahead = 28.0f * i + 20.0f;
            EXPECT_NEAR(segment.getX(), ship->getX() + ahead * std::cos(radians), 1e-2);
            EXPECT_NEAR(segment.getY(), ship->getY() - ahead * std::sin(radians), 1e-2);
            EXPECT_FLOAT_EQ(segment.getAngle(), facing);
        }
    }

    PlayField field;
    std::unique_ptr<Discharge> ship;
    // Beam segments in play for the last frame's hit test, between its update and its
    // erase pass (which takes out those beyond the area until the hold brings them back).
    int segmentsInPlay = 0;
    float opponentX = 520.0f;
    float opponentY = 240.0f;
};

TEST_F(DischargeTest, CarriesSixtySegmentsTwoHundredSpheresAndAHundredBlades)
{
    EXPECT_EQ(ship->primaryCount(), 60);
    EXPECT_EQ(ship->secondaryCount(), 200);
    EXPECT_EQ(ship->specialCount(), 100);
    EXPECT_EQ(ship->getMaxSpeed(), 300.0f);
    EXPECT_EQ(ship->getHitPoints(), 1000);
    ship->takeDamage(100);
    EXPECT_EQ(ship->getHitPoints(), 905);
}

TEST_F(DischargeTest, HoldingThePrimaryShowsTheGlowsAheadOfTheShip)
{
    frame(SHORT_MS, true);
    // Facing up: the outer glow 105 px ahead, the inner one 75 px ahead.
    EXPECT_TRUE(isNear(field.pixel(320, 135), OUTER_GLOW, 3)) << field.pixel(320, 135);
    EXPECT_TRUE(isNear(field.pixel(320, 165), INNER_GLOW, 3)) << field.pixel(320, 165);
    EXPECT_EQ(ship->getInnerGlow().getFrame(), 39);
    EXPECT_EQ(segmentsInPlay, 0) << "nothing fires while the charge builds";

    // The glows grow only in frames the control is held.
    frame(STEP_MS, true);
    EXPECT_EQ(ship->getInnerGlow().getFrame(), 40);
    EXPECT_EQ(ship->getOuterGlow().getFrame(), 34);
}

TEST_F(DischargeTest, ATapFiresTheWeakestBeamInTheNextFrame)
{
    frame(SHORT_MS, true);
    frame(SHORT_MS);
    EXPECT_EQ(segmentsInPlay, Discharge::BEAM_SEGMENTS);
    EXPECT_FLOAT_EQ(ship->getBeamHold(), 50.0f);
    expectBeamOnTheNose(90.0f);
    const Sprite& look = ship->getBeam()[0].getSprite();
    EXPECT_EQ(look.getFirstFrame(), 62);
    EXPECT_EQ(look.getFrame(), 62);
    EXPECT_EQ(look.getLastFrame(), 62);
    // The glows vanish once the control is let go.
    frame(SHORT_MS);
    EXPECT_TRUE(ship->getOuterGlow().isErased());
    EXPECT_TRUE(ship->getInnerGlow().isErased());
}

struct LevelCase {
    int heldSteps;
    int chargeFrame;
    int segmentFirst;
    int segmentLast;
    float holdMs;
};

TEST_F(DischargeTest, TheChargeAtReleasePicksTheBeam)
{
    const LevelCase cases[] = {
        {1, 40, 62, 62, 50.0f},  {2, 41, 60, 62, 150.0f}, {3, 42, 60, 62, 150.0f}, {4, 43, 55, 59, 250.0f},
        {5, 44, 55, 59, 250.0f}, {6, 45, 48, 54, 350.0f}, {7, 46, 48, 54, 350.0f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE("charge frame " + std::to_string(c.chargeFrame));
        ship = makeShip();
        for (int i = 0; i < c.heldSteps; ++i) {
            frame(STEP_MS, true);
        }
        ASSERT_EQ(ship->getInnerGlow().getFrame(), c.chargeFrame);
        ASSERT_EQ(segmentsInPlay, 0);
        frame(SHORT_MS);
        EXPECT_EQ(segmentsInPlay, Discharge::BEAM_SEGMENTS);
        EXPECT_FLOAT_EQ(ship->getBeamHold(), c.holdMs);
        for (int i : {0, 59}) {
            const Sprite& look = ship->getBeam()[i].getSprite();
            EXPECT_EQ(look.getFirstFrame(), c.segmentFirst);
            EXPECT_EQ(look.getLastFrame(), c.segmentLast);
        }
    }
}

TEST_F(DischargeTest, AFullChargeFiresTheStrongestBeamWhileStillHeld)
{
    for (int i = 0; i < 7; ++i) {
        frame(STEP_MS, true);
    }
    EXPECT_EQ(segmentsInPlay, 0);
    frame(STEP_MS, true);
    EXPECT_EQ(ship->getInnerGlow().getFrame(), 47);
    EXPECT_EQ(segmentsInPlay, Discharge::BEAM_SEGMENTS);
    EXPECT_FLOAT_EQ(ship->getBeamHold(), 350.0f);
    EXPECT_EQ(ship->getBeam()[30].getSprite().getFirstFrame(), 48);

    // Still held: the cooldown closes the gate, which reads as a release and fires the
    // same beam again, launching nothing new.
    const float nearX = ship->getBeam()[3].getX();
    ship->getBeam()[3].getSprite().setFirstFrame(60);
    ship->firePrimary();
    ship->update(SHORT_MS);
    EXPECT_EQ(ship->getBeam().activeCount(), Discharge::BEAM_SEGMENTS);
    EXPECT_EQ(ship->getBeam()[3].getSprite().getFirstFrame(), 48);
    EXPECT_EQ(ship->getBeam()[3].getX(), nearX);
    ship->conceal();
    ship->erase();
    ship->reveal();
    ship->draw();
    frame(SHORT_MS, true);
    EXPECT_TRUE(ship->getOuterGlow().isErased()) << "no new charge during the cooldown";
}

TEST_F(DischargeTest, TheCooldownOfTwoAndAHalfSecondsFollowsABeam)
{
    chargeAndRelease(1);
    for (int i = 0; i < 24; ++i) {
        frame(STEP_MS, true);
        ASSERT_TRUE(ship->getOuterGlow().isErased()) << "frame " << i;
    }
    frame(SHORT_MS, true);
    EXPECT_FALSE(ship->getOuterGlow().isErased()) << "charging again";
    EXPECT_EQ(ship->getInnerGlow().getFrame(), 39) << "a new charge starts from nothing";
}

TEST_F(DischargeTest, TheHeldBeamFollowsTheNoseAndRevivesSegmentsThatHit)
{
    chargeAndRelease(7);
    ASSERT_FLOAT_EQ(ship->getBeamHold(), 350.0f);

    ship->setAngle(30.0f);
    ship->setX(200.0f);
    Weapon* struck = ship->primaryWeapon(12);
    struck->detonate();
    // The registry's pass after the hit: the segment explodes and leaves play.
    struck->setActive(false);
    frame(SHORT_MS);
    expectBeamOnTheNose(30.0f);
    EXPECT_TRUE(struck->isActive());
    EXPECT_FALSE(struck->isDetonated());

    // Past the hold the beam stays where it is and nothing comes back.
    for (int i = 0; i < 35; ++i) {
        frame(SHORT_MS);
    }
    ship->setAngle(90.0f);
    struck->setActive(false);
    frame(SHORT_MS);
    EXPECT_FALSE(struck->isActive());
    EXPECT_NEAR(ship->getBeam()[1].getAngle(), 30.0f, 1e-3);
}

TEST_F(DischargeTest, ANewChargeDoesNotBringBackTheLastBeam)
{
    // A weak beam (50 ms) whose segment 5 is struck in its last held frame, with
    // time to live left.
    frame(SHORT_MS, true);
    for (int i = 0; i < 4; ++i) {
        frame(SHORT_MS);
    }
    Weapon* struck = ship->primaryWeapon(5);
    struck->setActive(false);
    for (int i = 0; i < 5; ++i) {
        frame(SHORT_MS);
    }
    ASSERT_EQ(segmentsInPlay, 0);

    frame(2600.0f);
    for (int i = 0; i < 3; ++i) {
        frame(SHORT_MS, true);
        EXPECT_EQ(segmentsInPlay, 0) << "charging frame " << i;
    }
}

TEST_F(DischargeTest, TheChargeHoldsThroughFramesMeasuredAsZeroMs)
{
    frame(SHORT_MS, true);
    frame(0.0f, true);
    frame(0.0f, true);
    EXPECT_EQ(segmentsInPlay, 0);
    EXPECT_FALSE(ship->getOuterGlow().isErased());
    frame(STEP_MS, true);
    EXPECT_EQ(ship->getInnerGlow().getFrame(), 40);
    frame(0.0f);
    EXPECT_EQ(segmentsInPlay, Discharge::BEAM_SEGMENTS) << "let go";
}

TEST_F(DischargeTest, FourSpheresDropSeventyPixelsBehindHeadingBackwards)
{
    frame(101.0f);
    ship->fireSecondary();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const EnergyBall& sphere = ship->getSpheres()[i];
        ASSERT_TRUE(sphere.isActive());
        EXPECT_NEAR(sphere.getX(), SHIP_X, 1e-3);
        EXPECT_NEAR(sphere.getY(), SHIP_Y + 70.0f, 1e-3);
        EXPECT_FLOAT_EQ(sphere.getBaseHeading(), -90.0f);
    }
    EXPECT_FALSE(ship->getSpheres()[4].isActive());
    frame(50.0f);
    ship->fireSecondary();
    EXPECT_FALSE(ship->getSpheres()[4].isActive()) << "100 ms between drops";
    frame(51.0f);
    ship->fireSecondary();
    EXPECT_EQ(ship->getSpheres().activeCount(), 8);
}

struct PoseStep {
    int frames;
    int first;
    int current;
    int last;
    bool conduit;
};

TEST_F(DischargeTest, TheConduitOpensStaysOpenForFiveSecondsAndCloses)
{
    frame(10001.0f);
    ship->fireSpecial();
    EXPECT_TRUE(ship->isConduitActive());
    EXPECT_EQ(ship->getSprite().getFirstFrame(), 69);
    EXPECT_EQ(ship->getSprite().getFrame(), 69);
    EXPECT_EQ(ship->getSprite().getLastFrame(), 72);

    // Frames of 100 ms from the special: the state after that many of them.
    const PoseStep steps[] = {
        {2, 69, 71, 72, true},   // opening
        {3, 72, 72, 72, true},   // open once frame 72 is reached
        {49, 72, 72, 72, true},  // 4900 ms
        {50, 73, 73, 75, false}, // closing from 5000 ms
        {51, 73, 74, 75, false}, {52, 1, 1, 1, false}, // closed once frame 75 is reached
        {60, 1, 1, 1, false},
    };
    int done = 0;
    for (const PoseStep& step : steps) {
        while (done < step.frames) {
            frame(STEP_MS);
            ++done;
        }
        SCOPED_TRACE("after " + std::to_string(step.frames) + " frames");
        EXPECT_EQ(ship->getSprite().getFirstFrame(), step.first);
        EXPECT_EQ(ship->getSprite().getFrame(), step.current);
        EXPECT_EQ(ship->getSprite().getLastFrame(), step.last);
        EXPECT_EQ(ship->isConduitActive(), step.conduit);
    }
}

TEST_F(DischargeTest, AWreckOpeningTheConduitKeepsItsDeathFrames)
{
    ship->takeDamage(5000);
    frame(10001.0f);
    ship->fireSpecial();
    frame(STEP_MS);
    EXPECT_EQ(ship->getSprite().getFirstFrame(), 8);
    EXPECT_EQ(ship->getSprite().getLastFrame(), 14);
    EXPECT_EQ(ship->getBlades().activeCount(), 0) << "a wreck fires nothing";
}

struct ConduitCase {
    float gapPx;
    // Frames of 10 ms after the special, and the blades fired by then.
    int frames;
    int blades;
};

TEST_F(DischargeTest, TheConduitFiresFasterAsTheShipsCloseIn)
{
    // A blade every half as many ms as there are pixels between the ships.
    const ConduitCase cases[] = {
        {100.0f, 1, 1}, {100.0f, 5, 1}, {100.0f, 6, 2}, {100.0f, 11, 3},
        {600.0f, 30, 1}, {600.0f, 31, 2}, {600.0f, 61, 3},
    };
    for (const ConduitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gapPx) + " px, " + std::to_string(c.frames) + " frames");
        ship = makeShip();
        // At the left margin, the blades flying right stay in the area throughout.
        ship->setX(20.0f);
        opponentX = 20.0f + c.gapPx;
        frame(10001.0f);
        ship->fireSpecial();
        for (int i = 0; i < c.frames; ++i) {
            frame(SHORT_MS);
        }
        EXPECT_EQ(ship->getBlades().activeCount(), c.blades);
    }
}

struct AimCase {
    const char* where;
    float opponentX;
    float opponentY;
    // randomInt() draw of the stray: 10 flies true, 0 strays 10 degrees clockwise.
    int draw;
    float heading;
};

TEST_F(DischargeTest, ConduitBladesFlyAtTheOpponentWithinTenDegrees)
{
    const AimCase cases[] = {
        {"right", 520.0f, 240.0f, 10, 0.0f},      {"right, straying clockwise", 520.0f, 240.0f, 0, 350.0f},
        {"above", 320.0f, 40.0f, 10, 90.0f},      {"left", 120.0f, 240.0f, 19, 189.0f},
        {"below", 320.0f, 440.0f, 10, 270.0f},    {"up and right", 420.0f, 140.0f, 15, 50.0f},
        {"on the ship: along the facing", 320.0f, 240.0f, 10, 90.0f},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.where);
        ship = makeShip();
        opponentX = c.opponentX;
        opponentY = c.opponentY;
        frame(10001.0f);
        ship->fireSpecial();
        scriptRandom({c.draw});
        frame(SHORT_MS);
        ASSERT_EQ(ship->getBlades().activeCount(), 1);
        const Weapon& blade = ship->getBlades()[0];
        EXPECT_EQ(blade.getX(), SHIP_X);
        EXPECT_NEAR(std::fmod(blade.getAngle(), 360.0f), c.heading, 1e-3);
    }
}

} // namespace
