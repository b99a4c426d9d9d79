// HunterKiller's vampiric leech: flies out, bites once and homes back to its ship
// carrying the hit points it drained.
#include "weapons/DrainLeech.h"

#include "base/StateArchive.h"
#include "weapons/ChainTable.h"

DrainLeech::DrainLeech()
    : Weapon(chains::DRAIN_LEECH), drainAmount(chains::LEECH_DRAIN_POINTS)
{
}

void
DrainLeech::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    damage = drainAmount;
    draining = false;
}

void
DrainLeech::detonate()
{
    startHoming();
    draining = true;
    damage = 0;
}

int
DrainLeech::collectDrain()
{
    if (!draining || !active) {
        return 0;
    }
    // Delivered once: the registry turns it into its explosion on its next pass.
    draining = false;
    detonated = true;
    return drainAmount;
}

void
DrainLeech::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(draining);
    io.field(drainAmount);
}
