// The close-combat ship that dashes behind serrated blades, fires a slug shotgun and
// whips round with a fan of blades.
#pragma once

#include "ships/DashShip.h"

class BoltShotgun;
class DashAndRam;

class Scimitar final : public DashShip {
public:
    Scimitar();

    PilotHints pilotHints() const override;

protected:
    // The shotgun slugs, then the overthrow blades.
    void buildArms() override;
    // Slug shotgun: a fan of slugs from the centre.
    void launchSecondary() override;
    // Thruster overthrow: the ship faces about and throws a fan of blades behind it.
    void launchSpecial() override;
    // Cuts the dash blades, then the overthrow blades.
    void afterUpdate(float frameMs) override;

private:
    PoolView<BoltShotgun> slugs;
    PoolView<DashAndRam> overthrowBlades;
};
