// Siege's barrage missile: flies forward while its heading wanders from side to side.
#pragma once

#include "weapons/Weapon.h"

// Each wander turns the heading steadily by a drawn amount (-19 to 20 degrees, the
// sign picking the direction); once done, the next frame draws the next wander.
// The heading is kept as it comes, not wrapped.
class SiegeMissile final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    SiegeMissile();

    void launch(float launchX, float launchY, float headingDeg) override;

    float getWanderTurn() const { return wanderTurn; }
    float getWanderDone() const { return wanderDone; }

protected:
    void advance() override;

private:
    void drawWander();

    float wanderTurn = 0.0f;
    float wanderDone = 0.0f;
    float wanderSpeed = 0.0f;
};
