// Frames of "Data/Ships/Discharge/Discharge.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::discharge {

constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange THRUST{2, 5};
constexpr int HEALTH_FILL = 6;
constexpr int HEALTH_BAR = 7;
constexpr FrameRange DEATH{8, 14};
// A charge sphere plays its whole run once, then loops the tail of it.
constexpr FrameRange ENERGY_BALL{15, 27};
constexpr FrameRange ENERGY_BALL_LOOP{22, 27};
constexpr FrameRange ENERGY_BALL_BLAST{28, 32};
constexpr FrameRange SEEK_BLADE_BLAST = ENERGY_BALL_BLAST;
// Drawn ahead of the ship while the primary is held.
constexpr FrameRange OUTER_GLOW{33, 38};
// Its current frame is the charge: reaching the last frame fires at once, and on
// release the level the frame lies in picks the beam.
constexpr FrameRange INNER_GLOW{39, 47};
constexpr FrameRange CHARGE_LEVEL_1{39, 40};
constexpr FrameRange CHARGE_LEVEL_2{41, 42};
constexpr FrameRange CHARGE_LEVEL_3{43, 44};
constexpr FrameRange CHARGE_LEVEL_4{45, 47};
// Omega Laser segments (28 px apart) by charge level; the class's own default is the strongest.
constexpr FrameRange CHARGE_LASER{48, 54};
constexpr FrameRange CHARGE_LASER_LEVEL_4 = CHARGE_LASER;
constexpr FrameRange CHARGE_LASER_LEVEL_3{55, 59};
constexpr FrameRange CHARGE_LASER_LEVEL_2{60, 62};
constexpr FrameRange CHARGE_LASER_LEVEL_1 = singleFrame(62);
constexpr FrameRange SEEK_BLADE{63, 68};
// Power Conduit poses. The opening is done once the frame reaches the open range.
constexpr FrameRange CONDUIT_OPENING_IDLE{69, 72};
constexpr FrameRange CONDUIT_OPEN_IDLE = singleFrame(72);
constexpr FrameRange CONDUIT_CLOSING_IDLE{73, 75};
constexpr FrameRange CONDUIT_OPENING_THRUST{76, 81};
constexpr FrameRange CONDUIT_OPEN_THRUST{79, 81};
constexpr FrameRange CONDUIT_CLOSING_THRUST{82, 84};
constexpr FrameRange CHARGE_LASER_BLAST{85, 91};
constexpr int FRAME_COUNT = 91;

} // namespace frames::discharge
