// Tests for the chaos missile (zigzag) and the devastation missile (straight until
// its ship re-aims it): their rows, their motion frame by frame, their end and a hit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SilentWav.h"
#include "base/Random.h"
#include "match/ObjectManager.h"
#include "ships/Nightmare.h"
#include "ships/Onslaught.h"
#include "weapons/ChaosMissile.h"
#include "weapons/DevastationMissile.h"
#include "weapons/WeaponField.h"
#include "support/ScriptedRandom.h"

using namespace weapontest;

namespace {

// Every frame either missile or its ship uses lies within 1..25.
constexpr int SET_FRAMES = 25;
constexpr float LAUNCH_X = 100.0f;
constexpr float LAUNCH_Y = 240.0f;

class ChaosDevastationTest : public WeaponField {
protected:
    ChaosDevastationTest()
        : WeaponField(SET_FRAMES, TestFrame{4, 4, 10})
    {
    }
};

struct RowCase {
    const char* name;
    Maker create;
    Look look;
    // Distance flown along the heading in ten 10 ms updates.
    float pxIn100Ms;
};

TEST_F(ChaosDevastationTest, EachMissileHasItsFramesDamageAndSpeed)
{
    const RowCase rows[] = {
        {"ChaosMissile", make<ChaosMissile>, {19, 20, 21, 23, 2}, 100.0f},
        {"DevastationMissile", make<DevastationMissile>, {6, 7, 8, 11, 20}, 30.0f},
    };
    for (const RowCase& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Weapon> missile = row.create();
        load(*missile);
        expectLook(*missile, row.look);
        EXPECT_TRUE(missile->isCollidable());
        EXPECT_EQ(missile->getStunTime(), -1.0f);
        EXPECT_EQ(missile->getSlowTime(), -1.0f);

        // Heading straight up, the chaos missile's sway is all sideways.
        scriptRandom({150, 0});
        missile->launch(LAUNCH_X, LAUNCH_Y, 90.0f);
        for (int i = 0; i < 10; ++i) {
            missile->update(10.0f);
        }
        EXPECT_NEAR(missile->getY(), LAUNCH_Y - row.pxIn100Ms, 1e-3);
        EXPECT_EQ(missile->getAngle(), 90.0f);
        EXPECT_FALSE(missile->isHoming());
    }
}

struct DrawCase {
    int amplitudeDraw;
    int speedDraw;
    float amplitudePx;
    float swayPxPerS;
};

TEST_F(ChaosDevastationTest, AChaosMissileDrawsItsSwingAtEachLaunch)
{
    // Amplitude: draw % 201 - 100, and 1 instead of 0. Speed: 150 + draw % 351.
    const DrawCase cases[] = {
        {0, 0, -100.0f, 150.0f},   {200, 350, 100.0f, 500.0f}, {100, 351, 1.0f, 150.0f},
        {201, 702, -100.0f, 150.0f}, {130, 50, 30.0f, 200.0f},  {99, 1, -1.0f, 151.0f},
    };
    ChaosMissile missile;
    load(missile);
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.amplitudeDraw);
        scriptRandom({c.amplitudeDraw, c.speedDraw});
        missile.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
        EXPECT_EQ(missile.getSwayAmplitude(), c.amplitudePx);
        EXPECT_EQ(missile.getSwaySpeed(), c.swayPxPerS);
        EXPECT_EQ(missile.getSwayDone(), 0.0f);
    }
}

TEST_F(ChaosDevastationTest, AChaosMissileSwingsOutToItsSideAndBackWhileFlyingOn)
{
    // Amplitude 30 px to the right at 200 px/s; heading right, the right is screen down.
    // Each 50 ms frame: 50 px on, 10 px aside, until 30 px are covered; then a frame
    // without a side step while the swing turns round.
    scriptRandom({130, 50});
    ChaosMissile missile;
    load(missile);
    missile.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    const float offsets[] = {10, 20, 30, 30, 20, 10, 0, 0, 10, 20};
    for (int frame = 0; frame < 10; ++frame) {
        SCOPED_TRACE(frame + 1);
        missile.update(50.0f);
        EXPECT_NEAR(missile.getX(), LAUNCH_X + 50.0f * static_cast<float>(frame + 1), 1e-3);
        EXPECT_NEAR(missile.getY(), LAUNCH_Y + offsets[frame], 1e-3);
        EXPECT_EQ(missile.getAngle(), 0.0f);
    }
}

struct SideCase {
    const char* name;
    float headingDeg;
    int amplitudeDraw;
    // Position after one 50 ms frame at 200 px/s of sway and 1000 px/s of flight.
    float x;
    float y;
};

TEST_F(ChaosDevastationTest, TheSwingGoesToTheRightOfTheFlightForAPositiveAmplitude)
{
    const SideCase cases[] = {
        {"right, swinging right", 0.0f, 130, 150.0f, 250.0f},
        {"right, swinging left", 0.0f, 70, 150.0f, 230.0f},
        {"up, swinging right", 90.0f, 130, 110.0f, 190.0f},
        {"up, swinging left", 90.0f, 70, 90.0f, 190.0f},
        {"left, swinging right", 180.0f, 130, 50.0f, 230.0f},
        {"down, swinging right", 270.0f, 130, 90.0f, 290.0f},
    };
    ChaosMissile missile;
    load(missile);
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptRandom({c.amplitudeDraw, 50});
        missile.launch(LAUNCH_X, LAUNCH_Y, c.headingDeg);
        missile.update(50.0f);
        EXPECT_NEAR(missile.getX(), c.x, 1e-3);
        EXPECT_NEAR(missile.getY(), c.y, 1e-3);
    }
}

TEST_F(ChaosDevastationTest, AChaosMissileOfNoDrawnAmplitudeStillSwaysAPixel)
{
    // 150 px/s in 10 ms frames: a 1.5 px step covers the 1 px swing at once.
    scriptRandom({100, 0});
    ChaosMissile missile;
    load(missile);
    missile.launch(LAUNCH_X, LAUNCH_Y, 90.0f);
    const float offsets[] = {1.5f, 1.5f, 0.0f, 0.0f, 1.5f};
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE(frame + 1);
        missile.update(10.0f);
        EXPECT_NEAR(missile.getX(), LAUNCH_X + offsets[frame], 1e-3);
    }
}

TEST_F(ChaosDevastationTest, AChaosMissileFliesUntilItLeavesTheArea)
{
    scriptRandom({130, 50});
    ChaosMissile missile;
    load(missile);
    missile.launch(600.0f, LAUNCH_Y, 0.0f);
    // No lifetime: it ends only by leaving the area (or by a hit).
    int frames = 0;
    while (missile.isActive() && frames < 100) {
        missile.update(10.0f);
        missile.conceal();
        missile.erase();
        ++frames;
    }
    // 1000 px/s from x = 600: the 4 px image is wholly past 740 after 15 frames.
    EXPECT_FALSE(missile.isActive());
    EXPECT_EQ(frames, 15);
    EXPECT_FALSE(missile.isDetonated());
}

TEST_F(ChaosDevastationTest, ADevastationMissileExplodesTenSecondsAfterEveryLaunch)
{
    DevastationMissile missile;
    load(missile);
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        missile.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
        for (int i = 0; i < 99; ++i) {
            missile.update(100.0f);
        }
        EXPECT_TRUE(missile.isActive());
        EXPECT_FALSE(missile.isDetonated());
        missile.update(100.0f);
        EXPECT_TRUE(missile.isDetonated());
        // 300 px/s for ten seconds, never turning.
        EXPECT_NEAR(missile.getX(), LAUNCH_X + 3000.0f, 1e-2);
        EXPECT_EQ(missile.getAngle(), 0.0f);
    }
}

TEST_F(ChaosDevastationTest, ADevastationMissileHomesOnlyOnceReAimed)
{
    DevastationMissile missile;
    load(missile);
    float aimX = LAUNCH_X;
    float aimY = 40.0f;
    missile.setTarget(&aimX, &aimY);
    missile.stopHoming();
    missile.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    missile.update(20.0f);
    EXPECT_EQ(missile.getAngle(), 0.0f);

    // Re-aimed at a point straight above the launch: it turns left at 0.5 degrees
    // per ms after each 6 px step.
    missile.setTarget(&aimX, &aimY);
    missile.update(20.0f);
    EXPECT_NEAR(missile.getX(), LAUNCH_X + 12.0f, 1e-3);
    EXPECT_NEAR(missile.getY(), LAUNCH_Y, 1e-3);
    EXPECT_NEAR(missile.getAngle(), 10.0f, 1e-3);
    missile.update(20.0f);
    EXPECT_NEAR(missile.getAngle(), 20.0f, 1e-3);
    EXPECT_TRUE(missile.isHoming());
}

TEST_F(ChaosDevastationTest, ADevastationMissileHomingOnNothingFliesStraight)
{
    DevastationMissile missile;
    load(missile);
    missile.setTarget(nullptr, nullptr);
    missile.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    missile.startHoming();
    missile.update(100.0f);
    EXPECT_NEAR(missile.getX(), LAUNCH_X + 30.0f, 1e-3);
    EXPECT_EQ(missile.getAngle(), 0.0f);
}

TEST_F(ChaosDevastationTest, ADevastationMissileLoadsItsExplosionSoundOnceWithItsPool)
{
    AudioManager audio;
    field.getScratch().write("Data/Sound/Explode.wav", testsupport::silentWav(100));
    DevastationMissile missile;
    load(missile);
    const Sound* sound = missile.getExplosionSound();
    EXPECT_EQ(sound->getFileName(), "Data/Sound/Explode.wav");
    Mix_Chunk* loaded = sound->getChunk();
    ASSERT_NE(loaded, nullptr);

    // Launching reads no file: the effect stays loaded even once the file is gone.
    std::filesystem::remove("Data/Sound/Explode.wav");
    for (int i = 0; i < 3; ++i) {
        missile.launch(LAUNCH_X, LAUNCH_Y, 0.0f);
    }
    EXPECT_EQ(sound->getChunk(), loaded);
    EXPECT_TRUE(field.getScratch().logMessages().empty());
}

// A Nightmare and an Onslaught registered face to face, for hits through the hit rule.
class ChaosDevastationHitTest : public WeaponField {
protected:
    ChaosDevastationHitTest()
        : WeaponField(SET_FRAMES, TestFrame{20, 20, 100})
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WeaponField::SetUp());
        auto ownedNightmare = std::make_unique<Nightmare>();
        auto ownedOnslaught = std::make_unique<Onslaught>();
        nightmare = ownedNightmare.get();
        onslaught = ownedOnslaught.get();
        load(*nightmare);
        load(*onslaught, players::PLAYER_TWO);
        nightmare->setX(320.0f);
        nightmare->setY(100.0f);
        onslaught->setX(320.0f);
        onslaught->setY(400.0f);
        nightmare->setTarget(onslaught->xRef(), onslaught->yRef());
        onslaught->setTarget(nightmare->xRef(), nightmare->yRef());
        registry.addShip(std::move(ownedNightmare));
        registry.addShip(std::move(ownedOnslaught));
    }

    // Runs frames of play until the victim's hit points change or the frames run out.
    void playUntilHit(Ship& victim, int frames)
    {
        const int before = victim.getHitPoints();
        for (int i = 0; i < frames && victim.getHitPoints() == before; ++i) {
            registry.update(10.0f);
            registry.collide();
            registry.settle();
            registry.drawAll();
        }
    }

    int activeExplosionFirstFrame()
    {
        for (int i = 0; i < ObjectManager::EXPLOSION_COUNT; ++i) {
            if (registry.getExplosion(i)->isActive()) {
                return registry.getExplosion(i)->getSprite().getFirstFrame();
            }
        }
        return 0;
    }

    ObjectManager registry;
    Nightmare* nightmare = nullptr;
    Onslaught* onslaught = nullptr;
};

TEST_F(ChaosDevastationHitTest, AChaosMissileHitCostsTheArmouredShipOnePoint)
{
    // The Nightmare turned to face down; only the first missile of the spread (7 px
    // to its right, swaying 1 px) is left flying so one hit is counted.
    nightmare->setAngle(270.0f);
    scriptRandom({100, 0, 100, 0, 100, 0, 100, 0, 100, 0, 100, 0});
    registry.settle();
    registry.drawAll();
    registry.update(200.0f);
    nightmare->fireSecondary();
    for (int i = 1; i < 6; ++i) {
        nightmare->secondaryWeapon(i)->setActive(false);
    }
    playUntilHit(*onslaught, 60);

    // Damage 2 against defense 30: trunc(1.4).
    EXPECT_EQ(onslaught->getHitPoints(), 999);
    EXPECT_TRUE(nightmare->secondaryWeapon(0)->isDetonated());
    registry.update(10.0f);
    EXPECT_FALSE(nightmare->secondaryWeapon(0)->isActive());
    EXPECT_EQ(activeExplosionFirstFrame(), 21);
}

TEST_F(ChaosDevastationHitTest, ADevastationMissileHitCostsTheNightmareSeventeenPoints)
{
    // Onslaught faces up toward the Nightmare; only the first missile of the volley
    // is left idle so one hit is counted.
    registry.settle();
    registry.drawAll();
    registry.update(900.0f);
    onslaught->firePrimary();
    for (int i = 1; i < 6; ++i) {
        onslaught->primaryWeapon(i)->setActive(false);
    }
    playUntilHit(*nightmare, 200);

    // Damage 20 against defense 15: trunc(17.0).
    EXPECT_EQ(nightmare->getHitPoints(), 983);
    EXPECT_TRUE(onslaught->primaryWeapon(0)->isDetonated());
    registry.update(10.0f);
    EXPECT_FALSE(onslaught->primaryWeapon(0)->isActive());
    EXPECT_EQ(activeExplosionFirstFrame(), 8);
}

} // namespace
