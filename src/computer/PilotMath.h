// The geometry the computer pilot flies by: velocities, turns and leading a shot.
#pragma once

#include "base/Angles.h"

namespace pilot_math {

// A velocity in px/s along the screen's axes (y grows downward).
struct Velocity {
    float x = 0.0f;
    float y = 0.0f;
};

// speedPxPerS along headingDeg (0 to screen right, 90 up).
Velocity along(float speedPxPerS, float headingDeg);

// The turn from fromDeg to toDeg in (-180, 180]; positive is to the left.
float turnBetween(float fromDeg, float toDeg);

// The heading to shoot along from shooter so that a shot of shotSpeedPxPerS, leaving
// delayMs from now, meets a target now at target and keeping its velocity. A shot
// that is there at once (speed 0) or one too slow ever to catch the target is aimed
// where the target will be when the shot leaves.
float leadHeading(angles::Point shooter, angles::Point target, Velocity targetVelocity, float shotSpeedPxPerS,
                  float delayMs);

// When something at position p moving at v (relative to an observer at the origin,
// not moving) comes nearest within horizonMs: that time (0 if it is moving away) and
// how near it comes.
struct Approach {
    float timeMs;
    float distancePx;
};
Approach closestApproach(angles::Point p, Velocity v, float horizonMs);

} // namespace pilot_math
