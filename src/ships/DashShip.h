// Base of the two close-combat ships, Blade and Scimitar: a dash that leaves a trail
// of blades, a flash behind it, and death bursts.
#pragma once

#include "ships/Ship.h"

class DashAndRam;

// How one of these ships shows its dash, from its own animation file (its death
// bursts are in its row of the ship table).
struct DashLook {
    FrameRange dashFlash;
};

// The dash jumps the ship along its facing, sends it on at full speed and lays two
// lines of blades over the stretch it crossed. A blade that lands cuts off every
// blade laid after it in its pool.
class DashShip : public Ship {
protected:
    DashShip(const ShipStats& stats, const DashLook& look);

    // The dash blades, the ship's own secondary and special pools, then the
    // explosions of the flashes and the bursts.
    void buildWeapons() final;
    // The ship's secondary and special pools, in that order.
    virtual void buildArms() = 0;
    // The dash.
    void launchPrimary() final;
    // Cuts the dash blades behind a hit. Ships with another pool of blades cut it too.
    void afterUpdate(float frameMs) override;
    // Deactivates every blade laid after a blade that has struck, pool order.
    static void cutBehindHits(const PoolView<DashAndRam>& blades);

private:
    PoolView<DashAndRam> dashBlades;
    FrameRange dashFlash;
};
