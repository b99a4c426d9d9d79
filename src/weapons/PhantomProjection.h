// Nightmare's phantom shot: a straight shot that fades out as it flies its range.
#pragma once

#include "weapons/StraightProjectile.h"

class PhantomProjection final : public StraightProjectile {
public:
    PhantomProjection();

    // Weapon's update, then the fade-out of the drawn image.
    void update(float frameMs) override;
    // StraightProjectile::launch, then fully visible again.
    void launch(float launchX, float launchY, float headingDeg) override;

    float getFade() const { return fade; }

private:
    float fade = 0.0f;
};
