// The straight shots side by side: each flies its launch heading at a fixed speed
// until it hits, flies its range (vanishing) or leaves the area. Frames are those
// of the launching ship's animation file.
#pragma once

#include "content/frames/DischargeFrames.h"
#include "content/frames/HelixFrames.h"
#include "content/frames/NightmareFrames.h"
#include "content/frames/OnslaughtFrames.h"
#include "content/frames/RogueFrames.h"
#include "content/frames/ScimitarFrames.h"
#include "content/frames/SiegeFrames.h"
#include "content/frames/TorchFrames.h"
#include "content/frames/ValkyrieFrames.h"
#include "weapons/WeaponStats.h"

namespace straight_shots {

// A hit costs 250 points, where no other row here goes above 17. The price is pace: 600 px per
// second is the slowest in the table, shared with ICE_BEAM.
constexpr WeaponStats ANNIHILATOR_BEAM = WeaponStats()
                                             .flight(frames::siege::ANNIHILATOR_BEAM)
                                             .explosion(frames::siege::ANNIHILATOR_BEAM_BLAST)
                                             .damagePoints(250)
                                             .speedPxPerS(600);
// With no rangePx the row is not range limited, so a miss flies on until Weapon::erase finds its
// image wholly beyond the margin round the area.
constexpr WeaponStats BOLT = WeaponStats()
                                 .flight(frames::rogue::BOLT)
                                 .explosion(frames::rogue::BOLT_BLAST)
                                 .damagePoints(5)
                                 .speedPxPerS(1250);
// The fastest row and a short one: 350 px at 2000 px per second is over in 175 ms. The range is
// spent in whole frame steps, so the last step can overshoot: with 20 ms frames of 40 px each, 30
// px are left after eight frames and the ninth ends the shot at 360 px.
constexpr WeaponStats BOLT_SHOTGUN = WeaponStats()
                                         .flight(frames::scimitar::BOLT_SHOTGUN)
                                         .explosion(frames::scimitar::BOLT_SHOTGUN_BLAST)
                                         .damagePoints(5)
                                         .speedPxPerS(2000)
                                         .rangePx(350);
// The range is flown in 300 / 1250 = 0.24 s. playedOnce makes each launch switch looping off, so
// the flight frames run through a single time; a change of range or speed also changes how much of
// that animation is seen.
constexpr WeaponStats FLAMETHROWER = WeaponStats()
                                         .flight(frames::torch::FLAMETHROWER)
                                         .explosion(frames::torch::FLAMETHROWER_BLAST)
                                         .damagePoints(5)
                                         .speedPxPerS(1250)
                                         .rangePx(300)
                                         .playedOnce();
// slowsForMs is what makes this row slow a ship: a value above 0 sets the weapon's slows flag when
// it is built, and every launch reloads slowTime with these 2000 ms. Rows that leave it out report
// -1 instead.
constexpr WeaponStats ICE_BEAM = WeaponStats()
                                     .flight(frames::helix::ICE_BEAM)
                                     .explosion(frames::helix::ICE_BEAM_BLAST)
                                     .damagePoints(10)
                                     .speedPxPerS(600)
                                     .slowsForMs(2000);
// Same speed as BOLT at a fifth of its damage, and likewise without a range limit.
constexpr WeaponStats LASER_BOLT = WeaponStats()
                                       .flight(frames::helix::LASER_BOLT)
                                       .explosion(frames::helix::LASER_BOLT_BLAST)
                                       .damagePoints(1)
                                       .speedPxPerS(1250);
// Differs from LASER_BOLT only in its frames and in costing 4 points a hit instead of 1.
constexpr WeaponStats MACHINE_GUN = WeaponStats()
                                        .flight(frames::valkyrie::MACHINE_GUN)
                                        .explosion(frames::valkyrie::MACHINE_GUN_BLAST)
                                        .damagePoints(4)
                                        .speedPxPerS(1250);
// Fades out as it flies its range.
constexpr WeaponStats PHANTOM_PROJECTION = WeaponStats()
                                               .flight(frames::nightmare::PHANTOM_PROJECTION)
                                               .explosion(frames::nightmare::PHANTOM_PROJECTION_BLAST)
                                               .damagePoints(17)
                                               .speedPxPerS(1250)
                                               .rangePx(500);
// SeekBlade overrides nothing and passes this row straight to Weapon, so these numbers alone
// decide how a blade flies and hurts.
constexpr WeaponStats SEEK_BLADE = WeaponStats()
                                       .flight(frames::discharge::SEEK_BLADE)
                                       .explosion(frames::discharge::SEEK_BLADE_BLAST)
                                       .damagePoints(2)
                                       .speedPxPerS(1000);
// Damage and speed equal those of LASER_BOLT, but the rows are separate, so tuning one leaves the
// other as it is.
constexpr WeaponStats VULCAN_GUN = WeaponStats()
                                       .flight(frames::rogue::VULCAN_GUN)
                                       .explosion(frames::rogue::VULCAN_GUN_BLAST)
                                       .damagePoints(1)
                                       .speedPxPerS(1250);
// Harmless: it only marks where it hit.
constexpr WeaponStats TRACKER = WeaponStats()
                                    .flight(frames::onslaught::TRACKER)
                                    .explosion(frames::onslaught::TRACKER_BLAST)
                                    .damagePoints(0)
                                    .speedPxPerS(1000);

} // namespace straight_shots
