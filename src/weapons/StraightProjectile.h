// Shared flight of the shots that fly straight at a fixed speed from their launch.
#pragma once

#include "weapons/Weapon.h"

// One class's balance row. Built by name, so a row reads across:
//   ProjectileStats().flightFrames(14, 14).explosionFrames(18, 19).damagePoints(1).speedPxPerS(1250)
struct ProjectileStats {
    int flightFirstFrame = 0;
    int flightLastFrame = 0;
    int explosionFirstFrame = 0;
    int explosionLastFrame = 0;
    int damage = 0;
    float flightSpeedPxPerS = 0.0f;
    // 0: the shot flies until it hits or leaves the area.
    float flightRangePx = 0.0f;
    // The flight frames play once instead of looping.
    bool animateOnce = false;
    // 0: a hit does not slow the ship.
    float hitSlowMs = 0.0f;

    constexpr ProjectileStats flightFrames(int first, int last) const
    {
        ProjectileStats row = *this;
        row.flightFirstFrame = first;
        row.flightLastFrame = last;
        return row;
    }
    constexpr ProjectileStats explosionFrames(int first, int last) const
    {
        ProjectileStats row = *this;
        row.explosionFirstFrame = first;
        row.explosionLastFrame = last;
        return row;
    }
    constexpr ProjectileStats damagePoints(int points) const
    {
        ProjectileStats row = *this;
        row.damage = points;
        return row;
    }
    constexpr ProjectileStats speedPxPerS(float value) const
    {
        ProjectileStats row = *this;
        row.flightSpeedPxPerS = value;
        return row;
    }
    constexpr ProjectileStats rangePx(float value) const
    {
        ProjectileStats row = *this;
        row.flightRangePx = value;
        return row;
    }
    constexpr ProjectileStats playedOnce() const
    {
        ProjectileStats row = *this;
        row.animateOnce = true;
        return row;
    }
    constexpr ProjectileStats slowsForMs(float value) const
    {
        ProjectileStats row = *this;
        row.hitSlowMs = value;
        return row;
    }
};

// A shot never turns: it flies along its launch heading until it hits, flies its
// range (vanishing without an explosion) or leaves the area.
class StraightProjectile : public Weapon {
public:
    explicit StraightProjectile(const ProjectileStats& stats);

    // Weapon::launch, then the row's range, one-shot animation and slow.
    void launch(float launchX, float launchY, float headingDeg) override;

private:
    float rangeAtLaunchPx;
    float slowAtLaunchMs;
    bool animateOnce;
};
