// Angle maths every moving thing shares. Angles are float degrees, 0 pointing to
// screen right and 90 pointing up; screen y grows downward.
#pragma once

namespace angles {

constexpr double PI = 3.14159265;
constexpr double DEG_PER_HALF_TURN = 180.0;
constexpr float FULL_TURN_DEG = 360.0f;
constexpr float HALF_TURN_DEG = 180.0f;
constexpr float QUARTER_TURN_DEG = 90.0f;
constexpr float THREE_QUARTER_TURN_DEG = 270.0f;

struct Point {
    float x;
    float y;
};

double toRadians(double degrees);
double toDegrees(double radians);

// a taken into [0, 360): what a turning object keeps as its facing.
float wrapDegrees(float a);

// A whole number of degrees taken into 0-359: what turned pictures are kept by.
int wrapDegrees(int a);

// The direction from (fromX, fromY) to (toX, toY), brought into [0, 360] by adding
// or subtracting one full turn: what a homing weapon steers for. Straight up is 90.
float headingTo(float fromX, float fromY, float toX, float toY);

// The point distance pixels from (x, y) along angleDeg.
Point pointAlong(float x, float y, float distance, float angleDeg);

// Distance between two points.
float distance(float ax, float ay, float bx, float by);

} // namespace angles
