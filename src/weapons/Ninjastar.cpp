// Blade's throwing star: circles a slowly drifting centre on a widening spiral.
#include "weapons/Ninjastar.h"

#include <cmath>

#include "base/StateArchive.h"
#include "weapons/MissileTable.h"

namespace {

constexpr float SPIN_RAD_PER_MS = 0.01f;
constexpr float WIDEN_PX_PER_MS = 0.1f;

} // namespace

Ninjastar::Ninjastar()
    : Weapon(missiles::NINJASTAR)
{
}

void
Ninjastar::launch(float launchX, float launchY, float headingDeg)
{
    Weapon::launch(launchX, launchY, headingDeg);
    centreX = launchX;
    centreY = launchY;
    spiralRadius = 0.0f;
    spiralPhase = headingDeg;
}

void
Ninjastar::advance()
{
    // The centre makes Weapon's flight; the star is placed around it afterwards.
    x = centreX;
    y = centreY;
    Weapon::advance();
    centreX = x;
    centreY = y;

    spiralPhase += dt * SPIN_RAD_PER_MS;
    spiralRadius += dt * WIDEN_PX_PER_MS;
    x = centreX - static_cast<float>(std::cos(spiralPhase)) * spiralRadius;
    y = centreY - static_cast<float>(std::sin(spiralPhase)) * spiralRadius;
}

void
Ninjastar::serialize(StateArchive& io)
{
    Weapon::serialize(io);
    io.field(centreX);
    io.field(centreY);
    io.field(spiralRadius);
    io.field(spiralPhase);
}
