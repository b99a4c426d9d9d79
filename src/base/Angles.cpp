// Angle maths every moving thing shares.
#include "base/Angles.h"

#include <cmath>

namespace angles {

double
toRadians(double degrees)
{
    return degrees * PI / DEG_PER_HALF_TURN;
}

double
toDegrees(double radians)
{
    return radians * DEG_PER_HALF_TURN / PI;
}

float
wrapDegrees(float a)
{
    float wrapped = std::fmod(a, FULL_TURN_DEG);
    if (wrapped < 0.0f) {
        wrapped += FULL_TURN_DEG;
    }
    // A tiny negative angle such as -0.00001 rounds to exactly 360 when the turn is added, which
    // would fall outside the range.
    return wrapped >= FULL_TURN_DEG ? 0.0f : wrapped;
}

int
wrapDegrees(int a)
{
    constexpr int fullTurn = static_cast<int>(FULL_TURN_DEG);
    const int wrapped = a % fullTurn;
    // The remainder keeps the sign of a: -90 stays -90 and then becomes 270.
    return wrapped < 0 ? wrapped + fullTurn : wrapped;
}

float
headingTo(float fromX, float fromY, float toX, float toY)
{
    // The y difference is taken the other way round because screen y grows downward: a target 10
    // pixels straight below gives -90, then 270.
    float heading = static_cast<float>(toDegrees(std::atan2(fromY - toY, toX - fromX)));
    if (heading < 0.0f) {
        heading += FULL_TURN_DEG;
    } else if (heading > FULL_TURN_DEG) {
        heading -= FULL_TURN_DEG;
    }
    return heading;
}

Point
pointAlong(float x, float y, float distance, float angleDeg)
{
    const double radians = toRadians(angleDeg);
    // Subtracting the sine moves up the screen: distance 10 at 90 degrees takes 10 off y.
    return {x + static_cast<float>(std::cos(radians) * distance), y - static_cast<float>(std::sin(radians) * distance)};
}

float
distance(float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace angles
