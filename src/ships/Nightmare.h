// The phase ship: phantom shots, a spread of swaying chaos missiles, and a Phase
// Shield that lets everything pass through it while it fades out and back.
#pragma once

#include "ships/Ship.h"

class ChaosMissile;
class PhantomProjection;

class Nightmare final : public Ship {
public:
    Nightmare();

    PilotHints pilotHints() const override;

protected:
    // The phantom and chaos-missile pools.
    void buildWeapons() override;
    // Ship::advance, then the phase's look and the end of its pass-through.
    void advance() override;
    // One phantom projection from the centre.
    void launchPrimary() override;
    // Six chaos missiles, three either side, 7 px apart.
    void launchSecondary() override;
    // Phase Shield: invulnerable and untouchable for four seconds.
    void launchSpecial() override;

private:
    PoolView<PhantomProjection> phantoms;
    PoolView<ChaosMissile> chaosMissiles;
};
