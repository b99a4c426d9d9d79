// The living ship: it heals itself, its leeches drain the opponent and carry the
// hit points home, its barbed chain reels the opponent in, and its grasp strikes
// just ahead of it. It breaks apart in death bursts.
#include "ships/HunterKiller.h"

#include <algorithm>

#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/HunterKillerFrames.h"
#include "weapons/DeathGrasp.h"
#include "weapons/DrainLeech.h"
#include "weapons/SpikedBarb.h"
#include "weapons/ChainTable.h"

namespace {

namespace hunter_killer = frames::hunter_killer;


constexpr ShipPose GRASP_POSE{hunter_killer::GRASP_POSE_IDLE, hunter_killer::GRASP_POSE_THRUST};

constexpr int DEATH_GRASP_COUNT = 5;
constexpr int DRAIN_LEECH_COUNT = 20;
// The head and 19 links.
constexpr int SPIKED_BARB_COUNT = 20;
constexpr int HEAD_BARB_INDEX = 0;
constexpr int EXPLOSION_COUNT = 20;
// Bursts go off for the whole death, not only on its first frame.

// The grasp closes this far ahead of the centre.
constexpr float GRASP_REACH_PX = 45.0f;
// The pose lasts until the primary's timer passes this.
constexpr float GRASP_POSE_MS = 200.0f;
// The side leeches leave this far either side of the facing, left-hand first.
constexpr float LEECH_SPREAD_DEG = 5.0f;
// One hit point comes back for every second of regeneration.
constexpr float REGEN_SECONDS_PER_HIT_POINT = 1.0f;
constexpr float SECONDS_PER_MS = 0.001f;
constexpr int REGEN_HIT_POINTS = 1;

// For the computer pilot: the grasp wants the opponent just off the nose; leeches
// and the chain reach out for it from further away.
constexpr float PILOT_RANGE_PX = 120.0f;
constexpr float GRASP_HIT_REACH_PX = 110.0f;
constexpr float GRASP_CONE_DEG = 25.0f;
constexpr float LEECH_REACH_PX = 600.0f;
constexpr float LEECH_CONE_DEG = 8.0f;
constexpr float CHAIN_REACH_PX = 600.0f;
constexpr float CHAIN_CONE_DEG = 6.0f;

} // namespace

HunterKiller::HunterKiller()
    : Ship(ship_stats::HUNTER_KILLER)
{
}

void
HunterKiller::buildWeapons()
{
    grasps = createPrimaryPool<DeathGrasp>(DEATH_GRASP_COUNT);
    leeches = createSecondaryPool<DrainLeech>(DRAIN_LEECH_COUNT);
    barbs = createSpecialPool<SpikedBarb>(SPIKED_BARB_COUNT);
    headBarb = &barbs[HEAD_BARB_INDEX];
    for (int j = HEAD_BARB_INDEX + 1; j < barbs.size(); ++j) {
        barbs[j].setAnchor(headBarb->xRef(), headBarb->yRef());
        barbs[j].setChainPosition(barbs.size(), j);
    }
    headBarb->makeHead();
    createExplosions(EXPLOSION_COUNT);
}

void
HunterKiller::launchPrimary()
{
    const angles::Point grip = pointAhead(GRASP_REACH_PX);
    launchFrom(grasps, grip.x, grip.y, angle);
    // A wreck keeps its death frames.
    if (!dying) {
        showPoseFromStart(GRASP_POSE);
        sprite.setLooping(false);
        grasping = true;
    }
}

void
HunterKiller::launchSecondary()
{
    swapTarget();
    for (float spread : {LEECH_SPREAD_DEG, 0.0f, -LEECH_SPREAD_DEG}) {
        launchFrom(leeches, x, y, angle + spread);
    }
}

void
HunterKiller::launchSpecial()
{
    swapTarget();
    for (int i = 0; i < barbs.size(); ++i) {
        launchFrom(barbs, x, y, angle);
    }
}

void
HunterKiller::swapTarget()
{
    if (targetX == &x || targetY == &y) {
        return;
    }
    if (headBarb != nullptr) {
        headBarb->setDragTarget(targetX, targetY);
    }
    setTarget(&x, &y);
}

void
HunterKiller::afterUpdate(float frameMs)
{
    collectLeeches();
    reelInChain();
    regenerate(frameMs);
    endGrasp();
}

void
HunterKiller::collectLeeches()
{
    for (DrainLeech* leech : leeches) {
        if (leech->isActive() && collidesWith(*leech)) {
            heal(leech->collectDrain());
        }
    }
}

void
HunterKiller::reelInChain()
{
    if (headBarb == nullptr) {
        return;
    }
    const bool headHome = headBarb->isActive() && headBarb->isRetracting() && collidesWith(*headBarb);
    // A chain whose head has left play some other way goes with it.
    if (headHome || !headBarb->isActive()) {
        for (SpikedBarb* barb : barbs) {
            barb->setActive(false);
        }
    }
}

void
HunterKiller::regenerate(float frameMs)
{
    regenTime += frameMs * SECONDS_PER_MS;
    if (regenTime > REGEN_SECONDS_PER_HIT_POINT) {
        heal(REGEN_HIT_POINTS);
        regenTime -= REGEN_SECONDS_PER_HIT_POINT;
    }
}

void
HunterKiller::endGrasp()
{
    if (pools[PRIMARY].timer <= GRASP_POSE_MS || dying) {
        return;
    }
    if (grasping) {
        restorePose();
        grasping = false;
    }
    sprite.setLooping(true);
}

void
HunterKiller::heal(int points)
{
    // A wreck heals too; the death plays on whatever its hit points say.
    if (points <= 0) {
        return;
    }
    hitPoints = std::min(hitPoints + points, maxHitPoints);
}

PilotHints
HunterKiller::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(0.0f, GRASP_HIT_REACH_PX, GRASP_CONE_DEG))
        .secondWeapon(WeaponHint().attack(chains::DRAIN_LEECH.speed, LEECH_REACH_PX, LEECH_CONE_DEG))
        .thirdWeapon(WeaponHint().attack(chains::BARB_SPEED_PX_PER_S, CHAIN_REACH_PX, CHAIN_CONE_DEG));
}

void
HunterKiller::serialize(StateArchive& io)
{
    Ship::serialize(io);
    io.field(regenTime);
    io.field(grasping);
}
