// Nightmare's phantom shot: a straight shot that fades out as it flies its range.
#include "weapons/PhantomProjection.h"

namespace {

constexpr ProjectileStats STATS = ProjectileStats()
    .flightFrames(14, 14)
    .explosionFrames(15, 18)
    .damagePoints(17)
    .speedPxPerS(1250)
    .rangePx(500);

constexpr float LAUNCH_ALPHA = 200.0f;
// The shot is gone from sight after 400 ms, when it has flown its range.
constexpr float FADE_ALPHA_PER_MS = 0.5f;

} // namespace

PhantomProjection::PhantomProjection()
    : StraightProjectile(STATS)
{
}

void
PhantomProjection::update(float frameMs)
{
    StraightProjectile::update(frameMs);
    fade -= frameMs * FADE_ALPHA_PER_MS;
    if (fade < 0.0f) {
        fade = 0.0f;
    }
    sprite.setAlpha(static_cast<int>(fade));
}

void
PhantomProjection::launch(float launchX, float launchY, float headingDeg)
{
    StraightProjectile::launch(launchX, launchY, headingDeg);
    fade = LAUNCH_ALPHA;
}
