// Frames of "Data/Ships/HunterKiller/HunterKiller.dat".
#pragma once

#include "content/FrameRange.h"

namespace frames::hunter_killer {

constexpr FrameRange IDLE{1, 4};
constexpr FrameRange THRUST{5, 10};
constexpr int HEALTH_FILL = 11;
constexpr int HEALTH_BAR = 12;
// Bursts go off every 100 ms for the whole death, so its length sets how many.
constexpr FrameRange DEATH{13, 20};
// Starts on the last death frame.
constexpr FrameRange DEATH_BURST{20, 22};
// A draining leech delivering its stolen hit points; shares 21-22 with the burst.
constexpr FrameRange DRAIN_LEECH_BLAST{21, 23};
// The links of the barbed chain, and the hook at its head.
constexpr FrameRange SPIKED_BARB_LINK = singleFrame(24);
constexpr FrameRange SPIKED_BARB_HEAD = singleFrame(25);
// Declared for the barbs, never shown: barbs never explode.
constexpr FrameRange SPIKED_BARB_BLAST = SPIKED_BARB_LINK;
constexpr FrameRange DRAIN_LEECH{26, 29};
// Death Grasp pose, played once; the two frames together should last the 200 ms grasp.
constexpr FrameRange GRASP_POSE_THRUST{30, 31};
constexpr FrameRange GRASP_POSE_IDLE{32, 33};
constexpr FrameRange DEATH_GRASP = singleFrame(34);
constexpr FrameRange DEATH_GRASP_BLAST{35, 37};
constexpr int FRAME_COUNT = 37;

} // namespace frames::hunter_killer
