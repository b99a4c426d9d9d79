// What a ship tells the computer pilot about itself: the distance it likes to fight
// at and what each of its three weapons is for. Each ship class gives its own from
// its own numbers (Ship::pilotHints); the pilot knows nothing about ship classes.
#pragma once

// When the computer pilot uses a weapon.
enum class WeaponUse {
    // Never.
    NEVER,
    // When the opponent is within reach and the nose points where the shot meets it.
    ATTACK,
    // When the opponent is within reach, whichever way the ship faces (a ring around
    // the ship, a form or a tracing that the ship switches into).
    NEAR,
    // When the opponent is within reach and behind the ship (mines, turrets, a
    // turn about).
    BEHIND,
    // When something is about to hit the ship (a shell, a shield, a phase).
    DEFEND,
    // When something is about to hit the ship and it is worn down or the opponent
    // sits on its tail (a jump away).
    ESCAPE,
    // When every one of the ship's own primary shots in flight is flying away from
    // the opponent (sending them on new courses).
    REDIRECT,
};

// One weapon as the pilot sees it.
struct WeaponHint {
    WeaponUse use = WeaponUse::NEVER;
    // The speed of the shot, for leading the aim; 0 for a beam or blow that is there at once.
    float shotSpeedPxPerS = 0.0f;
    // The opponent must be nearer than this.
    float reachPx = 0.0f;
    // ATTACK: how far off the lead the nose may point and still hit.
    float coneDeg = 0.0f;
    // The time between pressing and the shot leaving (a charge).
    float delayMs = 0.0f;
    // The weapon fires when its control is let go: the pilot holds it while the
    // opponent is within reach and lets go when the aim is good.
    bool firesOnRelease = false;
    // A charge the weapon started is under way: the shot leaves along the nose once
    // delayMs have passed, so the pilot keeps the nose on the lead until then.
    bool charging = false;

    constexpr WeaponHint attack(float speedPxPerS, float reach, float cone) const
    {
        WeaponHint hint = *this;
        hint.use = WeaponUse::ATTACK;
        hint.shotSpeedPxPerS = speedPxPerS;
        hint.reachPx = reach;
        hint.coneDeg = cone;
        return hint;
    }
    constexpr WeaponHint within(WeaponUse kind, float reach) const
    {
        WeaponHint hint = *this;
        hint.use = kind;
        hint.reachPx = reach;
        return hint;
    }
    constexpr WeaponHint when(WeaponUse kind) const
    {
        WeaponHint hint = *this;
        hint.use = kind;
        return hint;
    }
    constexpr WeaponHint chargedForMs(float ms) const
    {
        WeaponHint hint = *this;
        hint.delayMs = ms;
        return hint;
    }
    constexpr WeaponHint releasedToFire() const
    {
        WeaponHint hint = *this;
        hint.firesOnRelease = true;
        return hint;
    }
    constexpr WeaponHint chargingForMs(float remainingMs) const
    {
        WeaponHint hint = *this;
        hint.charging = true;
        hint.delayMs = remainingMs;
        return hint;
    }
};

struct PilotHints {
    static constexpr float DEFAULT_RANGE_PX = 350.0f;

    // The distance the ship fights best at.
    float preferredRangePx = DEFAULT_RANGE_PX;
    WeaponHint primary;
    WeaponHint secondary;
    WeaponHint special;
    // The ship's facing follows the opponent by itself for now (a tracing): every
    // aimed weapon counts as aimed, and the turns and the thrust act along
    // steeringDeg instead of the facing.
    bool noseFollowsOpponent = false;
    float steeringDeg = 0.0f;

    constexpr PilotHints range(float px) const
    {
        PilotHints hints = *this;
        hints.preferredRangePx = px;
        return hints;
    }
    constexpr PilotHints firstWeapon(const WeaponHint& hint) const
    {
        PilotHints hints = *this;
        hints.primary = hint;
        return hints;
    }
    constexpr PilotHints secondWeapon(const WeaponHint& hint) const
    {
        PilotHints hints = *this;
        hints.secondary = hint;
        return hints;
    }
    constexpr PilotHints thirdWeapon(const WeaponHint& hint) const
    {
        PilotHints hints = *this;
        hints.special = hint;
        return hints;
    }
    constexpr PilotHints tracing(float steerDeg) const
    {
        PilotHints hints = *this;
        hints.noseFollowsOpponent = true;
        hints.steeringDeg = steerDeg;
        return hints;
    }
};
