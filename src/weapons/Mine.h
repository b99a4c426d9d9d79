// Valkyrie's compact mine: drifts slowly backward from its ship and explodes when
// its time is up, unless it hits first.
#pragma once

#include "weapons/Weapon.h"

class Mine final : public Weapon {
public:
    Mine();

    // Weapon's launch with the heading reversed.
    void launch(float launchX, float launchY, float headingDeg) override;
};
