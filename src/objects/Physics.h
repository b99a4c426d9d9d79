// The physics every moving thing of a fight shares, and that the pilots reckon with:
// how turn rates are counted, how drift slows and what a slowed ship covers.
#pragma once

namespace physics {

// Turn rates are given in degrees per this many milliseconds.
constexpr float TURN_RATE_PERIOD_MS = 20.0f;
// The same as a share of a turn rate per millisecond.
constexpr float TURN_RATE_PER_MS = 1.0f / TURN_RATE_PERIOD_MS;
// A ship's drift slows by this much every second.
constexpr float DRAG_PX_PER_S2 = 250.0f;
// A slowed ship covers this share of its drift.
constexpr float SLOWED_SHARE = 0.5f;

// The degrees a turn rate (per TURN_RATE_PERIOD_MS) turns in frameMs, as a pilot
// reckons it ahead.
constexpr float turnStepDeg(float turnRateDegPerPeriod, float frameMs)
{
    return turnRateDegPerPeriod * frameMs / TURN_RATE_PERIOD_MS;
}

} // namespace physics
