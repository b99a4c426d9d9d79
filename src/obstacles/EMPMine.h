// A drifting mine whose blast stuns the ship it strikes.
#pragma once

#include "obstacles/Drifter.h"

// Crosses the area like a comet, slowly, and strikes for 15 with a 3 s stun. Its
// blast is drawn on the ship it struck for as long as the stun lasts. No sector
// lays one yet.
class EMPMine final : public Drifter {
public:
    EMPMine();

    // The ships' positions (not owned), player 1's first: where the blast is drawn.
    void setFirstShip(float* shipX, float* shipY);
    void setSecondShip(float* shipX, float* shipY);

    // A new crossing along its heading, stunning again.
    void reset() override;
    // The struck ship's position, so the blast rides with it; the mine's own place
    // while it has no ships to follow.
    float* explosionX(int shipIndex) override;
    float* explosionY(int shipIndex) override;
    // As long as the stun it gives.
    float explosionDuration() override;

private:
    float* firstShipX = nullptr;
    float* firstShipY = nullptr;
    float* secondShipX = nullptr;
    float* secondShipY = nullptr;
};
