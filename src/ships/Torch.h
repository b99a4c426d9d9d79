// The fastest ship, fighting with fire: a flickering flame jet, a ring of fire
// around itself, and the Screaming Phoenix leap that leaves a band of flames behind.
#pragma once

#include "ships/Ship.h"

class Flamethrower;
class FlameRing;
class ScreamingPhoenix;

class Torch final : public Ship {
public:
    Torch();

    PilotHints pilotHints() const override;

protected:
    // The flame, ring and phoenix pools.
    void buildWeapons() override;
    // One flame from the centre, a few degrees either side of the facing.
    void launchPrimary() override;
    // The fire halo around the ship.
    void launchSecondary() override;
    // Leaps ahead and scatters the phoenix flames over the stretch just crossed.
    void launchSpecial() override;

private:
    PoolView<Flamethrower> flames;
    PoolView<FlameRing> rings;
    PoolView<ScreamingPhoenix> phoenixFlames;
};
