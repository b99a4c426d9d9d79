// The computer's seat: it flies one ship of the match by the same six controls a
// person holds, from what it can see of the fight.
#pragma once

#include <array>
#include <optional>

#include "base/Angles.h"
#include "base/Random.h"
#include "computer/PilotMath.h"
#include "input/Pilot.h"
#include "ships/PilotHints.h"

class ObjectManager;
class Ship;

// It reads both ships (positions, drift, facings, hit points, readiness), the
// opponent's weapons in flight and the hazards through the registry, and asks both
// ships what their weapons are for (Ship::pilotHints): its own to use them, the
// opponent's to see a shot coming before it is fired. It never changes anything
// in the match. Its few random choices (how far to stand off, which way to sidestep)
// come from the game's seeded draws, so a seeded fight plays out the same.
class ComputerPilot final : public Pilot {
public:
    // Flies the ship in slot (0 or 1) of registry (not owned), against the other slot.
    ComputerPilot(const ObjectManager& registry, int slot, std::uint32_t seed = Random::DEFAULT_SEED);

    PilotControls controls(float frameMs) override;

    // All the pilot keeps from frame to frame: its draws and what it has in mind.
    // A plain value, so that saving and restoring it (beside the fight it flies in,
    // when the fight is rolled back) is a copy into storage the caller holds.
    struct Memory {
        // The pilot's own draws, apart from the fight's.
        Random stream;
        float rethinkInMs = 0.0f;
        float rangeOffsetPx = 0.0f;
        float sideSign = 1.0f;
        bool running = false;
        // The way round the opponent the current run goes (1 to the left of the bearing).
        float runSide = 1.0f;
        float runMs = 0.0f;
        // How long each weapon that fires on release has been held.
        std::array<float, 3> heldMs{};

        bool operator==(const Memory& other) const;
        bool operator!=(const Memory& other) const { return !(*this == other); }
    };
    const Memory& save() const { return memory; }
    void restore(const Memory& saved) { memory = saved; }

private:
    // What is flying at the ship: the damage that would land within the horizon and
    // how soon the first of it would.
    struct Threat {
        int damage = 0;
        float soonestMs = 0.0f;
        // Part of it flies at the ship, so moving across can take the ship out of its
        // way (a beam held on the nose follows the ship instead).
        bool outrunnable = false;
        bool coming() const { return damage > 0; }
    };

    // What one frame's decisions are taken from.
    struct Sight {
        const Ship* self;
        const Ship* opponent;
        PilotHints hints;
        angles::Point position;
        angles::Point opponentPosition;
        pilot_math::Velocity velocity;
        pilot_math::Velocity opponentVelocity;
        float distancePx;
        // From the ship to the opponent.
        float bearingDeg;
        // What the weapons point along, and what the turns and the thrust act on.
        float facingDeg;
        float steeringDeg;
        bool lowHealth;
        bool opponentStronger;
        // The opponent's nose points at the ship.
        bool underAim;
        Threat threat;
    };

    Sight look(const Ship& self, const Ship& opponent) const;
    Threat threatTo(const Sight& sight) const;
    // Adds the opponent's ready (or charging) weapons whose aim is on the ship.
    void weighLineOfFire(const Sight& sight, Threat& threat) const;
    // Half the angle a target TARGET_RADIUS_PX wide takes up at distancePx.
    static float angularHalfWidthDeg(float distancePx);
    // Where to head instead of the fight to get out of a hazard's way.
    std::optional<float> hazardEscape(const Sight& sight) const;
    // headingDeg, or the middle of the area when thrust along headingDeg would take
    // the ship into the margin it is near.
    float keepOffTheMargin(const Sight& sight, float headingDeg) const;
    // Thrust along headingDeg would take the ship into the margin it is near.
    static bool headsIntoMargin(const Sight& sight, float headingDeg);
    // The ship comes on faster than drag alone could stop it by wantedPx.
    static bool closingTooFast(const Sight& sight, float wantedPx);
    // A charge is under way, or a short-reach weapon is ready with the opponent in its reach.
    bool closeWeaponReady(const Sight& sight) const;
    void fly(const Sight& sight, float frameMs, PilotControls& out);
    // Under the opponent's aim the ship keeps moving across it: the heading of a run
    // across, or nothing while it is fast enough to coast and aim.
    std::optional<float> runAcross(const Sight& sight, float wantedPx, float frameMs);
    void useWeapons(const Sight& sight, float frameMs, PilotControls& out);
    bool wantsToFire(int weapon, const WeaponHint& hint, bool ready, const Sight& sight, float frameMs);
    bool aimedWith(const WeaponHint& hint, const Sight& sight, float toleranceDeg) const;
    bool ownShotsAllMissing(const Sight& sight) const;
    // New stand-off distance and sidestep side now and then.
    void rethink(float frameMs);

    const ObjectManager& registry;
    int slot;
    Memory memory;
};
