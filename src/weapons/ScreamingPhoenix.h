// Torch's Screaming Phoenix flame: a spark that bursts almost at once where it is set.
#pragma once

#include "weapons/FieldWeapon.h"

// Each launch draws one of three explosions and a lifetime of 0 to 65 ms, so a
// launch of many sparks crackles into a burst of mixed explosions.
class ScreamingPhoenix final : public FieldWeapon {
public:
    // The lifetime in ms is a random integer divided by this, the remainder dropped.
    static constexpr int RANDOM_PER_LIFETIME_MS = 500;

    ScreamingPhoenix();

    // Weapon's launch, then the explosion (one draw) and the lifetime (a second draw).
    void launch(float launchX, float launchY, float headingDeg) override;

    float getLifetime() const { return lifetime; }
};
