// Onslaught's tracer: a harmless straight shot that marks where it hit the opponent.
#pragma once

#include "weapons/Weapon.h"

// The launching ship polls hasHit every frame to aim its missiles, then clears it.
class Tracker final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    Tracker();

    // Explodes like any shot and records the hit.
    void detonate() override;
    // Weapon::launch, then forgets an earlier hit.
    void launch(float launchX, float launchY, float headingDeg) override;

    bool hasHit() const { return hit; }
    void clearHit() { hit = false; }

private:
    bool hit = false;
};
