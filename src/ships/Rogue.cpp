// The gunship: a swaying heavy bolter stream, orbital turrets that fire bolts of
// their own, and the war system that turns it into a slower five-stream war form.
#include "ships/Rogue.h"

#include "base/StateArchive.h"
#include "ships/ShipStatsTable.h"
#include "content/frames/RogueFrames.h"
#include "weapons/Bolt.h"
#include "weapons/Turret.h"
#include "weapons/VulcanGun.h"
#include "weapons/StraightShotTable.h"

namespace {

namespace rogue = frames::rogue;


// The war form is half as lively.
constexpr float WAR_FORM_THRUST_PX_PER_S2 = 100.0f;
constexpr float WAR_FORM_MAX_SPEED_PX_PER_S = 200.0f;

constexpr ShipPose NORMAL_POSE{rogue::IDLE, rogue::THRUST};
constexpr ShipPose TO_WAR_POSE{rogue::TO_WAR_FORM_IDLE, rogue::TO_WAR_FORM_THRUST};
constexpr ShipPose WAR_POSE{rogue::WAR_FORM_IDLE, rogue::WAR_FORM_THRUST};
constexpr ShipPose TO_NORMAL_POSE{rogue::TO_NORMAL_FORM_IDLE, rogue::TO_NORMAL_FORM_THRUST};

constexpr int VULCAN_COUNT = 250;
constexpr int BOLT_COUNT = 50;
constexpr int TURRET_COUNT = 3;
constexpr int EXPLOSION_COUNT = 20;

// The stream sways across the nose a pixel per shot, turning back at the limit.
constexpr float SWAY_LIMIT_PX = 4.0f;
constexpr float FIRST_SWAY_STEP_PX = -1.0f;
// A stream swayed to one side is turned this much the other way per pixel.
constexpr float SWAY_TURN_DEG_PER_PX = 3.0f;

// One vulcan stream: its place to the ship's right (negative: left) before the sway,
// and which way the sway moves it (the war form's neighbours weave against each other).
struct Stream {
    float sidePx;
    float swaySign;
};
constexpr Stream NOSE_STREAM{0.0f, 1.0f};
// The war form's four more, in firing order.
constexpr Stream WAR_STREAMS[] = {{-21.0f, -1.0f}, {-42.0f, 1.0f}, {21.0f, -1.0f}, {42.0f, 1.0f}};

constexpr float TURRET_DROP_BEHIND_PX = 35.0f;

// The hull stays while the bursts go off, one every 25 ms for the whole death,
// spread wider around the war form.
constexpr int WAR_BURST_SPREAD_PX = 75;

// For the computer pilot: the stream from middle distance, turrets whenever the
// opponent is about, and the war form once the fight is on.
constexpr float PILOT_RANGE_PX = 380.0f;
constexpr float STREAM_REACH_PX = 800.0f;
constexpr float STREAM_CONE_DEG = 6.0f;
constexpr float TURRET_REACH_PX = 600.0f;
constexpr float WAR_FORM_REACH_PX = 700.0f;

} // namespace

Rogue::Rogue()
    : Ship(ship_stats::ROGUE), swayStep(FIRST_SWAY_STEP_PX)
{
}

void
Rogue::buildWeapons()
{
    vulcanRounds = createPrimaryPool<VulcanGun>(VULCAN_COUNT);
    bolts = createSecondaryPool<Bolt>(BOLT_COUNT);
    turrets = createSpecialPool<Turret>(TURRET_COUNT);
    createExplosions(EXPLOSION_COUNT);
}

void
Rogue::launchPrimary()
{
    sway += swayStep;
    if (sway >= SWAY_LIMIT_PX || sway <= -SWAY_LIMIT_PX) {
        swayStep = -swayStep;
    }
    const auto fireStream = [this](const Stream& stream) {
        const float swayed = stream.swaySign * sway;
        const angles::Point muzzle = pointBeside(stream.sidePx + swayed);
        launchFrom(vulcanRounds, muzzle.x, muzzle.y, angle - SWAY_TURN_DEG_PER_PX * swayed);
    };
    fireStream(NOSE_STREAM);
    if (warState == WAR_FORM) {
        for (const Stream& stream : WAR_STREAMS) {
            fireStream(stream);
        }
    }
}

void
Rogue::launchSecondary()
{
    const angles::Point drop = pointBehind(TURRET_DROP_BEHIND_PX);
    launchFrom(turrets, drop.x, drop.y, angle);
}

void
Rogue::launchSpecial()
{
    // A wreck keeps the form it died in: switching would replace its death with a transformation.
    if (dying) {
        return;
    }
    if (warState == NORMAL_FORM) {
        warState = TO_WAR_FORM;
        showPoseFromStart(TO_WAR_POSE);
    } else if (warState == WAR_FORM) {
        warState = TO_NORMAL_FORM;
        showPoseFromStart(TO_NORMAL_POSE);
    } else {
        showPoseFromStart(getPose());
    }
}

void
Rogue::afterUpdate(float /*frameMs*/)
{
    fireTurrets();
    completeTransformation();
}

void
Rogue::fireTurrets()
{
    for (Turret* turret : turrets) {
        if (!turret->isActive()) {
            continue;
        }
        const Turret::Barrel barrel = turret->takeShot();
        if (barrel != Turret::Barrel::NONE) {
            const angles::Point muzzle = turret->muzzle(barrel);
            launchFrom(bolts, muzzle.x, muzzle.y, turret->getAngle());
        }
    }
}

void
Rogue::completeTransformation()
{
    // A wreck completes a change under way too: it takes the new form's numbers, while
    // its sprite keeps playing the death it started.
    if (sprite.getFrame() != sprite.getLastFrame()) {
        return;
    }
    if (warState == TO_WAR_FORM) {
        warState = WAR_FORM;
        setPose(WAR_POSE);
        deathFrames = rogue::WAR_FORM_DEATH;
        thrustPower = WAR_FORM_THRUST_PX_PER_S2;
        maxSpeed = WAR_FORM_MAX_SPEED_PX_PER_S;
        burstRules.spreadPx = WAR_BURST_SPREAD_PX;
    } else if (warState == TO_NORMAL_FORM) {
        warState = NORMAL_FORM;
        setPose(NORMAL_POSE);
        deathFrames = rogue::DEATH;
        thrustPower = ship_stats::ROGUE.thrustPower;
        maxSpeed = ship_stats::ROGUE.maxSpeed;
        burstRules.spreadPx = ship_stats::ROGUE.deathBursts.spreadPx;
    }
}

PilotHints
Rogue::pilotHints() const
{
    return PilotHints()
        .range(PILOT_RANGE_PX)
        .firstWeapon(WeaponHint().attack(straight_shots::VULCAN_GUN.speed, STREAM_REACH_PX, STREAM_CONE_DEG))
        .secondWeapon(WeaponHint().within(WeaponUse::NEAR, TURRET_REACH_PX))
        .thirdWeapon(warState == NORMAL_FORM ? WeaponHint().within(WeaponUse::NEAR, WAR_FORM_REACH_PX) : WeaponHint());
}

void
Rogue::serialize(StateArchive& io)
{
    Ship::serialize(io);
    io.field(sway);
    io.field(swayStep);
    io.field(warState);
}
