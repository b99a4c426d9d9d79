// The close-combat ship that dashes behind a storm of blades, throws shuriken and
// folds into an invulnerable shell.
#pragma once

#include "ships/DashShip.h"

class Ninjastar;

class Blade final : public DashShip {
public:
    void serialize(StateArchive& io) override;
    Blade();

    PilotHints pilotHints() const override;

    // The Contract is in force: the ship shows its folded shell and takes no damage.
    bool isContracted() const { return contracted; }

protected:
    // The shuriken; Blade has no special pool.
    void buildArms() override;
    // One shuriken from the centre along the facing.
    void launchSecondary() override;
    // Contract: four seconds folded and invulnerable.
    void launchSpecial() override;
    // Cuts the dash blades, then unfolds once the invulnerability has run out.
    void afterUpdate(float frameMs) override;

private:
    PoolView<Ninjastar> stars;
    bool contracted = false;
};
