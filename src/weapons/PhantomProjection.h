// Nightmare's phantom shot: a straight shot that fades out as it flies its range.
#pragma once

#include "weapons/Weapon.h"

class PhantomProjection final : public Weapon {
public:
    void serialize(StateArchive& io) override;
    PhantomProjection();

    // Weapon's update, then the fade-out of the drawn image.
    void update(float frameMs) override;
    // Weapon::launch, then fully visible again.
    void launch(float launchX, float launchY, float headingDeg) override;

    float getFade() const { return fade; }

private:
    float fade = 0.0f;
};
