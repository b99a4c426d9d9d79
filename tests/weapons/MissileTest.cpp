// Tests for the missiles and mines: their rows, their paths over scripted frames,
// how they end and how they hit.
#include "weapons/MissileTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "base/Angles.h"
#include "base/Random.h"
#include "weapons/EnergyBall.h"
#include "weapons/Mine.h"
#include "weapons/Ninjastar.h"
#include "weapons/SiegeMissile.h"
#include "weapons/SplitMine.h"
#include "weapons/StingerMissile.h"
#include "weapons/WeaponField.h"
#include "support/ScriptedRandom.h"

using namespace weapontest;

namespace {

// Every frame number these weapons use lies within 1..49.
constexpr int SET_FRAMES = 49;
constexpr float LAUNCH_X = 320.0f;
constexpr float LAUNCH_Y = 240.0f;
constexpr float TOLERANCE_PX = 1e-3f;

double
cosDeg(double degrees)
{
    return std::cos(degrees * angles::PI / 180.0);
}

double
sinDeg(double degrees)
{
    return std::sin(degrees * angles::PI / 180.0);
}

class MissileTest : public WeaponField {
protected:
    // Frames of 4 x 4 px shown for 10 ms each.
    MissileTest()
        : WeaponField(SET_FRAMES, TestFrame{4, 4, 10})
    {
    }
};

using Loader = std::function<void(Weapon&)>;

template <typename Kind>
std::unique_ptr<Weapon>
launched(const Loader& load)
{
    auto weapon = std::make_unique<Kind>();
    load(*weapon);
    weapon->launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    return weapon;
}

std::unique_ptr<Weapon>
launchedSmallMine(const Loader& load)
{
    auto mine = std::make_unique<SplitMine>();
    load(*mine);
    mine->splitLaunch(LAUNCH_X, LAUNCH_Y, 0.0f);
    return mine;
}

struct Row {
    const char* name;
    std::function<std::unique_ptr<Weapon>(const Loader&)> launch;
    Look look;
    float speedPxPerS;
    // 0: flies until it hits or leaves.
    float lifetimeMs;
    // At the end of its lifetime: true explodes, false vanishes.
    bool explodes;
};

TEST_F(MissileTest, EachKindHasItsFramesDamageSpeedAndEndOfLife)
{
    // The energy ball draws its side (odd: +1), swing limit, head start and speed.
    constexpr int ENERGY_BALL_SPEED_DRAW = 150;
    const Row rows[] = {
        {"StingerMissile", launched<StingerMissile>, {13, 14, 15, 18, 5}, 750.0f, 3000.0f, true},
        {"SiegeMissile", launched<SiegeMissile>, {8, 9, 10, 12, 1}, 800.0f, 0.0f, false},
        {"EnergyBall", launched<EnergyBall>, {15, 27, 28, 32, 3}, 400.0f + ENERGY_BALL_SPEED_DRAW, 0.0f, false},
        {"Ninjastar", launched<Ninjastar>, {11, 13, 15, 15, 5}, 100.0f, 2000.0f, false},
        {"Mine", launched<Mine>, {19, 22, 15, 18, 25}, 25.0f, 5000.0f, true},
        {"SplitMine large", launched<SplitMine>, {42, 43, 46, 49, 60}, 50.0f, 8000.0f, true},
        {"SplitMine small", launchedSmallMine, {44, 45, 46, 49, 15}, 200.0f, 4000.0f, true},
    };
    const Loader loader = [this](Weapon& weapon) { load(weapon); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        scriptRandom({1, 0, 0, ENERGY_BALL_SPEED_DRAW});
        std::unique_ptr<Weapon> weapon = row.launch(loader);
        EXPECT_TRUE(weapon->isActive());
        expectLook(*weapon, row.look);
        EXPECT_EQ(weapon->getSprite().getFrame(), row.look.flightFirst);
        EXPECT_EQ(weapon->getSpeed(), row.speedPxPerS);
        EXPECT_EQ(weapon->getStunTime(), -1.0f);
        EXPECT_EQ(weapon->getSlowTime(), -1.0f);

        // 100 ms steps: alive one step before its lifetime, spent on the step that reaches it.
        const int lastStep = row.lifetimeMs > 0.0f ? static_cast<int>(row.lifetimeMs / 100.0f) : 100;
        run(*weapon, lastStep - 1, 100.0f);
        EXPECT_TRUE(weapon->isActive());
        EXPECT_FALSE(weapon->isDetonated());
        run(*weapon, 1, 100.0f);
        const bool spent = row.lifetimeMs > 0.0f;
        EXPECT_EQ(weapon->isActive(), !spent || row.explodes);
        EXPECT_EQ(weapon->isDetonated(), spent && row.explodes);
    }
}

TEST_F(MissileTest, EachKindStrikesWhatItsImageOverlaps)
{
    const std::function<std::unique_ptr<Weapon>(const Loader&)> kinds[] = {
        launched<StingerMissile>, launched<SiegeMissile>, launched<EnergyBall>, launched<Ninjastar>,
        launched<Mine>,           launched<SplitMine>,    launchedSmallMine,
    };
    const Loader loader = [this](Weapon& weapon) { load(weapon); };
    Object victim;
    load(victim, players::PLAYER_TWO);
    victim.setX(LAUNCH_X);
    victim.setY(LAUNCH_Y);
    victim.reveal();
    victim.draw();
    for (const auto& launch : kinds) {
        std::unique_ptr<Weapon> weapon = launch(loader);
        weapon->reveal();
        weapon->draw();
        EXPECT_TRUE(victim.collidesWith(*weapon));
        weapon->detonate();
        EXPECT_TRUE(weapon->isDetonated());
        weapon->conceal();
        weapon->erase();
    }
}

// Launched 412 px from the opponent straight past it, at 7.5 px per 10 ms: the gap
// falls below 200 px at x = 332.5 (after 31 updates), not at x = 325 (201.6 px).
TEST_F(MissileTest, AStingerFliesStraightUntilItIsWithin200PixelsThenTurnsIn)
{
    float opponentX = 500.0f;
    float opponentY = 140.0f;
    StingerMissile stinger;
    load(stinger);
    stinger.setTarget(&opponentX, &opponentY);
    stinger.stopHoming();
    stinger.launch(100.0f, LAUNCH_Y, 0.0f);

    run(stinger, 30);
    EXPECT_NEAR(stinger.getX(), 325.0f, TOLERANCE_PX);
    EXPECT_NEAR(stinger.getY(), LAUNCH_Y, TOLERANCE_PX);
    EXPECT_EQ(stinger.getAngle(), 0.0f);
    EXPECT_FALSE(stinger.isHoming());

    run(stinger, 1);
    EXPECT_TRUE(stinger.isHoming());
    EXPECT_EQ(stinger.getAngle(), 0.0f);

    // The turn toward the opponent (up and right) starts the next update, 5 degrees
    // per 10 ms, after that update's move along the old heading.
    run(stinger, 1);
    EXPECT_NEAR(stinger.getX(), 340.0f, TOLERANCE_PX);
    EXPECT_NEAR(stinger.getAngle(), 5.0f, 1e-4);
    run(stinger, 1);
    EXPECT_NEAR(stinger.getX(), 340.0 + 7.5 * cosDeg(5.0), TOLERANCE_PX);
    EXPECT_NEAR(stinger.getY(), LAUNCH_Y - 7.5 * sinDeg(5.0), TOLERANCE_PX);
    EXPECT_NEAR(stinger.getAngle(), 10.0f, 1e-4);
}

TEST_F(MissileTest, AStingerWithoutAnOpponentFliesStraight)
{
    StingerMissile stinger;
    load(stinger);
    stinger.launch(100.0f, LAUNCH_Y, 0.0f);
    run(stinger, 20);
    EXPECT_NEAR(stinger.getX(), 250.0f, TOLERANCE_PX);
    EXPECT_EQ(stinger.getAngle(), 0.0f);
    EXPECT_FALSE(stinger.isHoming());
}

// Draw 30 gives a wander of 30 % 40 - 19 = 11 degrees at 1 degree per 10 ms; draw 5
// gives -14. Each update moves 8 px along the heading before turning it.
TEST_F(MissileTest, ASiegeMissileWandersByItsDrawnTurnsAndFliesAlongThem)
{
    scriptRandom({30, 5});
    SiegeMissile missile;
    load(missile);
    missile.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    EXPECT_EQ(missile.getWanderTurn(), 11.0f);

    run(missile, 3);
    EXPECT_NEAR(missile.getAngle(), 93.0f, 1e-4);
    EXPECT_NEAR(missile.getX(), LAUNCH_X + 8.0 * (cosDeg(90) + cosDeg(91) + cosDeg(92)), TOLERANCE_PX);
    EXPECT_NEAR(missile.getY(), LAUNCH_Y - 8.0 * (sinDeg(90) + sinDeg(91) + sinDeg(92)), TOLERANCE_PX);

    run(missile, 8);
    EXPECT_NEAR(missile.getAngle(), 101.0f, 1e-4);
    // Done: the next update draws the next wander and does not turn.
    run(missile, 1);
    EXPECT_NEAR(missile.getAngle(), 101.0f, 1e-4);
    EXPECT_EQ(missile.getWanderTurn(), -14.0f);
    EXPECT_EQ(missile.getWanderDone(), 0.0f);
    run(missile, 1);
    EXPECT_NEAR(missile.getAngle(), 100.0f, 1e-4);
}

TEST_F(MissileTest, ASiegeMissileThatDrawsNoWanderDrawsAgainNextUpdate)
{
    // 19 % 40 - 19 = 0, then 39 % 40 - 19 = 20.
    scriptRandom({19, 39});
    SiegeMissile missile;
    load(missile);
    missile.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    run(missile, 1);
    EXPECT_EQ(missile.getAngle(), 90.0f);
    EXPECT_EQ(missile.getWanderTurn(), 20.0f);
    run(missile, 1);
    EXPECT_NEAR(missile.getAngle(), 91.0f, 1e-4);
}

struct CurveCase {
    const char* name;
    // Side (odd +1, even -1), limit (170 + draw % 10), head start, speed (400 + draw % 200).
    int sideDraw;
    int limitDraw;
    int headStartDraw;
    int speedDraw;
    float headingAfterLaunch;
    float headingAfterOneUpdate;
    float finalHeading;
    float speedPxPerS;
};

TEST_F(MissileTest, AnEnergyBallSwingsRoundUntilItsLimitAndKeepsThatLine)
{
    const CurveCase cases[] = {
        // Heading 90, +1, limit 175: 12 degrees per 10 ms up to 90 + 175.
        {"left turn", 1, 5, 0, 100, 90.0f, 102.0f, 265.0f, 500.0f},
        // -1, limit 179, head start (150 x -1) % 200 = -150: down to 90 - 179.
        {"right turn", 2, 9, 150, 0, -60.0f, -72.0f, -89.0f, 400.0f},
        // 32767 % 200 = 167 degrees ahead of the swing at once.
        {"head start", 3, 0, 32767, 199, 257.0f, 260.0f, 260.0f, 599.0f},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptRandom({c.sideDraw, c.limitDraw, c.headStartDraw, c.speedDraw});
        EnergyBall ball;
        load(ball);
        ball.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
        EXPECT_EQ(ball.getAngle(), c.headingAfterLaunch);
        EXPECT_EQ(ball.getSpeed(), c.speedPxPerS);

        run(ball, 1);
        EXPECT_NEAR(ball.getAngle(), c.headingAfterOneUpdate, 1e-3);
        // Turned first, then moved along the new heading.
        const double step = c.speedPxPerS * STEP_MS * 0.001;
        EXPECT_NEAR(ball.getX(), LAUNCH_X + step * cosDeg(c.headingAfterOneUpdate), TOLERANCE_PX);
        EXPECT_NEAR(ball.getY(), LAUNCH_Y - step * sinDeg(c.headingAfterOneUpdate), TOLERANCE_PX);

        run(ball, 30);
        EXPECT_NEAR(ball.getAngle(), c.finalHeading, 1e-3);
        const float x = ball.getX();
        const float y = ball.getY();
        run(ball, 1);
        EXPECT_NEAR(ball.getX(), x + step * cosDeg(c.finalHeading), TOLERANCE_PX);
        EXPECT_NEAR(ball.getY(), y - step * sinDeg(c.finalHeading), TOLERANCE_PX);
    }
}

TEST_F(MissileTest, AnEnergyBallPlaysItsRunOnceThenLoopsItsTail)
{
    EnergyBall ball;
    load(ball);
    ball.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    // One 10 ms frame per update: 15 .. 27, then back to 22.
    run(ball, 12);
    EXPECT_EQ(ball.getSprite().getFrame(), 27);
    run(ball, 1);
    EXPECT_EQ(ball.getSprite().getFrame(), 22);
    EXPECT_EQ(ball.getSprite().getFirstFrame(), 22);

    ball.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    EXPECT_EQ(ball.getSprite().getFrame(), 15);
    EXPECT_EQ(ball.getSprite().getFirstFrame(), 15);
}

struct SpiralCase {
    const char* name;
    float headingDeg;
    float centreX;
    float centreY;
    // The spiral starts at the heading's number taken as radians and turns 10 per second.
    double phaseAfter1000Ms;
};

TEST_F(MissileTest, ANinjastarCirclesItsDriftingCentreOnAWideningSpiral)
{
    const SpiralCase cases[] = {
        {"heading right", 0.0f, LAUNCH_X + 100.0f, LAUNCH_Y, 10.0},
        {"heading up", 90.0f, LAUNCH_X, LAUNCH_Y - 100.0f, 100.0},
    };
    for (const SpiralCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ninjastar star;
        load(star);
        star.launch(LAUNCH_X, LAUNCH_Y, c.headingDeg);
        run(star, 100);
        // The centre has flown 100 px; the star is 100 px from it.
        EXPECT_NEAR(star.getCentreX(), c.centreX, 1e-2);
        EXPECT_NEAR(star.getCentreY(), c.centreY, 1e-2);
        EXPECT_NEAR(star.getSpiralRadius(), 100.0f, 1e-2);
        EXPECT_NEAR(star.getX(), c.centreX - std::cos(c.phaseAfter1000Ms) * 100.0, 0.1);
        EXPECT_NEAR(star.getY(), c.centreY - std::sin(c.phaseAfter1000Ms) * 100.0, 0.1);
        EXPECT_NEAR(angles::distance(star.getX(), star.getY(), star.getCentreX(), star.getCentreY()), 100.0f, 1e-2);
    }
}

TEST_F(MissileTest, AMineDriftsBackwardFromItsLaunchHeading)
{
    Mine mine;
    load(mine);
    mine.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    EXPECT_EQ(mine.getAngle(), 180.0f);
    run(mine, 10, 100.0f);
    EXPECT_NEAR(mine.getX(), LAUNCH_X - 25.0f, TOLERANCE_PX);
    EXPECT_NEAR(mine.getY(), LAUNCH_Y, TOLERANCE_PX);

    mine.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    EXPECT_EQ(mine.getAngle(), 270.0f);
}

TEST_F(MissileTest, ASplitMineIsLaidLargeAndHomingAndSplitsSmall)
{
    SplitMine mine;
    load(mine);
    mine.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    EXPECT_TRUE(mine.isBig());
    EXPECT_TRUE(mine.isHoming());
    EXPECT_EQ(mine.getAngle(), 270.0f);

    mine.splitLaunch(LAUNCH_X, LAUNCH_Y, 90.0f);
    EXPECT_FALSE(mine.isBig());
    EXPECT_TRUE(mine.isHoming());
    EXPECT_EQ(mine.getAngle(), 270.0f);

    // Relaunched after serving small, it is large again.
    mine.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    EXPECT_TRUE(mine.isBig());
    EXPECT_EQ(mine.getDamage(), 60);
    EXPECT_EQ(mine.getSpeed(), 50.0f);
    EXPECT_EQ(mine.getSprite().getFrame(), 42);
    EXPECT_EQ(mine.getSprite().getLastFrame(), 43);
}

// A fragment launched at heading 0 flies 180, the opponent straight ahead of the
// launch point at heading 0: 180 degrees off, so the turn goes up (increasing) by
// 5 degrees per 10 ms, each update moving 2 px along the heading before turning.
TEST_F(MissileTest, ASplitMineFragmentTurnsTowardTheOpponent)
{
    float opponentX = 520.0f;
    float opponentY = LAUNCH_Y;
    SplitMine mine;
    load(mine);
    mine.setTarget(&opponentX, &opponentY);
    mine.stopHoming();
    mine.splitLaunch(LAUNCH_X, LAUNCH_Y, 0.0f);

    run(mine, 1);
    EXPECT_NEAR(mine.getX(), LAUNCH_X - 2.0f, TOLERANCE_PX);
    EXPECT_NEAR(mine.getAngle(), 185.0f, 1e-4);
    run(mine, 1);
    EXPECT_NEAR(mine.getX(), LAUNCH_X - 2.0 + 2.0 * cosDeg(185.0), TOLERANCE_PX);
    EXPECT_NEAR(mine.getY(), LAUNCH_Y - 2.0 * sinDeg(185.0), TOLERANCE_PX);
    EXPECT_NEAR(mine.getAngle(), 190.0f, 1e-4);
}

TEST_F(MissileTest, ASplitMineWithoutAnOpponentCreepsStraightBack)
{
    SplitMine mine;
    load(mine);
    mine.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    run(mine, 10, 100.0f);
    EXPECT_NEAR(mine.getX(), LAUNCH_X - 50.0f, TOLERANCE_PX);
    EXPECT_NEAR(mine.getY(), LAUNCH_Y, TOLERANCE_PX);
    EXPECT_EQ(mine.getAngle(), 180.0f);
}

} // namespace
