// Frames of "Data/Obstacles/LaserArrayTrap/LaserArray.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::laser_array {

// One beam picture serves both beams: unturned across the screen and turned a
// quarter for the upright one, so it must be longer than the screen is wide.
constexpr FrameRange BEAM_IDLE = singleFrame(1);
// Drawn unturned; its size is the box that captures a ship.
constexpr FrameRange EMITTER = singleFrame(2);
// Both beams while a ship is captured.
constexpr FrameRange BEAM_LIT{3, 9};
// Latched onto a ship; reaching the last frame ends the capture with the emitter's blast.
constexpr FrameRange EMITTER_CAPTURE{10, 16};
// Played once at the zapped ship: at most one zap per complete flash.
constexpr FrameRange ZAP{17, 23};
constexpr FrameRange EMITTER_BLAST = ZAP;
constexpr int FRAME_COUNT = 23;

} // namespace frames::laser_array
