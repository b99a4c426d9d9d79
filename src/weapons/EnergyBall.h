// Discharge's charge sphere: swings round in a curve until it flies almost back
// the way it was launched, and keeps that line.
#pragma once

#include "weapons/Weapon.h"

// At launch it draws its side, how far it may swing (170-179 degrees either side
// of the launch heading), a head start into the swing (0-199 degrees) and its
// speed (400-599 px/s). Its animation plays its whole run once, then loops the tail.
class EnergyBall final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    EnergyBall();

    void launch(float launchX, float launchY, float headingDeg) override;
    // Weapon's update, then the animation settles into its loop once it reaches it.
    void update(float frameMs) override;

    float getBaseHeading() const { return baseHeading; }
    float getCurveLimit() const { return curveLimit; }
    int getCurveDirection() const { return curveDirection; }

protected:
    // Curves (never homing), then flies along the new heading.
    void advance() override;

private:
    float baseHeading = 0.0f;
    float curveLimit = 0.0f;
    std::int32_t curveDirection = 0;
    float curveRate = 0.0f;
};
