// Base of the two close-combat ships, Blade and Scimitar: a dash that leaves a trail
// of blades, a flash behind it, and death bursts.
#include "ships/DashShip.h"

#include "weapons/DashAndRam.h"

namespace {

constexpr int DASH_BLADE_COUNT = 16;
constexpr int EXPLOSION_COUNT = 20;
// The ship jumps this far along its facing.
constexpr float DASH_JUMP_PX = 192.0f;
// The flash is left this far behind the ship's new position.
constexpr float DASH_FLASH_BEHIND_PX = 140.0f;

// Where each blade of a dash lies from the ship's new position: offsetDeg from the
// facing, distancePx away. Two lines opening out behind the ship, in launch order.
struct BladePlace {
    float offsetDeg;
    float distancePx;
};
constexpr BladePlace DASH_BLADE_PLACES[DASH_BLADE_COUNT] = {
    {189, 133}, {171, 133}, {187, 154}, {173, 154}, {190, 112}, {170, 112}, {186, 175}, {174, 175},
    {192, 90},  {168, 90},  {185, 196}, {175, 196}, {195, 70},  {165, 70},  {185, 217}, {175, 217},
};

} // namespace

DashShip::DashShip(const ShipStats& stats, const DashLook& look)
    : Ship(stats), dashFlash(look.dashFlash)
{
}

void
DashShip::buildWeapons()
{
    dashBlades = createPrimaryPool<DashAndRam>(DASH_BLADE_COUNT);
    buildArms();
    createExplosions(EXPLOSION_COUNT);
}

void
DashShip::launchPrimary()
{
    // The jump has no edge test: the next advance pulls the ship back inside the margin.
    const angles::Point landing = pointAhead(DASH_JUMP_PX);
    x = landing.x;
    y = landing.y;
    driftAngle = angle;
    driftSpeed = maxSpeed;

    const angles::Point flashPoint = pointBehind(DASH_FLASH_BEHIND_PX);
    flash(dashFlash, flashPoint.x, flashPoint.y, angle);

    for (const BladePlace& place : DASH_BLADE_PLACES) {
        const angles::Point blade = angles::pointAlong(x, y, place.distancePx, angle + place.offsetDeg);
        launchFrom(dashBlades, blade.x, blade.y, angle);
    }
}

void
DashShip::afterUpdate(float /*frameMs*/)
{
    cutBehindHits(dashBlades);
}

void
DashShip::cutBehindHits(const PoolView<DashAndRam>& blades)
{
    for (int i = 0; i < blades.size(); ++i) {
        if (!blades[i].isDetonated()) {
            continue;
        }
        for (int later = i + 1; later < blades.size(); ++later) {
            blades[later].setActive(false);
        }
    }
}
