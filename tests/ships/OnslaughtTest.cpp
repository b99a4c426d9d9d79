// Tests for Onslaught: missile volleys, the tracker's aim point, Deviate Missiles,
// the death bursts and the ship's sounds.
#include "ships/Onslaught.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SilentWav.h"
#include "base/Random.h"
#include "ships/ShipField.h"
#include "support/ScriptedRandom.h"

using namespace shiptest;

namespace {

constexpr int SET_FRAMES = 25;
constexpr float CENTRE_X = 320.0f;
constexpr float CENTRE_Y = 240.0f;
constexpr int MISSILES = 50;

class OnslaughtTest : public ShipField<Onslaught> {
protected:
    OnslaughtTest()
        : ShipField(std::vector<TestFrame>(SET_FRAMES, TestFrame{20, 20, 100}),
                    aimedStart(CENTRE_X, CENTRE_Y, 500.0f, 100.0f))
    {
    }

    int activeMissiles() { return activeIn(ship, &Ship::primaryWeapon, MISSILES); }

    // Every weapon is ready from the start, once a frame has run; the tracker flies
    // and the volley follows.
    void launchTrackerAndVolley()
    {
        ship.update(1.0f);
        ship.fireSecondary();
        ship.firePrimary();
    }

    // The tracker strikes: the hit rule detonates it.
    void markHit() { ship.secondaryWeapon(0)->detonate(); }
};

TEST_F(OnslaughtTest, CarriesFiftyMissilesOneTrackerAndNoSpecialPool)
{
    EXPECT_EQ(ship.primaryCount(), 50);
    EXPECT_EQ(ship.secondaryCount(), 1);
    EXPECT_EQ(ship.specialCount(), 0);
    EXPECT_EQ(ship.explosionCount(), 20);
    EXPECT_EQ(ship.getHitPoints(), 1000);
    EXPECT_EQ(ship.getMaxSpeed(), 200.0f);
    EXPECT_EQ(ship.primaryWeapon(0)->getDamage(), 20);
    EXPECT_EQ(ship.secondaryWeapon(0)->getDamage(), 0);
    // Defense 30: a hit of 100 costs 70.
    ship.takeDamage(100);
    EXPECT_EQ(ship.getHitPoints(), 930);
    // 4 degrees per 20 ms.
    ship.update(20.0f);
    ship.turnRight();
    EXPECT_NEAR(ship.getAngle(), 86.0f, 1e-4);
}

TEST_F(OnslaughtTest, EachWeaponOpensOnlyOnceItsCooldownHasStrictlyPassed)
{
    const Gate<Onslaught> gates[] = {
        {"volley", 800.0f, [](Onslaught& gated) { gated.firePrimary(); },
         [](Onslaught& gated) {
             const bool launched = gated.primaryWeapon(0)->isActive();
             for (int i = 0; i < MISSILES; ++i) {
                 gated.primaryWeapon(i)->setActive(false);
             }
             return launched;
         }},
        {"tracker", 1000.0f, [](Onslaught& gated) { gated.fireSecondary(); },
         [](Onslaught& gated) {
             const bool launched = gated.secondaryWeapon(0)->isActive();
             gated.secondaryWeapon(0)->setActive(false);
             return launched;
         }},
        {"deviate", 500.0f,
         [](Onslaught& gated) {
             // A missile in flight, not yet turning, for the special to act on.
             gated.primaryWeapon(0)->launch(CENTRE_X, CENTRE_Y, 90.0f);
             gated.fireSpecial();
         },
         [](Onslaught& gated) { return gated.primaryWeapon(0)->isTurning(); }},
    };
    for (const Gate<Onslaught>& gate : gates) {
        expectGateWaitsForItsCooldown(ship, gate);
    }
}

struct VolleyCase {
    const char* name;
    float facingDeg;
    float x[6];
    float y[6];
};

TEST_F(OnslaughtTest, AVolleyLeavesFromSixPortsAlongTheFacing)
{
    // Ports: 11 px to each side, 26 px at 20 degrees and 30 px at 10 degrees forward
    // of each side; right side first. cos 20 = 0.9396926, sin 20 = 0.3420201,
    // cos 10 = 0.9848078, sin 10 = 0.1736482.
    const VolleyCase cases[] = {
        {"up",
         90.0f,
         {331.0f, 344.43201f, 349.54423f, 309.0f, 295.56799f, 290.45577f},
         {240.0f, 231.10748f, 234.79055f, 240.0f, 231.10748f, 234.79055f}},
        {"right",
         0.0f,
         {320.0f, 328.89252f, 325.20945f, 320.0f, 328.89252f, 325.20945f},
         {251.0f, 264.43201f, 269.54423f, 229.0f, 215.56799f, 210.45577f}},
    };
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < MISSILES; ++i) {
            ship.primaryWeapon(i)->setActive(false);
        }
        ship.setAngle(c.facingDeg);
        ship.update(801.0f);
        ship.firePrimary();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const Weapon* missile = ship.primaryWeapon(i);
            ASSERT_TRUE(missile->isActive());
            EXPECT_NEAR(missile->getX(), c.x[i], 1e-3);
            EXPECT_NEAR(missile->getY(), c.y[i], 1e-3);
            EXPECT_EQ(missile->getAngle(), c.facingDeg);
            EXPECT_FALSE(missile->isHoming());
        }
        EXPECT_EQ(activeMissiles(), 6);
    }
}

TEST_F(OnslaughtTest, TheTrackerLeavesFromTheCentreUnguided)
{
    ship.setAngle(45.0f);
    ship.update(1.0f);
    ship.fireSecondary();
    const Weapon* tracker = ship.secondaryWeapon(0);
    ASSERT_TRUE(tracker->isActive());
    EXPECT_EQ(tracker->getX(), CENTRE_X);
    EXPECT_EQ(tracker->getY(), CENTRE_Y);
    EXPECT_EQ(tracker->getAngle(), 45.0f);
    EXPECT_FALSE(tracker->isHoming());
}

TEST_F(OnslaughtTest, ATrackerHitSteersEveryMissileInFlightOntoWhereTheOpponentWas)
{
    launchTrackerAndVolley();
    markHit();
    ship.update(10.0f);
    EXPECT_EQ(ship.getTrackX(), 500.0f);
    EXPECT_EQ(ship.getTrackY(), 100.0f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(ship.primaryWeapon(i)->isHoming()) << i;
    }

    // The point is a copy: the opponent moving on does not move it.
    opponentX = 100.0f;
    opponentY = 400.0f;
    ship.update(10.0f);
    EXPECT_EQ(ship.getTrackX(), 500.0f);
    EXPECT_EQ(ship.getTrackY(), 100.0f);

    // The missiles, flying up, turn right toward the point up and to the right.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(ship.primaryWeapon(i)->getAngle(), 85.0f, 1e-3) << i;
    }
}

TEST_F(OnslaughtTest, ASecondTrackerHitMovesTheAimPointOfEveryMissileInFlight)
{
    launchTrackerAndVolley();
    markHit();
    ship.update(10.0f);
    opponentX = 100.0f;
    opponentY = 100.0f;
    markHit();
    for (int i = 0; i < 20; ++i) {
        ship.update(10.0f);
    }
    EXPECT_EQ(ship.getTrackX(), 100.0f);
    EXPECT_EQ(ship.getTrackY(), 100.0f);
    // Now turning left, toward the point up and to the left.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(ship.primaryWeapon(i)->getAngle(), 90.0f) << i;
    }
}

TEST_F(OnslaughtTest, AHitWithNoMissilesInFlightOnlyRecordsThePoint)
{
    ship.update(1.0f);
    ship.fireSecondary();
    markHit();
    ship.update(10.0f);
    EXPECT_EQ(ship.getTrackX(), 500.0f);
    EXPECT_EQ(ship.getTrackY(), 100.0f);

    ship.firePrimary();
    for (int i = 0; i < 10; ++i) {
        ship.update(10.0f);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(ship.primaryWeapon(i)->isHoming()) << i;
        EXPECT_EQ(ship.primaryWeapon(i)->getAngle(), 90.0f) << i;
    }
}

TEST_F(OnslaughtTest, AHitWithNoOpponentToMarkLeavesTheMissilesAsTheyWere)
{
    ship.setTarget(nullptr, nullptr);
    launchTrackerAndVolley();
    markHit();
    ship.update(10.0f);
    ship.update(10.0f);
    EXPECT_EQ(ship.getTrackX(), 0.0f);
    EXPECT_EQ(ship.getTrackY(), 0.0f);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(ship.primaryWeapon(i)->isHoming()) << i;
        EXPECT_EQ(ship.primaryWeapon(i)->getAngle(), 90.0f) << i;
    }
    // The hit is forgotten: an opponent found later does not bring it back.
    ship.setTarget(&opponentX, &opponentY);
    ship.update(10.0f);
    EXPECT_FALSE(ship.primaryWeapon(0)->isHoming());
}

TEST_F(OnslaughtTest, DeviateTurnsEachMissileInFlightTowardARandomWholeDegree)
{
    launchTrackerAndVolley();
    // One draw per missile in flight, in pool order; the seventh draw is left over.
    scriptRandom({45, 135, 400, 200, 10, 359, 1234});
    ship.fireSpecial();
    EXPECT_EQ(randomInt(), 1234);

    // 0.15 degrees per ms: 15 degrees in 100 ms, the short way round from 90.
    ship.update(100.0f);
    const float after100Ms[] = {75.0f, 105.0f, 75.0f, 105.0f, 75.0f, 75.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(ship.primaryWeapon(i)->getAngle(), after100Ms[i], 1e-3) << i;
        EXPECT_TRUE(ship.primaryWeapon(i)->isTurning()) << i;
    }
    // Given time, each settles on its new heading: 400 wraps to 40.
    for (int i = 0; i < 200; ++i) {
        ship.update(5.0f);
    }
    const float settled[] = {45.0f, 135.0f, 40.0f, 200.0f, 10.0f, 359.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ship.primaryWeapon(i)->getAngle(), settled[i]) << i;
        EXPECT_FALSE(ship.primaryWeapon(i)->isTurning()) << i;
    }
}

TEST_F(OnslaughtTest, AMissileHomingOnTheMarkedPointTurnsBackAfterADeviation)
{
    launchTrackerAndVolley();
    markHit();
    ship.update(10.0f);
    // Thrown toward straight down, which from 90 is a turn to the left.
    scriptRandom({270, 270, 270, 270, 270, 270});
    ship.fireSpecial();
    // The next advance sets the homing turn again, toward the point up and right.
    for (int i = 0; i < 10; ++i) {
        ship.update(10.0f);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(ship.primaryWeapon(i)->getAngle(), 90.0f) << i;
    }
}

TEST_F(OnslaughtTest, DeathIsTheHullWhileBurstsGoOffEvery25MsFromThreeRanges)
{
    ship.takeDamage(5000);
    ASSERT_TRUE(ship.isDying());
    EXPECT_EQ(ship.getSprite().getFirstFrame(), 1);
    EXPECT_EQ(ship.getSprite().getLastFrame(), 1);

    // Per burst: the range, then the offsets in x and in y (draw % 70 - 35).
    scriptRandom({0, 45, 25, 1, 35, 35, 2, 0, 69});
    const struct {
        int first;
        int last;
        float dx;
        float dy;
    } bursts[] = {{19, 22, 10, -10}, {8, 11, 0, 0}, {23, 25, -35, 34}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The burst goes off in the first frame 25 ms after the one before.
        ship.update(1.0f);
        const Explosion* burst = ship.getExplosion(i);
        ASSERT_TRUE(burst->isActive());
        EXPECT_EQ(burst->getSprite().getFirstFrame(), bursts[i].first);
        EXPECT_EQ(burst->getSprite().getLastFrame(), bursts[i].last);
        EXPECT_NEAR(burst->getX(), CENTRE_X + bursts[i].dx, 1e-3);
        EXPECT_NEAR(burst->getY(), CENTRE_Y + bursts[i].dy, 1e-3);
        ship.update(23.0f);
        EXPECT_FALSE(ship.getExplosion(i + 1)->isActive());
        ship.update(1.0f);
    }
}

TEST_F(OnslaughtTest, TheShipLoadsItsSoundFiles)
{
    // Without the files, each load names its file in the log (once per file).
    std::vector<std::string> messages = field.getScratch().logMessages();
    std::sort(messages.begin(), messages.end());
    const std::vector<std::string> expected = {
        "Error loading sound file: Data/Sound/Bonk.wav",
        "Error loading sound file: Data/Sound/Explode.wav",
    };
    EXPECT_EQ(messages, expected);
}

// Holds the mixer's audio thread, so no effect finishes while channels are counted.
class MixerHeld {
public:
    MixerHeld() { SDL_LockAudio(); }
    ~MixerHeld() { SDL_UnlockAudio(); }
    MixerHeld(const MixerHeld&) = delete;
    MixerHeld& operator=(const MixerHeld&) = delete;
};

// An Onslaught with the game's audio and real effect files.
class OnslaughtSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field.getScratch().write("Data/Sound/Bonk.wav", testsupport::silentWav(EFFECT_MS));
        field.getScratch().write("Data/Sound/Explode.wav", testsupport::silentWav(EFFECT_MS));
        field.loadFrames(SET_FRAMES, TestFrame{20, 20, 100});
        ASSERT_TRUE(onslaught.load(field.getFrames(), field.getBackground(), &audio.effects, 1));
        onslaught.setX(CENTRE_X);
        onslaught.setY(CENTRE_Y);
    }

    static constexpr int EFFECT_MS = 200;
    static constexpr int ALL_CHANNELS = -1;

    PlayField field;
    AudioManager audio;
    Onslaught onslaught;
};

TEST_F(OnslaughtSoundTest, EachLaunchIsHeardEvenWhenItsPoolIsSpent)
{
    ASSERT_NE(onslaught.primaryWeapon(0)->getExplosionSound()->getChunk(), nullptr);
    // Nine volleys spend the 50 missiles; the tenth finds none yet is heard.
    for (int volley = 0; volley < 10; ++volley) {
        SCOPED_TRACE(volley);
        MixerHeld held;
        onslaught.update(801.0f);
        onslaught.firePrimary();
        EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);
        Mix_HaltChannel(ALL_CHANNELS);
    }
    for (int i = 0; i < MISSILES; ++i) {
        EXPECT_TRUE(onslaught.primaryWeapon(i)->isActive()) << i;
    }

    // The tracker is still in flight: the second launch finds none, and is heard.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        MixerHeld held;
        onslaught.update(1001.0f);
        onslaught.fireSecondary();
        EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 1);
        Mix_HaltChannel(ALL_CHANNELS);
    }

    // Deviate Missiles is silent.
    MixerHeld held;
    onslaught.update(501.0f);
    onslaught.fireSpecial();
    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 0);
    EXPECT_TRUE(field.getScratch().logMessages().empty());
}

} // namespace
