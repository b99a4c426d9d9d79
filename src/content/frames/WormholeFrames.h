// Frames of "Data/Obstacles/WormholeTrap/Wormhole.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::wormhole {

// Drawn with its own fading alpha; the frames' alpha is not used.
constexpr FrameRange WORMHOLE{1, 8};
// The wormhole's explosion: played round the swallowed ship where it comes out, and moves with it.
constexpr FrameRange ARRIVAL{9, 15};
constexpr int FRAME_COUNT = 15;

} // namespace frames::wormhole
