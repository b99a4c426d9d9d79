// The fixture the ship tests share: a headless field whose test animation set holds
// plain frames, the ship under test loaded on it for player 1 at its start point and
// (for most ships) aimed at an opponent's position the test can move, and no scripted
// draw left over for the next test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "base/Player.h"
#include "base/Random.h"
#include "objects/PlayField.h"
#include "ships/Ship.h"
#include "weapons/Weapon.h"
#include "support/ScriptedRandom.h"

namespace shiptest {

using testsupport::PlayField;
using testsupport::TestFrame;

// How many of the first count weapons of a pool (entry: &Ship::primaryWeapon and
// the like) are in play.
inline int
activeIn(Ship& ship, Weapon* (Ship::*entry)(int), int count)
{
    int active = 0;
    for (int i = 0; i < count; ++i) {
        active += (ship.*entry)(i)->isActive() ? 1 : 0;
    }
    return active;
}

inline int
activePrimaries(Ship& ship)
{
    return activeIn(ship, &Ship::primaryWeapon, ship.primaryCount());
}

inline int
activeSecondaries(Ship& ship)
{
    return activeIn(ship, &Ship::secondaryWeapon, ship.secondaryCount());
}

inline int
activeSpecials(Ship& ship)
{
    return activeIn(ship, &Ship::specialWeapon, ship.specialCount());
}

// A fire gate: the control, the pool it launches into and how long it stays shut.
struct PoolGate {
    const char* name;
    void (Ship::*fire)();
    Weapon* (Ship::*entry)(int);
    int poolSize;
    float cooldownMs;
};

// A fire gate seen from outside: fire pulls the trigger, wentOff says whether the
// weapon went off since the last look (and may clear up after it).
template <typename ShipType>
struct Gate {
    const char* name;
    float cooldownMs;
    std::function<void(ShipType&)> fire;
    std::function<bool(ShipType&)> wentOff;
};

// The gate is open once a frame has run, stays shut for exactly its cooldown after
// going off, and opens just after.
template <typename ShipType>
void
expectGateWaitsForItsCooldown(ShipType& ship, const Gate<ShipType>& gate)
{
    SCOPED_TRACE(gate.name);
    ship.update(1.0f);
    gate.fire(ship);
    EXPECT_TRUE(gate.wentOff(ship));
    ship.update(gate.cooldownMs);
    gate.fire(ship);
    EXPECT_FALSE(gate.wentOff(ship));
    ship.update(1.0f);
    gate.fire(ship);
    EXPECT_TRUE(gate.wentOff(ship));
}

// Where the ship under test starts and what it does before the test begins.
struct Start {
    float x;
    float y;
    // Aimed at the fixture's opponent position, which starts here.
    bool aimed = false;
    float opponentX = 0.0f;
    float opponentY = 0.0f;
    // One update of 1 ms after loading, which opens every fire gate.
    bool gatesOpen = false;

    constexpr Start withGatesOpen() const
    {
        Start opened = *this;
        opened.gatesOpen = true;
        return opened;
    }
};

// Start at (x, y), aimed at (opponentX, opponentY).
constexpr Start
aimedStart(float x, float y, float opponentX, float opponentY)
{
    Start start{x, y};
    start.aimed = true;
    start.opponentX = opponentX;
    start.opponentY = opponentY;
    return start;
}

template <typename ShipType>
class ShipField : public ::testing::Test {
protected:
    static constexpr int FIELD_W = 640;
    static constexpr int FIELD_H = 480;

    // Frame n of the set is frames[n - 1].
    ShipField(std::vector<TestFrame> frames, const Start& shipStart, int fieldW = FIELD_W, int fieldH = FIELD_H)
        : field(fieldW, fieldH)
        , opponentX(shipStart.opponentX)
        , opponentY(shipStart.opponentY)
        , frameList(std::move(frames))
        , start(shipStart)
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(field.loadFrames(frameList));
        ASSERT_TRUE(load(ship));
        if (start.gatesOpen) {
            ship.update(1.0f);
        }
    }
    void TearDown() override { scriptRandom({}); }

    // Loads a ship as the one under test is: for player 1, at the start point and
    // aimed the same way.
    bool load(ShipType& another)
    {
        const bool loaded = another.load(field.getFrames(), field.getBackground(), nullptr, players::PLAYER_ONE);
        another.setX(start.x);
        another.setY(start.y);
        if (start.aimed) {
            another.setTarget(&opponentX, &opponentY);
        }
        return loaded;
    }

    PlayField field;
    ShipType ship;
    float opponentX;
    float opponentY;

private:
    std::vector<TestFrame> frameList;
    Start start;
};

} // namespace shiptest
