// The phase ship: phantom shots, a spread of swaying chaos missiles, and a Phase
// Shield that lets everything pass through it while it fades out and back.
#include "ships/Nightmare.h"

#include "ships/ShipStatsTable.h"
#include "content/frames/NightmareFrames.h"
#include "weapons/ChaosMissile.h"
#include "weapons/PhantomProjection.h"
#include "weapons/StraightShotTable.h"
#include "weapons/MissileTable.h"

namespace {

namespace nightmare = frames::nightmare;


constexpr int PHANTOM_COUNT = 5;
constexpr int CHAOS_MISSILE_COUNT = 100;

constexpr float PHASE_MS = 4000.0f;
// The fade: out over the first second, held until the third, back over the fourth.
constexpr float FADE_OUT_END_MS = 1000.0f;
constexpr float FADE_IN_START_MS = 3000.0f;
constexpr float FADE_SPAN_MS = 1000.0f;
constexpr float OPAQUE_ALPHA = 255.0f;
constexpr float FADED_ALPHA = 64.0f;
constexpr float FADE_ALPHA_RANGE = 190.0f;
constexpr int OWN_ALPHA = -1;

// The chaos missiles leave at these distances either side of the centre: the right
// side first, nearest first.
constexpr float CHAOS_SPACING_PX = 7.0f;
constexpr int CHAOS_PER_SIDE = 3;

// The alpha the ship is drawn with this long after its Phase Shield went up; the
// frames' own once the shield is down.
int
phaseAlpha(float sinceShieldMs)
{
    const float t = sinceShieldMs;
    if (t <= FADE_OUT_END_MS) {
        return static_cast<int>(OPAQUE_ALPHA - t * FADE_ALPHA_RANGE / FADE_SPAN_MS);
    }
    if (t <= FADE_IN_START_MS) {
        return static_cast<int>(FADED_ALPHA);
    }
    if (t < PHASE_MS) {
        return static_cast<int>((t - FADE_IN_START_MS) * FADE_ALPHA_RANGE / FADE_SPAN_MS + FADED_ALPHA);
    }
    return OWN_ALPHA;
}

// For the computer pilot: phantoms within their range, chaos missiles a little
// further, and the phase when a hit is coming.
constexpr float PILOT_RANGE_PX = 380.0f;
constexpr float PHANTOM_REACH_PX = 480.0f;
constexpr float PHANTOM_CONE_DEG = 5.0f;
constexpr float CHAOS_REACH_PX = 700.0f;
constexpr float CHAOS_CONE_DEG = 10.0f;

} // namespace

Nightmare::Nightmare()
    : Ship(ship_stats::NIGHTMARE)
{
}

void
Nightmare::buildWeapons()
{
    phantoms = createPrimaryPool<PhantomProjection>(PHANTOM_COUNT);
    chaosMissiles = createSecondaryPool<ChaosMissile>(CHAOS_MISSILE_COUNT);
}

void
Nightmare::advance()
{
    Ship::advance();
    sprite.setAlpha(phaseAlpha(pools[SPECIAL].timer));
    // The shield ends with the invulnerability, in the same frame.
    if (!invulnerable) {
        collidable = true;
    }
}

void
Nightmare::launchPrimary()
{
    launchFrom(phantoms, x, y, angle);
}

void
Nightmare::launchSecondary()
{
    for (float side : {1.0f, -1.0f}) {
        for (int i = 1; i <= CHAOS_PER_SIDE; ++i) {
            const angles::Point from = pointBeside(side * CHAOS_SPACING_PX * static_cast<float>(i));
            launchFrom(chaosMissiles, from.x, from.y, angle);
        }
    }
}

void
Nightmare::launchSpecial()
{
    makeInvulnerable(PHASE_MS);
    collidable = false;
}

PilotHints
Nightmare::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(straight_shots::PHANTOM_PROJECTION.speed, PHANTOM_REACH_PX, PHANTOM_CONE_DEG))
        .secondWeapon(WeaponHint().attack(missiles::CHAOS_MISSILE.speed, CHAOS_REACH_PX, CHAOS_CONE_DEG))
        .thirdWeapon(WeaponHint().when(invulnerable ? WeaponUse::NEVER : WeaponUse::DEFEND));
}
