// The agile ship whose Thermal Tracing aims its nose at the opponent while the pilot steers.
#pragma once

#include "graphics/Sprite.h"
#include "ships/Ship.h"

class IceBeam;
class LaserBolt;

// While tracing, angle (drawing and launching) follows the opponent and steerAngle
// (thrust and turning) follows the pilot; otherwise the two are the same.
class Helix final : public Ship {
public:
    void serialize(StateArchive& io) override;
    Helix();

    PilotHints pilotHints() const override;

    void turnLeft() override;
    void turnRight() override;

    float getSteerAngle() const { return steerAngle; }
    float getTraceAngle() const { return traceAngle; }
    bool isTracing() const { return traceTimer > 0.0f; }
    const Sprite& getMarkerSprite() const { return markerSprite; }

protected:
    // The bolt and ice pools, and the steering marker.
    void buildWeapons() override;
    void advance() override;
    // Twin energy bolts either side of the centre.
    void launchPrimary() override;
    // One glacial blast.
    void launchSecondary() override;
    // Thermal Tracing for four seconds.
    void launchSpecial() override;
    // The marker's clock and the traced direction.
    void afterUpdate(float frameMs) override;
    // The marker ahead along the steering while tracing; then the facing to show.
    void revealBeneath() override;
    void concealExtras() override;
    void drawBeneath() override;
    void eraseExtras() override;

private:
    // Runs a Ship operation on the steering direction, then restores the facing.
    template <typename Operation>
    void steer(Operation operation);
    void refreshFacing();
    angles::Point markerPoint() const;

    PoolView<LaserBolt> bolts;
    PoolView<IceBeam> iceBlasts;
    Sprite markerSprite;
    float steerAngle;
    float traceAngle;
    float traceTimer = 0.0f;
};
