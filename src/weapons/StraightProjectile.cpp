// Shared flight of the shots that fly straight at a fixed speed from their launch.
#include "weapons/StraightProjectile.h"

StraightProjectile::StraightProjectile(const ProjectileStats& stats)
    : rangeAtLaunchPx(stats.flightRangePx), slowAtLaunchMs(stats.hitSlowMs), animateOnce(stats.animateOnce)
{
    firstFrame = stats.flightFirstFrame;
    lastFrame = stats.flightLastFrame;
    explosionFirstFrame = stats.explosionFirstFrame;
    explosionLastFrame = stats.explosionLastFrame;
    damage = stats.damage;
    speed = stats.flightSpeedPxPerS;
    maxSpeed = stats.flightSpeedPxPerS;
    // A row with range 0 leaves the limit off, so Weapon::update never counts the range down.
    rangeLimited = stats.flightRangePx > 0.0f;
    // Without this flag getSlowTime answers -1, whatever slowTime holds.
    slows = stats.hitSlowMs > 0.0f;
}

void
StraightProjectile::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    // Weapon::launch has just reset range, looping and slowTime from its own stats, so these three
    // row values must be written after it or they would be lost.
    if (rangeLimited) {
        range = rangeAtLaunchPx;
    }
    if (animateOnce) {
        sprite.setLooping(false);
    }
    if (slows) {
        slowTime = slowAtLaunchMs;
    }
}
