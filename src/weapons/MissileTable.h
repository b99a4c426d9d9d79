// Missiles and mines side by side: weapons whose path is more than a straight line
// or whose end is timed. Frames are those of the launching ship's animation file;
// a lifetime restarts at every launch, and "explodes" means the weapon blows up
// when it runs out instead of vanishing.
#pragma once

#include "content/frames/BladeFrames.h"
#include "content/frames/DischargeFrames.h"
#include "content/frames/NightmareFrames.h"
#include "content/frames/OnslaughtFrames.h"
#include "content/frames/SiegeFrames.h"
#include "content/frames/ValkyrieFrames.h"
#include "weapons/WeaponStats.h"

namespace missiles {

// Straight and unguided until its ship re-aims it; explodes when spent.
constexpr WeaponStats DEVASTATION_MISSILE = WeaponStats()
                                                .flight(frames::onslaught::DEVASTATION_MISSILE)
                                                .explosion(frames::onslaught::DEVASTATION_MISSILE_BLAST)
                                                .damagePoints(20)
                                                .speedPxPerS(300)
                                                .lifetimeMs(10000)
                                                .explodesWhenSpent();
// Straight, homing once within reach of the target; explodes when spent.
constexpr WeaponStats STINGER_MISSILE = WeaponStats()
                                            .flight(frames::valkyrie::STINGER_MISSILE)
                                            .explosion(frames::valkyrie::STINGER_MISSILE_BLAST)
                                            .damagePoints(5)
                                            .speedPxPerS(750)
                                            .lifetimeMs(3000)
                                            .explodesWhenSpent();
// Zigzag; flies until it hits or leaves.
constexpr WeaponStats CHAOS_MISSILE = WeaponStats()
                                          .flight(frames::nightmare::CHAOS_MISSILE)
                                          .explosion(frames::nightmare::CHAOS_MISSILE_BLAST)
                                          .damagePoints(2)
                                          .speedPxPerS(1000);
// Wander; flies until it hits or leaves.
constexpr WeaponStats SIEGE_MISSILE = WeaponStats()
                                          .flight(frames::siege::SIEGE_MISSILE)
                                          .explosion(frames::siege::SIEGE_MISSILE_BLAST)
                                          .damagePoints(1)
                                          .speedPxPerS(800);
// Curve; flies until it hits or leaves. The speed is the slowest a launch can draw.
constexpr WeaponStats ENERGY_BALL = WeaponStats()
                                        .flight(frames::discharge::ENERGY_BALL)
                                        .explosion(frames::discharge::ENERGY_BALL_BLAST)
                                        .damagePoints(3)
                                        .speedPxPerS(400);
// Spiral; the speed is that of its drifting centre. Vanishes when spent.
constexpr WeaponStats NINJASTAR = WeaponStats()
                                      .flight(frames::blade::NINJASTAR)
                                      .explosion(frames::blade::NINJASTAR_BLAST)
                                      .damagePoints(5)
                                      .speedPxPerS(100)
                                      .lifetimeMs(2000);
// Drifts backward from its ship; explodes when spent.
constexpr WeaponStats MINE = WeaponStats()
                                 .flight(frames::valkyrie::MINE)
                                 .explosion(frames::valkyrie::MINE_BLAST)
                                 .damagePoints(25)
                                 .speedPxPerS(25)
                                 .lifetimeMs(5000)
                                 .explodesWhenSpent();
// The two forms of the split mine: laid large, split into small ones, both
// drifting backward and homing; each explodes when spent.
constexpr WeaponStats SPLIT_MINE_LARGE = WeaponStats()
                                             .flight(frames::siege::SPLIT_MINE_LARGE)
                                             .explosion(frames::siege::SPLIT_MINE_BLAST)
                                             .damagePoints(60)
                                             .speedPxPerS(50)
                                             .lifetimeMs(8000)
                                             .explodesWhenSpent();
constexpr WeaponStats SPLIT_MINE_SMALL = WeaponStats()
                                             .flight(frames::siege::SPLIT_MINE_SMALL)
                                             .explosion(frames::siege::SPLIT_MINE_BLAST)
                                             .damagePoints(15)
                                             .speedPxPerS(200)
                                             .lifetimeMs(4000)
                                             .explodesWhenSpent();

} // namespace missiles
