// The energy ship: a beam charged by holding the primary, charge spheres dropped
// behind it, and a Power Conduit that fires seeking blades at the opponent, faster
// the closer it is.
#pragma once

#include "graphics/Sprite.h"
#include "ships/Ship.h"

class ChargeLaser;
class EnergyBall;
class SeekBlade;

// Omega Laser: while the primary is held the two glows ahead of the ship build up
// (the inner glow's frame is the charge). The beam, a line of 60 segments on the
// nose, fires when the control is let go or the charge is full; the stronger the
// charge, the heavier it looks and the longer it is held on the nose. Segments
// that hit something while it is held come back in place.
class Discharge final : public Ship {
public:
    void serialize(StateArchive& io) override;
    static constexpr int BEAM_SEGMENTS = 60;

    Discharge();

    PilotHints pilotHints() const override;

    float getBeamHold() const { return beamHold; }
    bool isConduitActive() const { return conduitActive; }
    float getConduitTimer() const { return conduitTimer; }
    const Sprite& getOuterGlow() const { return outerGlow; }
    const Sprite& getInnerGlow() const { return innerGlow; }
    const PoolView<ChargeLaser>& getBeam() const { return beam; }
    const PoolView<EnergyBall>& getSpheres() const { return spheres; }
    const PoolView<SeekBlade>& getBlades() const { return blades; }

protected:
    // The beam and sphere pools, the two glows, then the blade pool.
    void buildWeapons() override;
    // Brings back the held beam's segments that hit something, then Ship::advance.
    void advance() override;
    // Omega Laser: one frame of charge.
    void launchPrimary() override;
    // Charge spheres: four dropped 70 px behind, heading backwards.
    void launchSecondary() override;
    // Power Conduit: opens the ship and starts the blades.
    void launchSpecial() override;
    // The glows' clocks, the beam's firing and hold, the conduit's pose and blades.
    void afterUpdate(float frameMs) override;
    // The glows ahead of the ship in a frame the primary was held; the charge is
    // then read afresh.
    void revealBeneath() override;
    void concealExtras() override;
    void drawBeneath() override;
    void eraseExtras() override;

private:
    // The last beam is held on the nose; a new charge ends the hold.
    bool beamHeld() const;
    // Segment i's place: 28 i + 20 px ahead along the facing.
    angles::Point beamPoint(int i) const;
    void fireBeam();
    void followNose();
    void poseConduit();
    void fireConduit(float frameMs);

    PoolView<ChargeLaser> beam;
    PoolView<EnergyBall> spheres;
    PoolView<SeekBlade> blades;
    Sprite outerGlow;
    Sprite innerGlow;
    // The primary was used since the glows were last shown.
    bool charging = false;
    // How long the last beam is held after firing (ms).
    float beamHold = 0.0f;
    bool conduitActive = false;
    // Time until the next seeking blade (ms).
    float conduitTimer = 0.0f;
};
