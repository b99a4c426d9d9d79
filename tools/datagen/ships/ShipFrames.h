// Frame builders every ship file shares: ship poses, health bar, death
// break-up and explosion runs.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Paint.h"
#include "ships/FrameSet.h"
#include "ships/ShipArt.h"

namespace datagen {

// One play-size frame of the ship in the given pose.
int addShipFrame(FrameSet& frames, int shipIndex, int delayMs, const ShipPose& pose = ShipPose{});
// The 100 x 10 fill, then (second call) the 110 x 20 surround.
int addHealthFill(FrameSet& frames, int shipIndex);
int addHealthSurround(FrameSet& frames, int shipIndex);
// The ship breaking apart: one frame per delay, progress spread from first to last.
void addBreakup(FrameSet& frames, int shipIndex, const std::vector<int>& delaysMs, double firstT = 0.1,
                double lastT = 0.95);
// One of the bursts that go off around a dying ship, in the ship's death colours;
// `size` and `delayMs` are scaled up to the larger, slower death blast.
void addDeathBurst(FrameSet& frames, int shipIndex, int count, int size, int delayMs, std::uint64_t seed);
// An explosion played over `count` frames in a square of `size` pixels.
void addBlast(FrameSet& frames, int count, int size, int delayMs, const ExplosionStyle& style, std::uint64_t seed);
// Frame `index` (from 0) of such an explosion, for runs that other ranges overlap part of.
void addBlastFrame(FrameSet& frames, int index, int count, int size, int delayMs, const ExplosionStyle& style,
                   std::uint64_t seed);

} // namespace datagen
