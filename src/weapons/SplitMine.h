// Siege's tetra mine: laid large, it creeps after the opponent; its ship splits it
// into four small, faster fragments that home in the same way.
#pragma once

#include "weapons/Weapon.h"

// Both forms drift backward from where they are launched and home at Weapon's turn
// rate; each explodes when its time is up or when it hits.
class SplitMine final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    SplitMine();

    // Launches a large mine: heading reversed, homing, the large row's frames,
    // damage, speed and lifetime.
    void launch(float launchX, float launchY, float headingDeg) override;
    // Launches a small fragment: the same launch, then the small row's numbers.
    void splitLaunch(float launchX, float launchY, float headingDeg);

    bool isBig() const { return large; }

private:
    // Takes up one form's frames, damage, speed and lifetime.
    void becomeForm(const WeaponStats& form);

    bool large = true;
};
