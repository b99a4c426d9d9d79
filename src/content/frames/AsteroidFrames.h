// Frames of "Data/Obstacles/AsteroidTrap/Asteroid.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::asteroid {

// Two looks; each reset shows one of them, picked at random, and holds it.
constexpr FrameRange ROCK{1, 2};
constexpr FrameRange BLAST{3, 6};
constexpr int FRAME_COUNT = 6;

} // namespace frames::asteroid
