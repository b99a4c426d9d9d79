// Nightmare's phantom shot: a straight shot that fades out as it flies its range.
#include "weapons/PhantomProjection.h"

#include "base/StateArchive.h"
#include "weapons/StraightShotTable.h"

namespace {

constexpr float LAUNCH_ALPHA = 200.0f;
// The shot is gone from sight after 400 ms, when it has flown its range.
constexpr float FADE_ALPHA_PER_MS = 0.5f;

} // namespace

PhantomProjection::PhantomProjection()
    : Weapon(straight_shots::PHANTOM_PROJECTION)
{
}

void
PhantomProjection::update(float frameMs)
{
    Weapon::update(frameMs);
    fade -= frameMs * FADE_ALPHA_PER_MS;
    if (fade < 0.0f) {
        fade = 0.0f;
    }
    sprite.setAlpha(static_cast<int>(fade));
}

void
PhantomProjection::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    fade = LAUNCH_ALPHA;
}

void
PhantomProjection::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(fade);
}
