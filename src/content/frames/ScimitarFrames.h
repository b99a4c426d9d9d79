// Frames of "Data/Ships/Scimitar/Scimitar.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::scimitar {

constexpr FrameRange IDLE = singleFrame(1);
constexpr FrameRange THRUST{2, 3};
constexpr int HEALTH_FILL = 4;
constexpr int HEALTH_BAR = 5;
// Bursts start while the first death frame shows, so its delay sets how many.
constexpr FrameRange DEATH{6, 10};
// The streak left behind by a dash, drawn turned with the ship.
constexpr FrameRange DASH_FLASH = singleFrame(11);
constexpr FrameRange BOLT_SHOTGUN = singleFrame(12);
// Thruster Overthrow: the flash at the ship's centre as it whips round.
constexpr FrameRange OVERTHROW_FLASH = singleFrame(13);
// The blades of a dash and of a Thruster Overthrow alike.
constexpr FrameRange DASH_AND_RAM = singleFrame(14);
constexpr FrameRange DASH_AND_RAM_BLAST = singleFrame(15);
constexpr FrameRange BOLT_SHOTGUN_BLAST = DASH_AND_RAM_BLAST;
constexpr FrameRange DEATH_BURST_A{16, 18};
constexpr FrameRange DEATH_BURST_B{19, 22};
constexpr int FRAME_COUNT = 22;

} // namespace frames::scimitar
