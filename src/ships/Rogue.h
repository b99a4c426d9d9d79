// The gunship: a swaying heavy bolter stream, orbital turrets that fire bolts of
// their own, and the war system that turns it into a slower five-stream war form.
#pragma once

#include "ships/Ship.h"

class Bolt;
class Turret;
class VulcanGun;

// The pools cross: the secondary drops turrets from the special pool, and the
// turrets fire bolts from the secondary pool.
class Rogue final : public Ship {
public:
    void serialize(StateArchive& io) override;
    // The war system's states, in the order it cycles through them.
    enum WarState { NORMAL_FORM, TO_WAR_FORM, WAR_FORM, TO_NORMAL_FORM };

    Rogue();

    PilotHints pilotHints() const override;

    WarState getWarState() const { return warState; }
    float getSway() const { return sway; }

protected:
    // The vulcan, bolt and turret pools and the death bursts.
    void buildWeapons() override;
    // One swaying vulcan stream, five in war form.
    void launchPrimary() override;
    // Drops a turret behind the ship.
    void launchSecondary() override;
    // Starts the transformation to the other form, or restarts the one under way.
    void launchSpecial() override;
    // The turrets' fire, then the end of a transformation.
    void afterUpdate(float frameMs) override;

private:
    void fireTurrets();
    void completeTransformation();

    PoolView<VulcanGun> vulcanRounds;
    PoolView<Bolt> bolts;
    PoolView<Turret> turrets;
    float sway = 0.0f;
    float swayStep;
    WarState warState = NORMAL_FORM;
};
