// Torch's Fire Halo: a ring of fire that grows around where it was set and burns out.
#pragma once

#include <cstdint>

#include "weapons/FieldWeapon.h"

// The ring lives for one run of its frames. Its damage falls as it grows: on each
// new frame it is the first frame's damage divided by the frame's place among the
// last FALLOFF_FRAMES (25, 12, 8, 6, 5, 4 for a six-frame ring). A hit neither
// explodes nor ends it; it only spends the damage until the next frame.
class FlameRing final : public FieldWeapon {
public:
    void serialize(StateArchive& io) override;
    static constexpr int FALLOFF_FRAMES = 6;

    FlameRing();

    // Weapon's update, then the damage of a newly shown frame, then the end of the
    // ring once its run has finished.
    void update(float frameMs) override;
    // Spends the damage: the ring stays and hurts again only from its next frame.
    void detonate() override;
    // Weapon's launch with the full damage of the first frame.
    void launch(float launchX, float launchY, float headingDeg) override;

private:
    std::int32_t baseDamage;
    // The frame whose damage was last worked out; 0 before the first.
    std::int32_t shownFrame = 0;
};
