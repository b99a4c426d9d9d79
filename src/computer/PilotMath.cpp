// The geometry the computer pilot flies by: velocities, turns and leading a shot.
#include "computer/PilotMath.h"

#include <algorithm>
#include <cmath>

namespace pilot_math {

namespace {

// Gives a pilot headings and distances from positions and velocities. The functions keep no state:
// velocities come from a speed and heading, and a shot is led by solving for the moment it and the
// target meet. Speeds are per second but delays and horizons come in milliseconds, hence this
// factor.
constexpr float MS_PER_S = 1000.0f;

} // namespace

Velocity
along(float speedPxPerS, float headingDeg)
{
    const double radians = angles::toRadians(headingDeg);
    // Screen y grows downward, so 100 px/s along 90 degrees becomes about (0, -100).
    return {static_cast<float>(speedPxPerS * std::cos(radians)), static_cast<float>(-speedPxPerS * std::sin(radians))};
}

float
turnBetween(float fromDeg, float toDeg)
{
    float turn = angles::wrapDegrees(toDeg - fromDeg);
    // From 10 to 350 degrees the wrapped 340 becomes -20, the short way; exactly 180 stays
    // positive.
    if (turn > angles::HALF_TURN_DEG) {
        turn -= angles::FULL_TURN_DEG;
    }
    return turn;
}

float
leadHeading(angles::Point shooter, angles::Point target, Velocity targetVelocity, float shotSpeedPxPerS, float delayMs)
{
    // Where the target is when the shot leaves.
    const float delayS = delayMs / MS_PER_S;
    const float px = target.x + targetVelocity.x * delayS - shooter.x;
    const float py = target.y + targetVelocity.y * delayS - shooter.y;
    if (shotSpeedPxPerS > 0.0f) {
        // |p + v t| = s t: (v.v - s^2) t^2 + 2 (p.v) t + p.p = 0, the earliest t > 0.
        const float a = targetVelocity.x * targetVelocity.x + targetVelocity.y * targetVelocity.y
                        - shotSpeedPxPerS * shotSpeedPxPerS;
        const float b = 2.0f * (px * targetVelocity.x + py * targetVelocity.y);
        const float c = px * px + py * py;
        float t = -1.0f;
        // At equal speeds the squared term vanishes and dividing by 2a would blow up. What
        // remains, bt + c = 0, has a positive answer only when the target is closing (b < 0).
        if (std::abs(a) < 1e-6f) {
            t = b < 0.0f ? -c / b : -1.0f;
        } else {
            const float discriminant = b * b - 4.0f * a * c;
            if (discriminant >= 0.0f) {
                const float root = std::sqrt(discriminant);
                const float t1 = (-b - root) / (2.0f * a);
                const float t2 = (-b + root) / (2.0f * a);
                // A target 300 px off, receding at 100 px/s from a 200 px/s shot, gives roots 3
                // and -1, so the later is taken: both have gone 600 px from the shooter.
                const float earliest = std::min(t1, t2);
                t = earliest > 0.0f ? earliest : std::max(t1, t2);
            }
        }
        if (t > 0.0f) {
            return angles::headingTo(shooter.x, shooter.y, shooter.x + px + targetVelocity.x * t,
                                     shooter.y + py + targetVelocity.y * t);
        }
    }
    return angles::headingTo(shooter.x, shooter.y, shooter.x + px, shooter.y + py);
}

Approach
closestApproach(angles::Point p, Velocity v, float horizonMs)
{
    const float speedSquared = v.x * v.x + v.y * v.y;
    float tS = 0.0f;
    if (speedSquared > 0.0f) {
        // With p (300, 40) and v (-100, 0) this is 3 s and a 40 px miss; a 2000 ms horizon stops
        // it at 2 s.
        tS = std::clamp(-(p.x * v.x + p.y * v.y) / speedSquared, 0.0f, horizonMs / MS_PER_S);
    }
    const float nearX = p.x + v.x * tS;
    const float nearY = p.y + v.y * tS;
    return {tS * MS_PER_S, std::sqrt(nearX * nearX + nearY * nearY)};
}

} // namespace pilot_math
