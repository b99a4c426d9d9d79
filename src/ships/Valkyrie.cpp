// The versatile fighter: twin guns, a pair of proximity missiles and a mine laid
// behind it. It breaks apart in death bursts.
#include "ships/Valkyrie.h"

#include "ships/ShipStatsTable.h"
#include "content/frames/ValkyrieFrames.h"
#include "weapons/MachineGun.h"
#include "weapons/Mine.h"
#include "weapons/StingerMissile.h"
#include "weapons/StraightShotTable.h"
#include "weapons/MissileTable.h"

namespace {

namespace valkyrie = frames::valkyrie;


constexpr int MACHINE_GUN_COUNT = 50;
constexpr int STINGER_COUNT = 10;
constexpr int MINE_COUNT = 20;
constexpr int EXPLOSION_COUNT = 20;
// The twin rounds and the missile pair leave this far either side of the centre.
constexpr float GUN_OFFSET_PX = 7.0f;
constexpr float MISSILE_OFFSET_PX = 20.0f;
constexpr float MINE_DROP_PX = 35.0f;

// For the computer pilot: guns from a distance just inside their reach (in the duel
// table about 88 % of fights won at 600 px against a ship that only turns and
// fires, 80 % at 400 px, hardly any beyond the guns' reach), missiles further out,
// mines for a pursuer.
constexpr float PILOT_RANGE_PX = 600.0f;
constexpr float GUN_REACH_PX = 800.0f;
constexpr float GUN_CONE_DEG = 5.0f;
constexpr float MISSILE_REACH_PX = 1200.0f;
constexpr float MISSILE_CONE_DEG = 20.0f;
constexpr float MINE_REACH_PX = 350.0f;

} // namespace

Valkyrie::Valkyrie()
    : Ship(ship_stats::VALKYRIE)
{
}

void
Valkyrie::buildWeapons()
{
    rounds = createPrimaryPool<MachineGun>(MACHINE_GUN_COUNT);
    stingers = createSecondaryPool<StingerMissile>(STINGER_COUNT);
    mines = createSpecialPool<Mine>(MINE_COUNT);
    createExplosions(EXPLOSION_COUNT);
}

void
Valkyrie::launchPrimary()
{
    for (float side : {GUN_OFFSET_PX, -GUN_OFFSET_PX}) {
        const angles::Point muzzle = pointBeside(side);
        launchFrom(rounds, muzzle.x, muzzle.y, angle);
    }
}

void
Valkyrie::launchSecondary()
{
    for (float side : {MISSILE_OFFSET_PX, -MISSILE_OFFSET_PX}) {
        const angles::Point rail = pointBeside(side);
        launchFrom(stingers, rail.x, rail.y, angle);
    }
}

void
Valkyrie::launchSpecial()
{
    const angles::Point drop = pointBehind(MINE_DROP_PX);
    launchFrom(mines, drop.x, drop.y, angle);
}

PilotHints
Valkyrie::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(straight_shots::MACHINE_GUN.speed, GUN_REACH_PX, GUN_CONE_DEG))
        .secondWeapon(WeaponHint().attack(missiles::STINGER_MISSILE.speed, MISSILE_REACH_PX, MISSILE_CONE_DEG))
        .thirdWeapon(WeaponHint().within(WeaponUse::BEHIND, MINE_REACH_PX));
}
