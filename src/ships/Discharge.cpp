// The energy ship: a beam charged by holding the primary, charge spheres dropped
// behind it, and a Power Conduit that fires seeking blades at the opponent, faster
// the closer it is.
#include "ships/Discharge.h"

#include <iterator>

#include "base/Random.h"
#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/DischargeFrames.h"
#include "weapons/ChargeLaser.h"
#include "weapons/EnergyBall.h"
#include "weapons/SeekBlade.h"

namespace {

namespace discharge = frames::discharge;


constexpr ShipPose NORMAL_POSE{discharge::IDLE, discharge::THRUST};
constexpr ShipPose CONDUIT_OPENING_POSE{discharge::CONDUIT_OPENING_IDLE, discharge::CONDUIT_OPENING_THRUST};
constexpr ShipPose CONDUIT_OPEN_POSE{discharge::CONDUIT_OPEN_IDLE, discharge::CONDUIT_OPEN_THRUST};
constexpr ShipPose CONDUIT_CLOSING_POSE{discharge::CONDUIT_CLOSING_IDLE, discharge::CONDUIT_CLOSING_THRUST};

constexpr int ENERGY_BALL_COUNT = 200;
constexpr int SEEK_BLADE_COUNT = 100;

// While the primary is held its gate must open on every frame, even one measured as
// 0 ms (the timer only has to reach 0): a closed gate would read as a release.
constexpr float HELD_COOLDOWN_MS = -1.0f;
// The segments lie from 20 px to 1672 px ahead, 28 px apart.
constexpr float BEAM_START_PX = 20.0f;
constexpr float BEAM_SPACING_PX = 28.0f;
constexpr float OUTER_GLOW_AHEAD_PX = 105.0f;
constexpr float INNER_GLOW_AHEAD_PX = 75.0f;

// The charge (the inner glow's frame) picks the segments' look and how long the
// beam is held on the nose.
struct ChargeLevel {
    int upToFrame;
    FrameRange segments;
    float holdMs;
};
constexpr ChargeLevel CHARGE_LEVELS[] = {
    {discharge::CHARGE_LEVEL_1.last, discharge::CHARGE_LASER_LEVEL_1, 50.0f},
    {discharge::CHARGE_LEVEL_2.last, discharge::CHARGE_LASER_LEVEL_2, 150.0f},
    {discharge::CHARGE_LEVEL_3.last, discharge::CHARGE_LASER_LEVEL_3, 250.0f},
    {discharge::CHARGE_LEVEL_4.last, discharge::CHARGE_LASER_LEVEL_4, 350.0f},
};

constexpr int SPHERES_PER_DROP = 4;
constexpr float SPHERE_DROP_PX = 70.0f;

// The conduit stays open this long after the special.
constexpr float CONDUIT_OPEN_MS = 5000.0f;
// Each blade strays up to 10 degrees either side of the opponent's direction.
constexpr int BLADE_SPREAD_DRAWS = 20;
constexpr int BLADE_SPREAD_DEG = 10;
// The next blade follows after this many ms per pixel between the two ships.
constexpr float CONDUIT_MS_PER_PX = 0.5f;

const ChargeLevel&
chargeLevel(int chargeFrame)
{
    for (const ChargeLevel& level : CHARGE_LEVELS) {
        if (chargeFrame <= level.upToFrame) {
            return level;
        }
    }
    return CHARGE_LEVELS[std::size(CHARGE_LEVELS) - 1];
}

void
startGlow(Sprite& glow, SpriteBase* frames, SDL_Surface* background, FrameRange range)
{
    glow.init(frames, background);
    glow.setFirstFrame(range.first);
    glow.setFrame(range.first);
    glow.setLastFrame(range.last);
}

// For the computer pilot: the laser charged while the opponent is about and let go
// on it, spheres for a pursuer, the conduit whenever the opponent is in reach.
constexpr float PILOT_RANGE_PX = 500.0f;
constexpr float LASER_REACH_PX = 1600.0f;
constexpr float LASER_CONE_DEG = 3.0f;
constexpr float SPHERE_REACH_PX = 500.0f;
constexpr float CONDUIT_REACH_PX = 800.0f;

} // namespace

Discharge::Discharge()
    : Ship(ship_stats::DISCHARGE)
{
}

void
Discharge::buildWeapons()
{
    beam = createPrimaryPool<ChargeLaser>(BEAM_SEGMENTS);
    spheres = createSecondaryPool<EnergyBall>(ENERGY_BALL_COUNT);
    startGlow(outerGlow, sprite.getBase(), sprite.getBackground(), discharge::OUTER_GLOW);
    startGlow(innerGlow, sprite.getBase(), sprite.getBackground(), discharge::INNER_GLOW);
    blades = createSpecialPool<SeekBlade>(SEEK_BLADE_COUNT);
}

void
Discharge::advance()
{
    // Before the weapons' update, so that a segment whose time is up leaves again at once.
    if (beamHeld()) {
        for (ChargeLaser* segment : beam) {
            if (!segment->isActive()) {
                segment->setActive(true);
                segment->setDetonated(false);
            }
        }
    }
    Ship::advance();
}

void
Discharge::launchPrimary()
{
    // A charge not shown in the last frame starts again from nothing.
    if (!innerGlow.isShown()) {
        innerGlow.setFrame(discharge::INNER_GLOW.first);
    }
    charging = true;
    pools[PRIMARY].cooldown = HELD_COOLDOWN_MS;
}

void
Discharge::launchSecondary()
{
    const angles::Point drop = pointBehind(SPHERE_DROP_PX);
    for (int i = 0; i < SPHERES_PER_DROP; ++i) {
        launchFrom(spheres, drop.x, drop.y, angle - angles::HALF_TURN_DEG);
    }
}

void
Discharge::launchSpecial()
{
    conduitActive = true;
    showPoseFromStart(CONDUIT_OPENING_POSE);
}

void
Discharge::afterUpdate(float frameMs)
{
    // The glows build up only while the control is held.
    if (charging) {
        outerGlow.update(frameMs);
        innerGlow.update(frameMs);
    }
    // Let go: the glows were shown in the last frame but the control is no longer held.
    const bool released = !charging && outerGlow.isShown();
    const bool full = charging && innerGlow.getFrame() == discharge::INNER_GLOW.last;
    if (released || full) {
        fireBeam();
    }
    if (beamHeld()) {
        followNose();
    }
    poseConduit();
    if (conduitActive) {
        fireConduit(frameMs);
    }
}

void
Discharge::revealBeneath()
{
    if (!charging) {
        return;
    }
    const int facing = static_cast<int>(angle);
    outerGlow.reveal(facing);
    innerGlow.reveal(facing);
    charging = false;
}

void
Discharge::concealExtras()
{
    if (outerGlow.isShown()) {
        outerGlow.conceal();
    }
    if (innerGlow.isShown()) {
        innerGlow.conceal();
    }
}

void
Discharge::drawBeneath()
{
    const int facing = static_cast<int>(angle);
    const angles::Point outer = pointAhead(OUTER_GLOW_AHEAD_PX);
    const angles::Point inner = pointAhead(INNER_GLOW_AHEAD_PX);
    outerGlow.paintTurned(static_cast<int>(outer.x), static_cast<int>(outer.y), facing);
    innerGlow.paintTurned(static_cast<int>(inner.x), static_cast<int>(inner.y), facing);
}

void
Discharge::eraseExtras()
{
    outerGlow.wipe();
    innerGlow.wipe();
}

bool
Discharge::beamHeld() const
{
    return !charging && beamHold > pools[PRIMARY].timer;
}

angles::Point
Discharge::beamPoint(int i) const
{
    return pointAhead(BEAM_SPACING_PX * static_cast<float>(i) + BEAM_START_PX);
}

void
Discharge::fireBeam()
{
    const ChargeLevel& level = chargeLevel(innerGlow.getFrame());
    for (int i = 0; i < beam.size(); ++i) {
        const angles::Point at = beamPoint(i);
        launchFrom(beam, at.x, at.y, angle);
        ChargeLaser& segment = beam[i];
        Sprite& look = segment.getSprite();
        look.setFirstFrame(level.segments.first);
        look.setLastFrame(level.segments.last);
        look.setFrame(level.segments.first);
        segment.setLifetime(level.holdMs);
    }
    beamHold = level.holdMs;
    pools[PRIMARY].cooldown = ship_stats::DISCHARGE_BEAM_COOLDOWN_MS;
}

void
Discharge::followNose()
{
    for (int i = 0; i < beam.size(); ++i) {
        const angles::Point at = beamPoint(i);
        beam[i].setX(at.x);
        beam[i].setY(at.y);
        beam[i].setAngle(angle);
    }
}

void
Discharge::poseConduit()
{
    const int first = sprite.getFirstFrame();
    const int current = sprite.getFrame();
    // The opening is done once its run reaches the open range.
    const bool openedIdle =
        first == discharge::CONDUIT_OPENING_IDLE.first && current >= discharge::CONDUIT_OPEN_IDLE.first;
    const bool openedThrusting =
        first == discharge::CONDUIT_OPENING_THRUST.first && current >= discharge::CONDUIT_OPEN_THRUST.first;
    const bool opened = openedIdle || openedThrusting;
    if (opened) {
        setPose(CONDUIT_OPEN_POSE);
    } else if (conduitActive && pools[SPECIAL].timer >= CONDUIT_OPEN_MS) {
        showPoseFromStart(CONDUIT_CLOSING_POSE);
        conduitActive = false;
    } else if (current == discharge::CONDUIT_CLOSING_IDLE.last || current == discharge::CONDUIT_CLOSING_THRUST.last) {
        showPoseFromStart(NORMAL_POSE);
    }
}

void
Discharge::fireConduit(float frameMs)
{
    conduitTimer -= frameMs;
    if (conduitTimer > 0.0f) {
        return;
    }
    // With no opponent to aim at, or both centres on one point, the blade leaves along the facing.
    float aim = angle;
    float gap = 0.0f;
    if (targetX != nullptr && targetY != nullptr) {
        gap = angles::distance(x, y, *targetX, *targetY);
        if (*targetX != x || *targetY != y) {
            aim = angles::headingTo(x, y, *targetX, *targetY);
        }
    }
    aim += static_cast<float>(randomBelow(BLADE_SPREAD_DRAWS) - BLADE_SPREAD_DEG);
    if (aim < 0.0f) {
        aim += angles::FULL_TURN_DEG;
    } else if (aim > angles::FULL_TURN_DEG) {
        aim -= angles::FULL_TURN_DEG;
    }
    launchFrom(blades, x, y, aim);
    conduitTimer = gap * CONDUIT_MS_PER_PX;
}

PilotHints
Discharge::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(0.0f, LASER_REACH_PX, LASER_CONE_DEG).releasedToFire())
        .secondWeapon(WeaponHint().within(WeaponUse::BEHIND, SPHERE_REACH_PX))
        .thirdWeapon(conduitActive ? WeaponHint() : WeaponHint().within(WeaponUse::NEAR, CONDUIT_REACH_PX));
}

void
Discharge::serialize(StateArchive& io)
{
    Ship::serialize(io);
    outerGlow.serialize(io);
    innerGlow.serialize(io);
    io.field(charging);
    io.field(beamHold);
    io.field(conduitActive);
    io.field(conduitTimer);
}
