// The computer's seat: it flies one ship of the match by the same six controls a
// person holds, from what it can see of the fight.
#include "computer/ComputerPilot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random.h"
#include "match/ObjectManager.h"
#include "objects/Physics.h"
#include "obstacles/Obstacle.h"
#include "ships/Ship.h"
#include "weapons/Weapon.h"

namespace {

using pilot_math::Velocity;

constexpr float MS_PER_S = 1000.0f;
constexpr double PERCENT = 100.0;

// The ship thrusts only when the heading it wants is this close to its steering.
constexpr float THRUST_CONE_DEG = 45.0f;
// It closes in beyond its stand-off distance plus this.
constexpr float RANGE_SLACK_PX = 40.0f;
// It backs off nearer than this share of its stand-off distance.
constexpr float CLOSEST_SHARE = 0.5f;
// It never lets a stronger ship nearer than this, and does not thrust at one within
// CAUTION_SHARE of it.
constexpr float SAFE_RANGE_PX = 200.0f;
constexpr float CAUTION_SHARE = 1.5f;
// The opponent is stronger when its hit points, weighed by defense, are this many
// times the ship's own.
constexpr double STRONGER_SHARE = 1.25;
// Backing off, it veers this far off the straight line away from the opponent.
constexpr float BACK_OFF_VEER_DEG = 30.0f;
// Tracing, it circles the opponent this far off the bearing.
constexpr float CIRCLE_OFFSET_DEG = 90.0f;
// Under the opponent's aim (its nose within UNDER_AIM_DEG of the ship) with shots
// coming that moving can dodge (in flight, or a ready gun on the ship), it runs across
// the line of fire whenever its drift across that line has fallen below
// RUN_START_SHARE of its top speed, until it is above RUN_END_SHARE or RUN_MAX_MS have
// passed; then it coasts and aims. The run goes straight across, or RUN_CLOSING_DEG off
// the bearing to close in, or RUN_OPENING_DEG off it to open the distance.
constexpr float UNDER_AIM_DEG = 25.0f;
constexpr float RUN_START_SHARE = 0.45f;
constexpr float RUN_END_SHARE = 0.7f;
constexpr float RUN_MAX_MS = 900.0f;
constexpr float RUN_ACROSS_DEG = 90.0f;
constexpr float RUN_CLOSING_DEG = 50.0f;
constexpr float RUN_OPENING_DEG = 135.0f;
// Drifting across faster than this, a new run goes on round the same way.
constexpr float KEEP_SIDE_PX_PER_S = 40.0f;

// Worn down below this share of its hit points, it stands further off and gets away.
constexpr float LOW_HEALTH_SHARE = 0.3f;
constexpr float LOW_HEALTH_RANGE_SHARE = 1.5f;

// Every so often it picks a new stand-off distance (within JITTER of the ship's own)
// and a side to sidestep to.
constexpr int RETHINK_MIN_MS = 2000;
constexpr int RETHINK_SPREAD_MS = 2000;
constexpr int RANGE_JITTER_PX = 60;

// Shots and hazards are watched this far ahead; one that passes nearer than its
// size plus HIT_RADIUS_PX hits.
constexpr float THREAT_HORIZON_MS = 700.0f;
constexpr float HIT_RADIUS_PX = 30.0f;
// A defence goes up when a hit of at least DEFEND_MIN_DAMAGE lands within DEFEND_WITHIN_MS
// (any hit once worn down).
constexpr float DEFEND_WITHIN_MS = 250.0f;
constexpr int DEFEND_MIN_DAMAGE = 15;
// An escape is taken when a hit lands within ESCAPE_WITHIN_MS and the ship is worn down,
// the hit is heavy, or the opponent sits close behind.
constexpr float ESCAPE_WITHIN_MS = 400.0f;
constexpr int ESCAPE_MIN_DAMAGE = 30;
constexpr float BEHIND_DEG = 110.0f;
// A ready beam pointed at the ship counts as at least this heavy a hit.
constexpr int HELD_BEAM_DAMAGE = 40;

// The margin: within this of an edge, a ship that would thrust outward (with at least
// this share of its thrust) heads back to the middle instead.
constexpr float MARGIN_WATCH_PX = 90.0f;
constexpr float MARGIN_OUTWARD_SHARE = 0.3f;
// With a weapon of at most this reach ready and the opponent in its reach, the ship
// attacks instead of running.
constexpr float CLOSE_REACH_PX = 300.0f;
// A hazard passing nearer than its size plus this within the horizon is flown around.
constexpr float HAZARD_HORIZON_MS = 1200.0f;
constexpr float HAZARD_CLEARANCE_PX = 60.0f;

// A target this wide widens the aim that still hits it.
constexpr float TARGET_RADIUS_PX = 20.0f;
// A weapon fired on release is held while the aim is this good, for at least
// CHARGE_MIN_MS, and let go on the opponent.
constexpr float LOOSE_AIM_DEG = 30.0f;
constexpr float CHARGE_MIN_MS = 1500.0f;
// Own shots are sent on new courses once at least this many are in flight and none
// heads within REDIRECT_CONE_DEG of the opponent.
constexpr int REDIRECT_MIN_SHOTS = 6;
constexpr float REDIRECT_CONE_DEG = 45.0f;

constexpr int PRIMARY_WEAPON = 0;
constexpr int SECONDARY_WEAPON = 1;
constexpr int SPECIAL_WEAPON = 2;

Velocity
driftOf(const Ship& ship)
{
    return pilot_math::along(ship.isSlowed() ? ship.getDriftSpeed() * physics::SLOWED_SHARE : ship.getDriftSpeed(),
                             ship.getDriftAngle());
}

double
effectiveHitPoints(const Ship& ship)
{
    return ship.getHitPoints() * PERCENT / std::max(PERCENT - ship.getDefense(), 1.0);
}

template <typename Visit>
void
forEachWeaponOf(const Ship& ship, Visit visit)
{
    for (int i = 0; i < ship.primaryCount(); ++i) {
        visit(*ship.primaryWeapon(i));
    }
    for (int i = 0; i < ship.secondaryCount(); ++i) {
        visit(*ship.secondaryWeapon(i));
    }
    for (int i = 0; i < ship.specialCount(); ++i) {
        visit(*ship.specialWeapon(i));
    }
}

template <typename Visit>
void
forEachHazard(const ObjectManager& registry, Visit visit)
{
    for (int i = 0; i < ObjectManager::BACK_CAPACITY; ++i) {
        if (const Obstacle* hazard = registry.getBackObstacle(i)) {
            visit(*hazard);
        }
    }
    for (int i = 0; i < ObjectManager::FRONT_CAPACITY; ++i) {
        if (const Obstacle* hazard = registry.getFrontObstacle(i)) {
            visit(*hazard);
        }
    }
}

bool
isLive(const Obstacle& hazard)
{
    return hazard.isActive() && !hazard.isTriggered() && hazard.getDamage() > 0;
}

float
halfSize(const Object& object)
{
    const Sprite& image = object.getSprite();
    return static_cast<float>(std::max(image.getWidth(), image.getHeight())) / 2.0f;
}

} // namespace

ComputerPilot::ComputerPilot(const ObjectManager& matchRegistry, int seat, std::uint32_t seed)
    : registry(matchRegistry), slot(seat)
{
    memory.stream.reseed(seed);
}

bool
ComputerPilot::Memory::operator==(const Memory& other) const
{
    return stream.getState() == other.stream.getState() && rethinkInMs == other.rethinkInMs
           && rangeOffsetPx == other.rangeOffsetPx && sideSign == other.sideSign && running == other.running
           && runSide == other.runSide && runMs == other.runMs && heldMs == other.heldMs;
}

PilotControls
ComputerPilot::controls(float frameMs)
{
    PilotControls out;
    const Ship* self = registry.getShip(slot);
    const Ship* opponent = registry.getShip(1 - slot);
    if (self == nullptr || opponent == nullptr || !self->isActive() || self->isDying()) {
        return out;
    }
    // The fight is over: nothing more to do.
    if (!opponent->isActive() || opponent->isDying()) {
        memory.heldMs.fill(0.0f);
        return out;
    }
    rethink(frameMs);
    const Sight sight = look(*self, *opponent);
    fly(sight, frameMs, out);
    useWeapons(sight, frameMs, out);
    return out;
}

void
ComputerPilot::rethink(float frameMs)
{
    memory.rethinkInMs -= frameMs;
    if (memory.rethinkInMs > 0.0f) {
        return;
    }
    memory.rethinkInMs = static_cast<float>(RETHINK_MIN_MS + memory.stream.below(RETHINK_SPREAD_MS));
    memory.rangeOffsetPx = static_cast<float>(memory.stream.below(2 * RANGE_JITTER_PX + 1) - RANGE_JITTER_PX);
    memory.sideSign = memory.stream.below(2) == 0 ? 1.0f : -1.0f;
}

ComputerPilot::Sight
ComputerPilot::look(const Ship& self, const Ship& opponent) const
{
    Sight sight{};
    sight.self = &self;
    sight.opponent = &opponent;
    sight.hints = self.pilotHints();
    sight.position = {self.getX(), self.getY()};
    sight.opponentPosition = {opponent.getX(), opponent.getY()};
    sight.velocity = driftOf(self);
    sight.opponentVelocity = driftOf(opponent);
    sight.distancePx = angles::distance(self.getX(), self.getY(), opponent.getX(), opponent.getY());
    sight.bearingDeg = angles::headingTo(self.getX(), self.getY(), opponent.getX(), opponent.getY());
    sight.facingDeg = self.getAngle();
    sight.steeringDeg = sight.hints.noseFollowsOpponent ? sight.hints.steeringDeg : sight.facingDeg;
    sight.lowHealth = static_cast<float>(self.getHitPoints()) < LOW_HEALTH_SHARE * static_cast<float>(self.getMaxHitPoints());
    sight.opponentStronger = effectiveHitPoints(opponent) > STRONGER_SHARE * effectiveHitPoints(self);
    const float opponentToShip = angles::headingTo(opponent.getX(), opponent.getY(), self.getX(), self.getY());
    sight.underAim = std::abs(pilot_math::turnBetween(opponent.getAngle(), opponentToShip)) < UNDER_AIM_DEG;
    sight.threat = threatTo(sight);
    return sight;
}

ComputerPilot::Threat
ComputerPilot::threatTo(const Sight& sight) const
{
    Threat threat;
    threat.soonestMs = THREAT_HORIZON_MS;
    const auto weigh = [&](const Object& thing, int damage) {
        const angles::Point relative{thing.getX() - sight.position.x, thing.getY() - sight.position.y};
        const Velocity own = pilot_math::along(thing.getSpeed(), thing.getAngle());
        const Velocity closing{own.x - sight.velocity.x, own.y - sight.velocity.y};
        const pilot_math::Approach approach = pilot_math::closestApproach(relative, closing, THREAT_HORIZON_MS);
        if (approach.distancePx < HIT_RADIUS_PX + halfSize(thing)) {
            threat.damage += damage;
            threat.outrunnable = threat.outrunnable || thing.getSpeed() > 0.0f;
            threat.soonestMs = std::min(threat.soonestMs, approach.timeMs);
        }
    };
    forEachWeaponOf(*sight.opponent, [&](const Weapon& weapon) {
        if (weapon.isActive() && weapon.isCollidable() && !weapon.isDetonated() && weapon.getDamage() > 0) {
            weigh(weapon, weapon.getDamage());
        }
    });
    forEachHazard(registry, [&](const Obstacle& hazard) {
        if (isLive(hazard)) {
            weigh(hazard, hazard.getDamage());
        }
    });
    weighLineOfFire(sight, threat);
    return threat;
}

void
ComputerPilot::weighLineOfFire(const Sight& sight, Threat& threat) const
{
    // A ready weapon whose nose is on the ship fires now, and a charged one once its
    // charge is over: its shots are as good as in flight.
    const Ship& opponent = *sight.opponent;
    const PilotHints theirs = opponent.pilotHints();
    const float towardShip = angles::wrapDegrees(sight.bearingDeg + angles::HALF_TURN_DEG);
    const float offNoseDeg = std::abs(pilot_math::turnBetween(opponent.getAngle(), towardShip));
    const float widthDeg = angularHalfWidthDeg(sight.distancePx);
    const struct {
        const WeaponHint* hint;
        bool ready;
        const Weapon* shot;
    } weapons[] = {{&theirs.primary, opponent.isPrimaryReady(), opponent.primaryWeapon(0)},
                   {&theirs.secondary, opponent.isSecondaryReady(), opponent.secondaryWeapon(0)},
                   {&theirs.special, opponent.isSpecialReady(), opponent.specialWeapon(0)}};
    for (const auto& weapon : weapons) {
        const WeaponHint& hint = *weapon.hint;
        // One fired on release gives no warning here: it shows when let go.
        if (hint.use != WeaponUse::ATTACK || hint.firesOnRelease || !(weapon.ready || hint.charging)
            || weapon.shot == nullptr || sight.distancePx > hint.reachPx
            || (!theirs.noseFollowsOpponent && offNoseDeg > hint.coneDeg + widthDeg)) {
            continue;
        }
        float arrivalMs = hint.delayMs;
        int damage = weapon.shot->getDamage();
        if (hint.shotSpeedPxPerS > 0.0f) {
            arrivalMs += sight.distancePx / hint.shotSpeedPxPerS * MS_PER_S;
        } else {
            // A beam held on the ship keeps biting for as long as it is held.
            damage = std::max(damage, HELD_BEAM_DAMAGE);
        }
        if (damage > 0 && arrivalMs <= THREAT_HORIZON_MS) {
            threat.damage += damage;
            threat.soonestMs = std::min(threat.soonestMs, arrivalMs);
            threat.outrunnable = threat.outrunnable || hint.shotSpeedPxPerS > 0.0f;
        }
    }
}

float
ComputerPilot::angularHalfWidthDeg(float distancePx)
{
    if (distancePx <= TARGET_RADIUS_PX) {
        return angles::QUARTER_TURN_DEG;
    }
    return static_cast<float>(angles::toDegrees(std::atan(TARGET_RADIUS_PX / distancePx)));
}

float
ComputerPilot::keepOffTheMargin(const Sight& sight, float headingDeg) const
{
    const Ship& self = *sight.self;
    const float width = static_cast<float>(self.getAreaWidth());
    const float height = static_cast<float>(self.getAreaHeight());
    const float x = sight.position.x;
    const float y = sight.position.y;
    return headsIntoMargin(sight, headingDeg) ? angles::headingTo(x, y, width / 2.0f, height / 2.0f) : headingDeg;
}

bool
ComputerPilot::headsIntoMargin(const Sight& sight, float headingDeg)
{
    const Ship& self = *sight.self;
    const float width = static_cast<float>(self.getAreaWidth());
    const float height = static_cast<float>(self.getAreaHeight());
    const pilot_math::Velocity heading = pilot_math::along(1.0f, headingDeg);
    const float x = sight.position.x;
    const float y = sight.position.y;
    return (x < MARGIN_WATCH_PX && heading.x < -MARGIN_OUTWARD_SHARE)
           || (x > width - MARGIN_WATCH_PX && heading.x > MARGIN_OUTWARD_SHARE)
           || (y < MARGIN_WATCH_PX && heading.y < -MARGIN_OUTWARD_SHARE)
           || (y > height - MARGIN_WATCH_PX && heading.y > MARGIN_OUTWARD_SHARE);
}

std::optional<float>
ComputerPilot::hazardEscape(const Sight& sight) const
{
    std::optional<float> away;
    float nearestMs = HAZARD_HORIZON_MS;
    forEachHazard(registry, [&](const Obstacle& hazard) {
        if (!isLive(hazard)) {
            return;
        }
        const angles::Point relative{hazard.getX() - sight.position.x, hazard.getY() - sight.position.y};
        const Velocity own = pilot_math::along(hazard.getSpeed(), hazard.getAngle());
        const Velocity closing{own.x - sight.velocity.x, own.y - sight.velocity.y};
        const pilot_math::Approach approach = pilot_math::closestApproach(relative, closing, HAZARD_HORIZON_MS);
        if (approach.distancePx >= HAZARD_CLEARANCE_PX + halfSize(hazard) || approach.timeMs > nearestMs) {
            return;
        }
        nearestMs = approach.timeMs;
        // Away from where the hazard will pass nearest; straight across its path when
        // it is coming dead on.
        const float t = approach.timeMs / MS_PER_S;
        const float nearX = relative.x + closing.x * t;
        const float nearY = relative.y + closing.y * t;
        if (nearX * nearX + nearY * nearY > 1.0f) {
            away = angles::headingTo(nearX, nearY, 0.0f, 0.0f);
        } else {
            away = angles::wrapDegrees(angles::headingTo(0.0f, 0.0f, closing.x, closing.y)
                                       + memory.sideSign * angles::QUARTER_TURN_DEG);
        }
    });
    return away;
}

std::optional<float>
ComputerPilot::runAcross(const Sight& sight, float wantedPx, float frameMs)
{
    const Ship& self = *sight.self;
    // Only the drift across the opponent's line of fire takes the ship out of it.
    const pilot_math::Velocity left = pilot_math::along(1.0f, sight.bearingDeg + angles::QUARTER_TURN_DEG);
    const float acrossPxPerS = sight.velocity.x * left.x + sight.velocity.y * left.y;
    const float acrossShare = std::abs(acrossPxPerS) / std::max(self.getMaxSpeed(), 1.0f);
    if (memory.running) {
        memory.runMs += frameMs;
        memory.running = acrossShare < RUN_END_SHARE && memory.runMs < RUN_MAX_MS;
    } else if (sight.underAim && sight.threat.outrunnable && acrossShare < RUN_START_SHARE) {
        memory.running = true;
        memory.runMs = 0.0f;
        // Carry on round the way the ship already drifts rather than stop and turn back.
        if (std::abs(acrossPxPerS) > KEEP_SIDE_PX_PER_S) {
            memory.runSide = acrossPxPerS > 0.0f ? 1.0f : -1.0f;
        } else {
            memory.runSide = memory.sideSign;
        }
    }
    if (!memory.running) {
        return std::nullopt;
    }
    float offsetDeg = RUN_ACROSS_DEG;
    if (sight.distancePx > wantedPx + RANGE_SLACK_PX) {
        // Closing in, but never straight at a stronger ship near by, nor faster than it can stop.
        const bool cautious = sight.opponentStronger && sight.distancePx < SAFE_RANGE_PX * CAUTION_SHARE;
        offsetDeg = cautious || closingTooFast(sight, wantedPx) ? RUN_ACROSS_DEG : RUN_CLOSING_DEG;
    } else if (sight.distancePx < wantedPx - RANGE_SLACK_PX) {
        offsetDeg = RUN_OPENING_DEG;
    }
    // Into a margin the run turns the other way round.
    const float heading = angles::wrapDegrees(sight.bearingDeg + memory.runSide * offsetDeg);
    if (headsIntoMargin(sight, heading)) {
        const float other = angles::wrapDegrees(sight.bearingDeg - memory.runSide * offsetDeg);
        if (!headsIntoMargin(sight, other)) {
            memory.runSide = -memory.runSide;
            return other;
        }
    }
    return heading;
}

void
ComputerPilot::fly(const Sight& sight, float frameMs, PilotControls& out)
{
    const PilotHints& hints = sight.hints;
    float wanted = std::max(hints.preferredRangePx + memory.rangeOffsetPx, 0.0f);
    if (sight.lowHealth) {
        wanted *= LOW_HEALTH_RANGE_SHARE;
    }
    float closest = wanted * CLOSEST_SHARE;
    if (sight.opponentStronger) {
        closest = std::max(closest, SAFE_RANGE_PX);
    }
    // The weapon the nose is pointed by: one whose charge is under way, else the
    // first one aimed at all.
    WeaponHint aimBy;
    for (const WeaponHint* hint : {&hints.primary, &hints.secondary, &hints.special}) {
        if (hint->charging) {
            aimBy = *hint;
            break;
        }
        if (hint->use == WeaponUse::ATTACK && aimBy.use != WeaponUse::ATTACK) {
            aimBy = *hint;
        }
    }
    const float aimDeg = pilot_math::leadHeading(sight.position, sight.opponentPosition, sight.opponentVelocity,
                                                 aimBy.shotSpeedPxPerS, aimBy.delayMs);

    float headingDeg = aimDeg;
    bool thrust = false;
    const std::optional<float> away = hazardEscape(sight);
    const bool striking = closeWeaponReady(sight);
    const std::optional<float> run =
        away || hints.noseFollowsOpponent || striking ? std::nullopt : runAcross(sight, wanted, frameMs);
    if (away) {
        headingDeg = *away;
        thrust = true;
    } else if (striking) {
        headingDeg = aimDeg;
    } else if (sight.distancePx < closest) {
        headingDeg = angles::wrapDegrees(sight.bearingDeg + angles::HALF_TURN_DEG + memory.sideSign * BACK_OFF_VEER_DEG);
        thrust = true;
    } else if (run) {
        headingDeg = *run;
        thrust = true;
    } else if (hints.noseFollowsOpponent) {
        // The nose looks after itself: steer round the opponent at the wanted distance.
        if (sight.distancePx > wanted + RANGE_SLACK_PX) {
            headingDeg = sight.bearingDeg;
        } else {
            headingDeg = angles::wrapDegrees(sight.bearingDeg + memory.sideSign * CIRCLE_OFFSET_DEG);
        }
        thrust = true;
    } else {
        const bool cautious = sight.opponentStronger && sight.distancePx < SAFE_RANGE_PX * CAUTION_SHARE;
        thrust = sight.distancePx > wanted + RANGE_SLACK_PX && !cautious && !closingTooFast(sight, wanted);
    }
    if (thrust && !away) {
        headingDeg = keepOffTheMargin(sight, headingDeg);
    }

    const float turn = pilot_math::turnBetween(sight.steeringDeg, headingDeg);
    // One frame of turning moves the nose this far; within half of it the heading is as good as it gets.
    const float halfStep = physics::turnStepDeg(sight.self->getTurnRateDegPer20Ms(), frameMs) / 2.0f;
    out.left = turn > halfStep;
    out.right = turn < -halfStep;
    out.thrust = thrust && std::abs(turn) < THRUST_CONE_DEG;
}

void
ComputerPilot::useWeapons(const Sight& sight, float frameMs, PilotControls& out)
{
    const Ship& self = *sight.self;
    out.primary = wantsToFire(PRIMARY_WEAPON, sight.hints.primary, self.isPrimaryReady(), sight, frameMs);
    out.secondary = wantsToFire(SECONDARY_WEAPON, sight.hints.secondary, self.isSecondaryReady(), sight, frameMs);
    out.special = wantsToFire(SPECIAL_WEAPON, sight.hints.special, self.isSpecialReady(), sight, frameMs);
    // One way out of a hit is enough: none while the ship cannot be hurt anyway, and
    // no escape in the frame a defence goes up.
    const std::pair<const WeaponHint*, bool*> controls[] = {{&sight.hints.primary, &out.primary},
                                                            {&sight.hints.secondary, &out.secondary},
                                                            {&sight.hints.special, &out.special}};
    bool defending = false;
    for (const auto& [hint, held] : controls) {
        if (hint->use == WeaponUse::DEFEND || hint->use == WeaponUse::ESCAPE) {
            *held = *held && !self.isInvulnerable();
        }
        defending = defending || (hint->use == WeaponUse::DEFEND && *held);
    }
    for (const auto& [hint, held] : controls) {
        if (hint->use == WeaponUse::ESCAPE && defending && !sight.lowHealth) {
            *held = false;
        }
    }
}

bool
ComputerPilot::wantsToFire(int weapon, const WeaponHint& hint, bool ready, const Sight& sight, float frameMs)
{
    float& held = memory.heldMs[static_cast<std::size_t>(weapon)];
    if (!ready) {
        held = 0.0f;
        return false;
    }
    const bool inReach = sight.distancePx < hint.reachPx;
    const float offNoseDeg = std::abs(pilot_math::turnBetween(sight.facingDeg, sight.bearingDeg));
    const Threat& threat = sight.threat;
    switch (hint.use) {
    case WeaponUse::ATTACK:
        if (hint.firesOnRelease) {
            // Held while the opponent is about, let go on it once charged.
            if (held > 0.0f && held >= CHARGE_MIN_MS && aimedWith(hint, sight, hint.coneDeg)) {
                held = 0.0f;
                return false;
            }
            if (held > 0.0f || (inReach && aimedWith(hint, sight, LOOSE_AIM_DEG))) {
                held += frameMs;
                return true;
            }
            return false;
        }
        return inReach && aimedWith(hint, sight, hint.coneDeg);
    case WeaponUse::NEAR:
        return inReach;
    case WeaponUse::BEHIND:
        return inReach && offNoseDeg > BEHIND_DEG;
    case WeaponUse::DEFEND:
        return threat.coming() && threat.soonestMs <= DEFEND_WITHIN_MS
               && (threat.damage >= DEFEND_MIN_DAMAGE || sight.lowHealth);
    case WeaponUse::ESCAPE: {
        const bool tailed = sight.distancePx < SAFE_RANGE_PX && offNoseDeg > BEHIND_DEG;
        return threat.coming() && threat.soonestMs <= ESCAPE_WITHIN_MS
               && (sight.lowHealth || threat.damage >= ESCAPE_MIN_DAMAGE || tailed);
    }
    case WeaponUse::REDIRECT:
        return ownShotsAllMissing(sight);
    case WeaponUse::NEVER:
        break;
    }
    return false;
}

bool
ComputerPilot::closingTooFast(const Sight& sight, float wantedPx)
{
    const pilot_math::Velocity toward = pilot_math::along(1.0f, sight.bearingDeg);
    const float closingPxPerS = sight.velocity.x * toward.x + sight.velocity.y * toward.y;
    const float room = std::max(sight.distancePx - wantedPx, 0.0f);
    // Drag is all that stops it: closing in, it never comes on faster than drag can
    // stop it by its stand-off distance.
    return closingPxPerS * closingPxPerS > 2.0f * physics::DRAG_PX_PER_S2 * room;
}

bool
ComputerPilot::closeWeaponReady(const Sight& sight) const
{
    const Ship& self = *sight.self;
    const std::pair<const WeaponHint*, bool> weapons[] = {{&sight.hints.primary, self.isPrimaryReady()},
                                                          {&sight.hints.secondary, self.isSecondaryReady()},
                                                          {&sight.hints.special, self.isSpecialReady()}};
    for (std::size_t weapon = 0; weapon < memory.heldMs.size(); ++weapon) {
        // A charge under way is finished first.
        if (memory.heldMs[weapon] > 0.0f || weapons[weapon].first->charging) {
            return true;
        }
    }
    for (const auto& [hint, ready] : weapons) {
        if (ready && hint->use == WeaponUse::ATTACK && hint->reachPx <= CLOSE_REACH_PX
            && sight.distancePx < hint->reachPx) {
            return true;
        }
    }
    return false;
}

bool
ComputerPilot::aimedWith(const WeaponHint& hint, const Sight& sight, float toleranceDeg) const
{
    if (sight.hints.noseFollowsOpponent) {
        return true;
    }
    const float leadDeg = pilot_math::leadHeading(sight.position, sight.opponentPosition, sight.opponentVelocity,
                                                  hint.shotSpeedPxPerS, hint.delayMs);
    const float widthDeg = angularHalfWidthDeg(sight.distancePx);
    return std::abs(pilot_math::turnBetween(sight.facingDeg, leadDeg)) <= toleranceDeg + widthDeg;
}

bool
ComputerPilot::ownShotsAllMissing(const Sight& sight) const
{
    int inFlight = 0;
    bool anyOnCourse = false;
    const Ship& self = *sight.self;
    for (int i = 0; i < self.primaryCount(); ++i) {
        const Weapon& shot = *self.primaryWeapon(i);
        if (!shot.isActive() || shot.isDetonated()) {
            continue;
        }
        ++inFlight;
        const float toOpponent =
            angles::headingTo(shot.getX(), shot.getY(), sight.opponentPosition.x, sight.opponentPosition.y);
        anyOnCourse = anyOnCourse || std::abs(pilot_math::turnBetween(shot.getAngle(), toOpponent)) < REDIRECT_CONE_DEG;
    }
    return inFlight >= REDIRECT_MIN_SHOTS && !anyOnCourse;
}
