// Nightmare's chaos missile: flies its launch heading while swaying out to one side
// and back again.
#pragma once

#include "weapons/Weapon.h"

// The side and the depth of the swing are drawn at launch: a positive amplitude
// swings to the right of the line of flight, a negative one to the left.
class ChaosMissile final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    ChaosMissile();

    // Weapon::launch, then draws the swing's amplitude and sideways speed.
    void launch(float launchX, float launchY, float headingDeg) override;

    float getSwayAmplitude() const { return swayAmplitude; }
    float getSwayDone() const { return swayDone; }
    float getSwaySpeed() const { return swaySpeed; }

protected:
    // The forward move, then one step of the swing: outward until the amplitude is
    // covered, then the amplitude changes sign and the missile swings back.
    void advance() override;

private:
    float swayAmplitude = 0.0f;
    float swayDone = 0.0f;
    float swaySpeed = 0.0f;
};
