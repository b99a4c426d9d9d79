// Rogue's orbital turret: stands where it was dropped, turns to face the opponent
// and fires from two barrels until it explodes.
#pragma once

#include "base/Angles.h"
#include "weapons/Weapon.h"

// Weapon's homing with no speed only turns it. It can neither hit nor be hit; the
// bolts it fires come from its ship's pool, once for each even frame its animation
// reaches, so the animation's delays set its rate of fire.
class Turret final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    enum class Barrel { NONE, LEFT, RIGHT };

    // The barrels sit this far either side of the turret's heading.
    static constexpr float BARREL_OFFSET_PX = 9.0f;

    Turret();

    // Weapon's launch, then homing on the opponent; no frame has fired yet.
    void launch(float launchX, float launchY, float headingDeg) override;

    // The barrel due to fire now, marking the current frame as fired: NONE on an odd
    // frame or one already fired; on an even frame the left barrel, or the right
    // one on a multiple of four.
    Barrel takeShot();
    // Where a barrel's shot leaves the turret.
    angles::Point muzzle(Barrel barrel) const;

private:
    // The frame of the last shot; 0 before the first.
    int lastShotFrame = 0;
};
