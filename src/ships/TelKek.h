// The small scout: a pulse beam held on its nose, a pulse shield and a short-range
// teleporter.
#pragma once

#include "ships/Ship.h"

class BubbleShield;
class Laser;

// The beam is a line of segments laid along the facing; for its first quarter second
// the ship holds the line on its nose, reviving segments that struck. While the shield
// is up the ship is as large as the bubble. The teleporter fades the ship out, moves
// it somewhere on the screen and fades it in again.
class TelKek final : public Ship {
public:
    void serialize(StateArchive& io) override;
    // How the teleporter stands.
    enum TeleportPhase { NOT_TELEPORTING = 0, VANISHING = 1, APPEARING = 2 };

    TelKek();

    PilotHints pilotHints() const override;

    // While the shield is up: 80% of the bubble's image, centred on the ship.
    // Otherwise the ship's own.
    Box* collisionBox() override;

    TeleportPhase getTeleportPhase() const { return teleportPhase; }

protected:
    // The beam segments, then the shield.
    void buildWeapons() override;
    // Revives the held beam, runs the teleport, drifts, and carries the shield along.
    void advance() override;
    // Lays the held beam on the line again.
    void afterUpdate(float frameMs) override;
    // Basic pulse beam.
    void launchPrimary() override;
    // Pulse shield, with a short invulnerability.
    void launchSecondary() override;
    // Short-range teleporter.
    void launchSpecial() override;

private:
    // Less than the hold time has passed since the beam was fired.
    bool holdingBeam() const;
    // Where segment i of the beam lies now.
    angles::Point beamPoint(int i) const;
    // Phase 2 of the teleport: somewhere on the screen away from the edges.
    void jump();

    PoolView<Laser> beam;
    PoolView<BubbleShield> shields;
    BubbleShield* shield = nullptr;
    TeleportPhase teleportPhase = NOT_TELEPORTING;
    // The beam was held in this update's advance, so its line is laid again after
    // the update.
    bool beamHeldThisUpdate = false;
};
