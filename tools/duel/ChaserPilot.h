// The yardstick pilot: it only turns its nose toward the opponent and holds the primary.
#pragma once

#include "input/Pilot.h"

class ObjectManager;

class ChaserPilot final : public Pilot {
public:
    // Flies the ship in slot (0 or 1) of registry (not owned).
    ChaserPilot(const ObjectManager& registry, int slot);

    PilotControls controls(float frameMs) override;

private:
    const ObjectManager& registry;
    int slot;
};
