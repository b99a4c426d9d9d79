// One ship class's numbers and its death bursts, as rows of the ship table
// (ships/ShipStatsTable.h).
#pragma once

#include "content/FrameRange.h"

// How a ship that breaks apart sets off its death bursts, as one row built by name:
//   DeathBurstRules().from(A, B).everyMs(50)
struct DeathBurstRules {
    static constexpr int MAX_RANGES = 3;
    FrameRange ranges[MAX_RANGES] = {};
    // The range is picked by lookBelow(rangeCount) when there is more than one.
    int rangeCount = 0;
    float intervalMs = 50.0f;
    // Bursts go off only while the death animation shows its first frame.
    bool onlyOnFirstDeathFrame = true;
    // Each burst lands within spreadPx of the centre on each axis.
    int spreadPx = 35;
    // 1: every free explosion goes off; n: only a lookBelow(n) of 0 does.
    int oneChanceIn = 1;

    constexpr DeathBurstRules from(FrameRange a) const
    {
        DeathBurstRules row = *this;
        row.ranges[0] = a;
        row.rangeCount = 1;
        return row;
    }
    constexpr DeathBurstRules from(FrameRange a, FrameRange b) const
    {
        DeathBurstRules row = from(a);
        row.ranges[1] = b;
        row.rangeCount = 2;
        return row;
    }
    constexpr DeathBurstRules from(FrameRange a, FrameRange b, FrameRange c) const
    {
        DeathBurstRules row = from(a, b);
        row.ranges[2] = c;
        row.rangeCount = MAX_RANGES;
        return row;
    }
    constexpr DeathBurstRules everyMs(float value) const
    {
        DeathBurstRules row = *this;
        row.intervalMs = value;
        return row;
    }
    // Bursts go off on every death frame, not only the first.
    constexpr DeathBurstRules allDeathLong() const
    {
        DeathBurstRules row = *this;
        row.onlyOnFirstDeathFrame = false;
        return row;
    }
    constexpr DeathBurstRules spreadOfPx(int value) const
    {
        DeathBurstRules row = *this;
        row.spreadPx = value;
        return row;
    }
    constexpr DeathBurstRules oneChanceInEvery(int value) const
    {
        DeathBurstRules row = *this;
        row.oneChanceIn = value;
        return row;
    }
};

// One ship class's numbers, as one row of the ship table built by name:
//   constexpr ShipStats HELIX = ShipStats().defensePercent(2).thrustPerS(250)...
struct ShipStats {
    static constexpr int FULL_HIT_POINTS = 1000;

    int maxHitPoints = FULL_HIT_POINTS;
    int defense = 0;
    // Boost gained per second of held thrust, in px/s.
    float thrustPower = 0.0f;
    float maxSpeed = 0.0f;
    float turnRateDegPer20Ms = 0.0f;
    FrameRange idleFrames{0, 0};
    FrameRange thrustFrames{0, 0};
    int healthFillFrame = 0;
    int healthBarFrame = 0;
    FrameRange deathFrames{0, 0};
    float primaryCooldownMs = 0.0f;
    float secondaryCooldownMs = 0.0f;
    float specialCooldownMs = 0.0f;
    DeathBurstRules deathBursts;

    constexpr ShipStats defensePercent(int value) const
    {
        ShipStats row = *this;
        row.defense = value;
        return row;
    }
    constexpr ShipStats thrustPerS(float value) const
    {
        ShipStats row = *this;
        row.thrustPower = value;
        return row;
    }
    constexpr ShipStats topSpeedPxPerS(float value) const
    {
        ShipStats row = *this;
        row.maxSpeed = value;
        return row;
    }
    constexpr ShipStats turnDegPer20Ms(float value) const
    {
        ShipStats row = *this;
        row.turnRateDegPer20Ms = value;
        return row;
    }
    constexpr ShipStats idle(FrameRange frames) const
    {
        ShipStats row = *this;
        row.idleFrames = frames;
        return row;
    }
    constexpr ShipStats thrusting(FrameRange frames) const
    {
        ShipStats row = *this;
        row.thrustFrames = frames;
        return row;
    }
    constexpr ShipStats healthBar(int fillFrame, int surroundFrame) const
    {
        ShipStats row = *this;
        row.healthFillFrame = fillFrame;
        row.healthBarFrame = surroundFrame;
        return row;
    }
    constexpr ShipStats death(FrameRange frames) const
    {
        ShipStats row = *this;
        row.deathFrames = frames;
        return row;
    }
    constexpr ShipStats cooldownsMs(float primary, float secondary, float special) const
    {
        ShipStats row = *this;
        row.primaryCooldownMs = primary;
        row.secondaryCooldownMs = secondary;
        row.specialCooldownMs = special;
        return row;
    }
    constexpr ShipStats bursts(const DeathBurstRules& rules) const
    {
        ShipStats row = *this;
        row.deathBursts = rules;
        return row;
    }
};
