// Blade's throwing star: circles a slowly drifting centre on a widening spiral.
#pragma once

#include "weapons/Weapon.h"

// The centre flies the launch heading at the row's speed; the star turns about it
// clockwise on the screen while the radius grows, and vanishes when its time is up.
// The spiral starts at the launch heading's number of degrees taken as radians.
class Ninjastar final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    Ninjastar();

    void launch(float launchX, float launchY, float headingDeg) override;

    float getCentreX() const { return centreX; }
    float getCentreY() const { return centreY; }
    float getSpiralRadius() const { return spiralRadius; }

protected:
    void advance() override;

private:
    float centreX = 0.0f;
    float centreY = 0.0f;
    float spiralRadius = 0.0f;
    float spiralPhase = 0.0f;
};
