// The barbed chain and the drain leech side by side: weapons that work hand in
// hand with their ship and never explode on a hit. Both fly home to the point their
// ship gives them as target, which is the ship itself once it has swapped its target.
// Frames are those of the launching ship's animation file.
#pragma once

#include "content/frames/HunterKillerFrames.h"
#include "weapons/WeaponStats.h"

namespace chains {

// The barbs of a chain, links and head alike, fly at this speed.
constexpr float BARB_SPEED_PX_PER_S = 1200.0f;
// What a leech bites off the opponent, and so what it carries home.
constexpr int LEECH_DRAIN_POINTS = 10;

// A link of the chain: harmless, it lies on the line from its ship to the head. Its
// declared explosion is never shown, since barbs never explode.
constexpr WeaponStats SPIKED_BARB = WeaponStats()
                                        .flight(frames::hunter_killer::SPIKED_BARB_LINK)
                                        .explosion(frames::hunter_killer::SPIKED_BARB_BLAST)
                                        .damagePoints(0)
                                        .speedPxPerS(BARB_SPEED_PX_PER_S);
// The hook at the head of the chain: flies out, hooks the opponent once and reels
// it in.
constexpr WeaponStats SPIKED_BARB_HEAD = SPIKED_BARB.flight(frames::hunter_killer::SPIKED_BARB_HEAD)
                                             .explosion(frames::hunter_killer::SPIKED_BARB_HEAD)
                                             .damagePoints(10);
// A leech: bites once, then homes back to its ship, which collects what it carries.
// It explodes only when collected.
constexpr WeaponStats DRAIN_LEECH = WeaponStats()
                                        .flight(frames::hunter_killer::DRAIN_LEECH)
                                        .explosion(frames::hunter_killer::DRAIN_LEECH_BLAST)
                                        .damagePoints(LEECH_DRAIN_POINTS)
                                        .speedPxPerS(600);

} // namespace chains
