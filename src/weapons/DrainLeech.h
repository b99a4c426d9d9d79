// HunterKiller's vampiric leech: flies out, bites once and homes back to its ship
// carrying the hit points it drained.
#pragma once

#include <cstdint>

#include "weapons/Weapon.h"

// Its target point is its ship (the ship swaps its target before launching). The
// bite turns homing on and makes the leech harmless; it neither explodes nor leaves
// play until its ship collects it.
class DrainLeech final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    DrainLeech();

    // Weapon::launch, then hungry again.
    void launch(float launchX, float launchY, float headingDeg) override;
    // The bite: the leech turns for home carrying its drain.
    void detonate() override;

    // What a leech in play hands its ship on arrival: the drain it carries, once
    // (the leech then explodes); 0, changing nothing, when it has not bitten.
    int collectDrain();

    bool isDraining() const { return draining; }
    int getDrainAmount() const { return drainAmount; }

private:
    bool draining = false;
    std::int32_t drainAmount;
};
