// The heavy artillery ship: a missile barrage, mines that split as the opponent
// comes near, and the Annihilator beam, charged in place and fired with a recoil.
#pragma once

#include "ships/Ship.h"

class AnnihilatorBeam;
class SiegeMissile;
class SplitMine;

class Siege final : public Ship {
public:
    void serialize(StateArchive& io) override;
    Siege();

    PilotHints pilotHints() const override;

    // Refused while the Annihilator charges.
    void thrust() override;

    bool isCharging() const { return charging; }
    float getVolleyTimer() const { return volleyTimer; }

protected:
    // The missile, mine and beam pools, then the explosions of its bursts.
    void buildWeapons() override;
    // Drift, then the mine split, then the death bursts.
    void advance() override;
    // Stampede missile barrage: one volley now, more from afterUpdate.
    void launchPrimary() override;
    // Tetra mines: one large mine dropped behind the ship.
    void launchSecondary() override;
    // Annihilator beam: starts the charge.
    void launchSpecial() override;
    // The barrage's volleys, the beam at the end of the charge and the end of the charge pose.
    void afterUpdate(float frameMs) override;

private:
    // Four missiles heading along the facing, 20 and 40 px either side of the centre.
    void volley();
    // Fires the beam from the centre, then throws the ship backwards.
    void fireAnnihilator();
    // Splits every large mine the opponent has come near into four fragments.
    void splitNearMines();
    // Launches one fragment from the mine pool; nothing while dying or when the pool is spent.
    void launchSplitMine(float launchX, float launchY, float headingDeg);

    PoolView<SiegeMissile> missiles;
    PoolView<SplitMine> splitMines;
    PoolView<AnnihilatorBeam> beams;
    float volleyTimer = 0.0f;
    bool charging = false;
};
