// Frames of "Data/Ships/Torch/Torch.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::torch {

constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange THRUST{2, 4};
constexpr int HEALTH_FILL = 5;
constexpr int HEALTH_BAR = 6;
constexpr FrameRange DEATH{7, 14};
// Played once; the flame keeps hitting after its last frame has gone.
constexpr FrameRange FLAMETHROWER{15, 19};
// Played once: the ring lives as long as these frames, and its reach grows with them.
constexpr FrameRange FLAME_RING{20, 25};
constexpr FrameRange SCREAMING_PHOENIX = singleFrame(26);
// Declared for the ring, never shown: the ring never explodes.
constexpr FrameRange FLAME_RING_BLAST = SCREAMING_PHOENIX;
constexpr FrameRange FLAMETHROWER_BLAST{31, 33};
// The three spark explosions a phoenix picks from at random, in the order of the pick.
constexpr FrameRange SCREAMING_PHOENIX_BLAST_A{34, 37};
constexpr FrameRange SCREAMING_PHOENIX_BLAST_B{38, 40};
constexpr FrameRange SCREAMING_PHOENIX_BLAST_C{27, 30};
constexpr int FRAME_COUNT = 40;

} // namespace frames::torch
