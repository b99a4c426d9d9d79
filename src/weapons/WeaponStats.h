// One weapon class's numbers, as one row. Every weapon is built from a row; each
// family keeps its rows side by side in one table file so balance reads across:
//   WeaponStats().flight(frames::helix::LASER_BOLT).explosion(frames::helix::LASER_BOLT_BLAST)
//       .damagePoints(1).speedPxPerS(1250)
#pragma once

#include "content/FrameRange.h"

struct WeaponStats {
    // A range or lifetime of NO_LIMIT means the weapon flies until it hits or leaves.
    static constexpr float NO_LIMIT = -1.0f;
    static constexpr float BASE_SPEED_PX_PER_S = 750.0f;

    FrameRange flightFrames{0, 0};
    FrameRange explosionFrames{0, 0};
    int damage = 0;
    float speed = BASE_SPEED_PX_PER_S;
    float range = NO_LIMIT;
    float lifetime = NO_LIMIT;
    // At the end of its range or lifetime the weapon explodes instead of vanishing.
    bool explodesAtEnd = false;
    // The hit rule tests the weapon against the opponent.
    bool collides = true;
    // The flight frames play once instead of looping.
    bool playsOnce = false;
    // 0: a hit does not slow the ship.
    float slowMs = 0.0f;

    constexpr WeaponStats flight(FrameRange frames) const
    {
        WeaponStats row = *this;
        row.flightFrames = frames;
        return row;
    }
    constexpr WeaponStats explosion(FrameRange frames) const
    {
        WeaponStats row = *this;
        row.explosionFrames = frames;
        return row;
    }
    constexpr WeaponStats damagePoints(int points) const
    {
        WeaponStats row = *this;
        row.damage = points;
        return row;
    }
    constexpr WeaponStats speedPxPerS(float value) const
    {
        WeaponStats row = *this;
        row.speed = value;
        return row;
    }
    constexpr WeaponStats rangePx(float value) const
    {
        WeaponStats row = *this;
        row.range = value;
        return row;
    }
    constexpr WeaponStats lifetimeMs(float value) const
    {
        WeaponStats row = *this;
        row.lifetime = value;
        return row;
    }
    constexpr WeaponStats explodesWhenSpent() const
    {
        WeaponStats row = *this;
        row.explodesAtEnd = true;
        return row;
    }
    constexpr WeaponStats neverCollides() const
    {
        WeaponStats row = *this;
        row.collides = false;
        return row;
    }
    constexpr WeaponStats playedOnce() const
    {
        WeaponStats row = *this;
        row.playsOnce = true;
        return row;
    }
    constexpr WeaponStats slowsForMs(float value) const
    {
        WeaponStats row = *this;
        row.slowMs = value;
        return row;
    }

    constexpr bool rangeLimited() const { return range >= 0.0f; }
    constexpr bool timeLimited() const { return lifetime >= 0.0f; }
};
