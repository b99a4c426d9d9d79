// The versatile fighter: twin guns, a pair of proximity missiles and a mine laid
// behind it. It breaks apart in death bursts.
#pragma once

#include "ships/Ship.h"

class MachineGun;
class Mine;
class StingerMissile;

class Valkyrie final : public Ship {
public:
    Valkyrie();

    PilotHints pilotHints() const override;

protected:
    // The gun, missile and mine pools, then the explosions of its bursts.
    void buildWeapons() override;
    // Dual bolter: twin rounds either side of the centre.
    void launchPrimary() override;
    // Proximity missiles: a pair either side of the centre, right-hand first.
    void launchSecondary() override;
    // Compact mine: one mine dropped behind the ship.
    void launchSpecial() override;

private:
    PoolView<MachineGun> rounds;
    PoolView<StingerMissile> stingers;
    PoolView<Mine> mines;
};
