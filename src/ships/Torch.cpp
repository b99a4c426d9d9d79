// The fastest ship, fighting with fire: a flickering flame jet, a ring of fire
// around itself, and the Screaming Phoenix leap that leaves a band of flames behind.
#include "ships/Torch.h"

#include "base/Random.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/TorchFrames.h"
#include "weapons/FlameRing.h"
#include "weapons/Flamethrower.h"
#include "weapons/ScreamingPhoenix.h"
#include "weapons/StraightShotTable.h"

namespace {

namespace torch = frames::torch;


constexpr int FLAME_COUNT = 40;
constexpr int RING_COUNT = 1;
constexpr int PHOENIX_FLAME_COUNT = 85;

// A flame leaves within -6 .. +5 whole degrees of the facing.
constexpr int FLAME_SPREAD_CHOICES_DEG = 12;
constexpr int FLAME_SPREAD_BELOW_DEG = 6;

constexpr float LEAP_PX = 700.0f;
// Phoenix flames land from 225 px ahead of the ship back to 699 px behind it, in
// whole pixels, within -10 .. +9 whole degrees of the line of the leap.
constexpr int PHOENIX_REACH_CHOICES_PX = 925;
constexpr int PHOENIX_AHEAD_PX = 225;
constexpr int PHOENIX_CONE_CHOICES_DEG = 20;
constexpr int PHOENIX_CONE_HALF_DEG = 10;

// For the computer pilot: the flame jet up close, the halo when the opponent is
// right there, and the leap across the opponent, which leaves it in the flames.
constexpr float PILOT_RANGE_PX = 220.0f;
constexpr float FLAME_REACH_PX = 290.0f;
constexpr float FLAME_CONE_DEG = 8.0f;
constexpr float HALO_REACH_PX = 150.0f;
constexpr float LEAP_REACH_PX = 650.0f;
constexpr float LEAP_CONE_DEG = 6.0f;

} // namespace

Torch::Torch()
    : Ship(ship_stats::TORCH)
{
}

void
Torch::buildWeapons()
{
    flames = createPrimaryPool<Flamethrower>(FLAME_COUNT);
    rings = createSecondaryPool<FlameRing>(RING_COUNT);
    phoenixFlames = createSpecialPool<ScreamingPhoenix>(PHOENIX_FLAME_COUNT);
}

void
Torch::launchPrimary()
{
    const int spread = randomBelow(FLAME_SPREAD_CHOICES_DEG) - FLAME_SPREAD_BELOW_DEG;
    launchFrom(flames, x, y, angle + static_cast<float>(spread));
}

void
Torch::launchSecondary()
{
    launchFrom(rings, x, y, angle);
}

void
Torch::launchSpecial()
{
    // A wreck leaps too; only its flames stay in their pool. No edge test: the flames
    // follow the whole line, and the next advance pulls the ship back inside the margin.
    const angles::Point landing = pointAhead(LEAP_PX);
    x = landing.x;
    y = landing.y;
    setDriftAngle(angle);
    setDriftSpeed(maxSpeed);

    for (int i = 0; i < phoenixFlames.size(); ++i) {
        const int reachDraw = randomInt();
        const int coneDraw = randomInt();
        const float behindPx = static_cast<float>(reachDraw % PHOENIX_REACH_CHOICES_PX - PHOENIX_AHEAD_PX);
        const float offsetDeg = static_cast<float>(coneDraw % PHOENIX_CONE_CHOICES_DEG - PHOENIX_CONE_HALF_DEG);
        const angles::Point spot = angles::pointAlong(x, y, -behindPx, angle + offsetDeg);
        launchFrom(phoenixFlames, spot.x, spot.y, angle);
    }
}

PilotHints
Torch::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(straight_shots::FLAMETHROWER.speed, FLAME_REACH_PX, FLAME_CONE_DEG))
        .secondWeapon(WeaponHint().within(WeaponUse::NEAR, HALO_REACH_PX))
        .thirdWeapon(WeaponHint().attack(0.0f, LEAP_REACH_PX, LEAP_CONE_DEG));
}
