// The living ship: it heals itself, its leeches drain the opponent and carry the
// hit points home, its barbed chain reels the opponent in, and its grasp strikes
// just ahead of it. It breaks apart in death bursts.
#pragma once

#include "ships/Ship.h"

class DeathGrasp;
class DrainLeech;
class SpikedBarb;

// Before its first leech or chain it swaps its target: the chain's head is told
// where the opponent is, and from then on everything the ship launches is aimed at
// the ship itself, which is where leeches and barbs fly home to.
class HunterKiller final : public Ship {
public:
    void serialize(StateArchive& io) override;
    HunterKiller();

    PilotHints pilotHints() const override;

    // Whether the ship has swapped its target onto itself.
    bool targetsItself() const { return targetX == &x && targetY == &y; }
    bool isGrasping() const { return grasping; }
    const PoolView<DrainLeech>& getLeeches() const { return leeches; }
    const PoolView<SpikedBarb>& getBarbs() const { return barbs; }

protected:
    // The grasp, leech and chain pools (the chain strung onto its head), then the
    // explosions of its bursts.
    void buildWeapons() override;
    // Death grasp: a grasp 45 px ahead, and the grasping pose.
    void launchPrimary() override;
    // Vampiric leeches: three from the centre, 5 degrees apart.
    void launchSecondary() override;
    // Spiked barb: the whole chain from the centre, head first.
    void launchSpecial() override;
    // Leeches home, the chain home, regeneration and the end of the grasping pose.
    void afterUpdate(float frameMs) override;

private:
    void swapTarget();
    void collectLeeches();
    void reelInChain();
    void regenerate(float frameMs);
    void endGrasp();
    // Heals by points, never beyond full health; a wreck heals too.
    void heal(int points);

    PoolView<DeathGrasp> grasps;
    PoolView<DrainLeech> leeches;
    PoolView<SpikedBarb> barbs;
    SpikedBarb* headBarb = nullptr;
    // Seconds of regeneration not yet turned into a hit point.
    float regenTime = 0.0f;
    bool grasping = false;
};
