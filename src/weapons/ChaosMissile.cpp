// Nightmare's chaos missile: flies its launch heading while swaying out to one side
// and back again.
#include "weapons/ChaosMissile.h"

#include <cmath>

#include "base/Angles.h"
#include "base/Random.h"
#include "base/StateArchive.h"
#include "weapons/MissileTable.h"

namespace {

// The amplitude is drawn from -100 to 100 px; a draw of 0 still sways by 1 px.
constexpr int AMPLITUDE_DRAWS = 201;
constexpr float AMPLITUDE_OFFSET_PX = 100.0f;
constexpr float SMALLEST_AMPLITUDE_PX = 1.0f;
// The sideways speed is drawn from 150 to 500 px/s.
constexpr float SLOWEST_SWAY_PX_PER_S = 150.0f;
constexpr int SWAY_SPEED_DRAWS = 351;

} // namespace

ChaosMissile::ChaosMissile()
    : Weapon(missiles::CHAOS_MISSILE)
{
}

void
ChaosMissile::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    swayAmplitude = static_cast<float>(randomBelow(AMPLITUDE_DRAWS)) - AMPLITUDE_OFFSET_PX;
    if (swayAmplitude == 0.0f) {
        swayAmplitude = SMALLEST_AMPLITUDE_PX;
    }
    swayDone = 0.0f;
    swaySpeed = SLOWEST_SWAY_PX_PER_S + static_cast<float>(randomBelow(SWAY_SPEED_DRAWS));
}

void
ChaosMissile::advance()
{
    Weapon::advance();

    if (swayDone < std::fabs(swayAmplitude)) {
        float side = angle - angles::QUARTER_TURN_DEG;
        if (side < 0.0f) {
            side += angles::FULL_TURN_DEG;
        }
        const float step = swaySpeed * dt * timeScale;
        swayDone += step;
        move(swayAmplitude >= 0.0f ? step : -step, side);
    } else {
        // Covered: swing back the other way, starting next frame.
        swayDone = 0.0f;
        swayAmplitude = -swayAmplitude;
    }
}

void
ChaosMissile::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(swayAmplitude);
    io.field(swayDone);
    io.field(swaySpeed);
}
