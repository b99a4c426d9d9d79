// A tumbling rock of the asteroid belt.
#include "obstacles/Asteroid.h"

#include <cmath>

#include "base/Angles.h"
#include "base/Random.h"

namespace {

constexpr float SPIN_DEG_PER_S = 300.0f;

} // namespace

Asteroid::Asteroid()
    : Drifter(drifters::ASTEROID)
{
}

void
Asteroid::reset()
{
    Drifter::reset();
    sprite.setPlaying(false);
    // An odd draw picks the first look.
    const int look = randomInt() % 2 == 1 ? drifters::ASTEROID.flight.first : drifters::ASTEROID.flight.last;
    sprite.setFirstFrame(look);
    sprite.setFrame(look);
    sprite.setLastFrame(look);
}

void
Asteroid::advance()
{
    Drifter::advance();
    // Kept within one turn so the spin stays exact however long the fight lasts.
    angle = std::fmod(angle + dt * SPIN_DEG_PER_S * timeScale, angles::FULL_TURN_DEG);
}
