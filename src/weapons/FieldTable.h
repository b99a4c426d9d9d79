// The beams, bursts and fields side by side: weapons that do not travel on their
// own. They stay where they were laid down unless their ship moves them, and end by
// time, by the end of their animation or by a hit. Frames are those of the
// launching ship's animation file.
#pragma once

#include "content/frames/BladeFrames.h"
#include "content/frames/DischargeFrames.h"
#include "content/frames/HunterKillerFrames.h"
#include "content/frames/RogueFrames.h"
#include "content/frames/TelKekFrames.h"
#include "content/frames/TorchFrames.h"
#include "weapons/WeaponStats.h"

namespace fields {

// Stands still: the speed of everything that never moves.
constexpr float STILL_PX_PER_S = 0.0f;

// One segment of a charged beam. Its ship gives each segment its own lifetime;
// without one it is gone after its first update.
constexpr WeaponStats CHARGE_LASER = WeaponStats()
                                         .flight(frames::discharge::CHARGE_LASER)
                                         .explosion(frames::discharge::CHARGE_LASER_BLAST)
                                         .damagePoints(1)
                                         .speedPxPerS(STILL_PX_PER_S)
                                         .lifetimeMs(0);
// One segment of a pulse beam.
constexpr WeaponStats LASER = WeaponStats()
                                  .flight(frames::tel_kek::LASER)
                                  .explosion(frames::tel_kek::LASER_BLAST)
                                  .damagePoints(5)
                                  .speedPxPerS(STILL_PX_PER_S)
                                  .lifetimeMs(250);
// A blade left behind a dash. It keeps the base speed, which nothing uses.
constexpr WeaponStats DASH_AND_RAM = WeaponStats()
                                         .flight(frames::blade::DASH_AND_RAM)
                                         .explosion(frames::blade::DASH_AND_RAM_BLAST)
                                         .damagePoints(10)
                                         .lifetimeMs(100);
// The grasp held in front of its ship. Keeps the base speed, which nothing uses.
constexpr WeaponStats DEATH_GRASP = WeaponStats()
                                        .flight(frames::hunter_killer::DEATH_GRASP)
                                        .explosion(frames::hunter_killer::DEATH_GRASP_BLAST)
                                        .damagePoints(40)
                                        .lifetimeMs(100);
// A shield bubble: harmless, and never hit.
constexpr WeaponStats BUBBLE_SHIELD = WeaponStats()
                                          .flight(frames::tel_kek::BUBBLE_SHIELD)
                                          .explosion(frames::tel_kek::BUBBLE_SHIELD_BLAST)
                                          .damagePoints(0)
                                          .speedPxPerS(STILL_PX_PER_S)
                                          .lifetimeMs(400)
                                          .neverCollides();
// An expanding ring of fire: lives as long as its one run of frames, and its damage
// falls as it grows (the first frame's damage is the row's).
constexpr WeaponStats FLAME_RING = WeaponStats()
                                       .flight(frames::torch::FLAME_RING)
                                       .explosion(frames::torch::FLAME_RING_BLAST)
                                       .damagePoints(25)
                                       .speedPxPerS(STILL_PX_PER_S)
                                       .playedOnce();
// A spark that bursts where it is set. Its lifetime and explosion are drawn at
// launch; the row's explosion is only the one it starts with.
constexpr WeaponStats SCREAMING_PHOENIX = WeaponStats()
                                              .flight(frames::torch::SCREAMING_PHOENIX)
                                              .explosion(frames::torch::SCREAMING_PHOENIX_BLAST_C)
                                              .damagePoints(15)
                                              .lifetimeMs(0)
                                              .explodesWhenSpent();
// An orbital turret: turns to face the opponent, cannot hit or be hit, and explodes
// when its time is up.
constexpr WeaponStats TURRET = WeaponStats()
                                   .flight(frames::rogue::TURRET)
                                   .explosion(frames::rogue::TURRET_BLAST)
                                   .damagePoints(0)
                                   .speedPxPerS(STILL_PX_PER_S)
                                   .lifetimeMs(2100)
                                   .explodesWhenSpent()
                                   .neverCollides();

} // namespace fields
