// The twelve ship animation files: every ship pose, health bar, death, flash,
// burst and the flight and explosion frames of every weapon the ship launches.
// Each writer checks every range it writes against the frame numbers the game
// reads (content/frames), so a frame out of place fails the build.
#include "ships/ShipFiles.h"

#include <array>
#include <cmath>
#include <utility>

#include "content/ShipTable.h"
#include "content/frames/BladeFrames.h"
#include "content/frames/DischargeFrames.h"
#include "content/frames/HelixFrames.h"
#include "content/frames/HunterKillerFrames.h"
#include "content/frames/NightmareFrames.h"
#include "content/frames/OnslaughtFrames.h"
#include "content/frames/RogueFrames.h"
#include "content/frames/ScimitarFrames.h"
#include "content/frames/SiegeFrames.h"
#include "content/frames/TelKekFrames.h"
#include "content/frames/TorchFrames.h"
#include "content/frames/ValkyrieFrames.h"
#include "ships/FrameSet.h"
#include "ships/ShipArt.h"
#include "ships/ShipFrames.h"
#include "ships/WeaponArt.h"

namespace datagen {

namespace {

// These delays are in milliseconds. Several serve more than one kind of frame, so look at each use
// before changing one. IDLE_MS, for example, also times Blade's contracted pose and the last frame
// of Discharge's inner glow.
constexpr int IDLE_MS = 100;
constexpr int THRUST_MS = 70;
// Used where a shot or marker is a single still picture, so nothing is animated at this pace.
constexpr int FIXED_MS = 100;
// Not for blasts alone: missile flight frames, the Annihilator beam, the charge sphere and its
// outer glow run at this pace too, and changing it retimes them all.
constexpr int BLAST_MS = 60;
constexpr int DEATH_MS = 120;
// Single-frame death ranges: this delay is the whole death and sets the burst count.
constexpr int HULK_DEATH_MS = 1200;
// While the first death frame shows, a burst starts every 50 ms.
constexpr int FIRST_DEATH_FRAME_MS = 400;
// Shared by the HunterKiller's idle loop and Rogue's change of form. The change back to normal
// form is three such frames, 450 ms in all.
constexpr int POSE_MS = 150;
// Must reach 200 ms over the two pose frames, or the ship vanishes for the rest of the grasp.
constexpr int GRASP_POSE_MS = 110;
constexpr int TURRET_FRAME_MS = 100;
constexpr int SIEGE_CHARGE_MS = 75;
constexpr int TELEPORT_MS = 50;
constexpr int SHIELD_MS = 50;
constexpr int FLAME_MS = 50;
constexpr int FIRE_RING_MS = 80;
// The time spent on one step of Discharge's inner glow. A smaller value makes the laser charge
// faster as well as look faster, because the frame shown is the charge level.
constexpr int CHARGE_LEVEL_MS = 150;
constexpr int SEGMENT_MS = 50;
constexpr int CONDUIT_MS = 100;
constexpr int MINE_BLINK_MS = 150;
constexpr int SPLIT_MINE_BLINK_MS = 250;
constexpr int FLASH_MS = 150;

const ExplosionStyle CHAOS_BLAST{hexColour(0xfff0f0), hexColour(0xff3a5a), hexColour(0x3a0a4a), 10, 8,
                                 BlastShape::SPLATTER};
// Used for Tel Kek's laser blast, and so also for the shield blast frame that lies inside that
// run.
const ExplosionStyle LIME_BLAST{hexColour(0xfbffe8), hexColour(0xbef25a), hexColour(0x1f4a6a), 8, 6,
                                BlastShape::STARBURST};

// A range of shots, mines or other things the ship launches, each frame rimmed
// in the ship's rim colour so it reads on every backdrop.
template <typename Write>
void
writeShot(FrameSet& file, int shipIndex, const FrameRange& range, const char* name, Write&& write)
{
    // The rim is put round the whole range, so every frame the callback adds gets it. Ranges that
    // go straight to writeRange, such as the beams and the blasts, have no rim.
    file.withRim(rimColour(shipIndex), [&] { file.writeRange(range, name, std::forward<Write>(write)); });
}

// The ship's animation file; its frame images are named after the class.
FrameSet
shipFile(const std::string& root, int shipIndex)
{
    // Both names come from the ship table, so renaming a ship's file or class there carries
    // through to the output without a change here.
    const content::ShipRow& row = content::ship(shipIndex);
    return FrameSet(root, row.animationFile, row.className);
}

// Gives each randomly drawn effect a fixed seed, so its pattern stays the same from one build to
// the next. The ship's index is part of the seed, so renumbering the ships changes their patterns.
std::uint64_t
seedOf(int shipIndex, int use)
{
    // Each ship has a block of 100 seeds, so use must stay within 0..99. Ship 2 with use 12 gives
    // the base plus 212, but ship 1 with use 112 would land on the same number. Within a ship,
    // single blasts take small numbers, and animated effects start at 10, 20 or 30 and add the
    // frame index.
    return 0x5EED0000ULL + static_cast<std::uint64_t>(shipIndex) * 100U + static_cast<std::uint64_t>(use);
}

// A pose with the engines lit. Mind the order of the arguments: morph comes before phase here,
// while ShipPose declares phase first. Both are doubles, so the compiler will not notice a swap.
ShipPose
thrusting(int step, double morph = 0.0, double phase = 0.0)
{
    ShipPose pose;
    pose.thrust = step;
    pose.morph = morph;
    pose.phase = phase;
    return pose;
}

// A pose with the engines cold: thrust is left at its default of -1. Passing exhaust step 0
// through thrusting is not the same, since 0 is already a lit step.
ShipPose
posed(double morph, double phase = 0.0)
{
    ShipPose pose;
    pose.morph = morph;
    pose.phase = phase;
    return pose;
}

// The engines lit, one exhaust step per frame of the range.
void
addThrust(FrameSet& file, int shipIndex, const FrameRange& thrust, int delayMs = THRUST_MS)
{
    file.writeRange(thrust, "THRUST", [&] {
        // The number of pictures follows the range, so a longer range in the frame header gives a
        // longer loop. The phase is step / count and stops one step short of 1: four frames get 0,
        // 0.25, 0.5 and 0.75, and the loop wraps round without showing the same phase twice.
        const int count = thrust.count();
        for (int step = 0; step < count; ++step) {
            addShipFrame(file, shipIndex, delayMs, thrusting(step, 0.0, static_cast<double>(step) / count));
        }
    });
}

// Adds two frames in a row, the fill and then the bar round it, so barFrame has to be the frame
// number right after fillFrame, and fillFrame the next free one in the file.
void
addBars(FrameSet& file, int shipIndex, int fillFrame, int barFrame)
{
    file.writeRange(singleFrame(fillFrame), "HEALTH_FILL", [&] { addHealthFill(file, shipIndex); });
    file.writeRange(singleFrame(barFrame), "HEALTH_BAR", [&] { addHealthSurround(file, shipIndex); });
}

// Builds the list for a breakup whose frames all last equally long, one entry per frame. The count
// must not be negative, because the cast would turn it into a huge size.
std::vector<int>
delays(int count, int delayMs)
{
    // The round brackets matter: they ask for count copies of delayMs, where braces would read the
    // two numbers as a list of two elements.
    return std::vector<int>(static_cast<std::size_t>(count), delayMs);
}

// The streak is given 176 by 28 in a frame of 180 by 34, which leaves a few pixels spare for its
// edges. Enlarge the frame along with the streak. Blade and Scimitar share this and differ in
// colour alone.
void
addDashFlash(FrameSet& frames, const Colour& colour)
{
    frames.keyed(180, 34, FLASH_MS, [&](cairo_t* cr) { drawStreak(cr, 176.0, 28.0, colour); });
}

void
addDashBlade(FrameSet& frames, const Colour& steel, const Colour& edge)
{
    frames.keyed(24, 10, FIXED_MS, [&](cairo_t* cr) { drawBladeWeapon(cr, 22.0, 7.0, steel, edge); });
}

// Frames are numbered in the order they are added, so the order of the calls below is the layout
// of the file and has to follow the numbers in frames::blade. Moving a block, or adding a frame in
// the middle, shifts every later range off its number. The same holds for the other ship writers.
bool
writeBlade(const std::string& root, const std::string& sheets)
{
    using namespace frames::blade;
    // The using line above gives IDLE, THRUST, DEATH and the other range names the values for this
    // ship. The same names stand for other frame numbers in the other writers, so a block copied
    // from one to another may compile and still not fit.
    const int ship = content::BLADE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, IDLE_MS); });
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    // One delay per frame, so this death has four frames and lasts 400 + 3 * 150 = 850 ms. The
    // first frame is the long one because bursts start only while it shows: one every 50 ms gives
    // 400 / 50 = 8.
    file.writeRange(DEATH, "DEATH",
                    [&] { addBreakup(file, ship, {FIRST_DEATH_FRAME_MS, 150, 150, 150}, 0.12, 0.92); });
    file.writeRange(DASH_FLASH, "DASH_FLASH", [&] { addDashFlash(file, style.accent); });
    writeShot(file, ship, NINJASTAR, "NINJASTAR", [&] {
        // The star turns 30 degrees from one frame to the next. The drawing callback holds i by
        // reference, here and in the other frame loops, so it relies on keyed drawing the picture
        // before it returns.
        for (int i = 0; i < NINJASTAR.count(); ++i) {
            file.keyed(20, 20, 50, [&](cairo_t* cr) { drawShuriken(cr, 9.0, i * PI / 6.0, style.hull, style.accent); });
        }
    });
    writeShot(file, ship, DASH_AND_RAM, "DASH_AND_RAM", [&] { addDashBlade(file, style.hull, style.accent); });
    // The outer range opens just before the inner one and closes just after it, so both names
    // cover the same frames and the star and the ram share one blast. A frame added between the
    // begin and end calls but outside the inner range would make the two differ.
    file.beginRange(NINJASTAR_BLAST, "NINJASTAR_BLAST");
    file.writeRange(DASH_AND_RAM_BLAST, "DASH_AND_RAM_BLAST",
                    [&] { addBlast(file, DASH_AND_RAM_BLAST.count(), 28, 140, SPARK_BLAST, seedOf(ship, 1)); });
    file.endRange(NINJASTAR_BLAST, "NINJASTAR_BLAST");
    // This is the ship itself, fully morphed, but it is drawn in its own 40 by 40 frame and rimmed
    // like a shot instead of going through addShipFrame at play size.
    file.withRim(rimColour(ship), [&] {
        file.writeRange(CONTRACTED, "CONTRACTED", [&] {
            file.keyed(40, 40, IDLE_MS, [&](cairo_t* cr) { drawShip(cr, ship, posed(1.0)); });
        });
    });
    // The two death bursts have different seeds, sizes and speeds, so they do not look like copies
    // of each other when both show in one death.
    file.writeRange(DEATH_BURST_A, "DEATH_BURST_A",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_A.count(), 48, 80, seedOf(ship, 2)); });
    file.writeRange(DEATH_BURST_B, "DEATH_BURST_B",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_B.count(), 56, 70, seedOf(ship, 3)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeScimitar(const std::string& root, const std::string& sheets)
{
    using namespace frames::scimitar;
    const int ship = content::SCIMITAR;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, IDLE_MS); });
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    // Five frames: 400 + 4 * 120 = 880 ms. The first keeps the 400 ms that sets how many bursts
    // the death gets.
    file.writeRange(DEATH, "DEATH",
                    [&] { addBreakup(file, ship, {FIRST_DEATH_FRAME_MS, 120, 120, 120, 120}, 0.12, 0.92); });
    file.writeRange(DASH_FLASH, "DASH_FLASH", [&] { addDashFlash(file, style.hull); });
    writeShot(file, ship, BOLT_SHOTGUN, "BOLT_SHOTGUN", [&] {
        file.keyed(10, 8, FIXED_MS, [&](cairo_t* cr) {
            // Stretches the pellet along its flight only: a size of 3 becomes 3.9 lengthwise and
            // stays 3 across, which fits the 10 by 8 frame.
            cairo_scale(cr, 1.3, 1.0);
            drawPellet(cr, 3.0, style.hull);
        });
    });
    // Thruster Overthrow: the ship whips round in a ring of thruster fire.
    file.writeRange(OVERTHROW_FLASH, "OVERTHROW_FLASH", [&] {
        file.keyed(80, 80, 200, [&](cairo_t* cr) {
            for (int i = 0; i < 8; ++i) {
                // Spreads eight flames evenly from -144 to +144 degrees, about 41 degrees apart,
                // and leaves a 72 degree gap at the tail (-x) for the arrowhead drawn below.
                const double a = -PI * 0.8 + i * PI * 1.6 / 7.0;
                cairo_save(cr);
                // An exhaust has its nozzle at x = -25 and points toward -x. The extra half turn
                // moves the nozzle to radius 25 at angle a with the flame pointing outward.
                // Passing i as the exhaust step keeps the eight flames from all looking alike.
                cairo_rotate(cr, a + PI);
                drawExhaust(cr, -25.0, 0.0, 7.0, 12.0, style.glow, i);
                cairo_restore(cr);
            }
            // One arc is stroked three times, from wide and dark to thin and pale, which gives an
            // outlined band with a bright core. The preserve calls keep the path for the next
            // pass, and the last plain stroke clears it so that the arrowhead starts a new path.
            cairo_arc(cr, 0.0, 0.0, 30.0, -PI * 0.85, PI * 0.85);
            setColour(cr, OUTLINE_COLOUR);
            cairo_set_line_width(cr, 6.0);
            cairo_stroke_preserve(cr);
            setColour(cr, style.hull);
            cairo_set_line_width(cr, 3.6);
            cairo_stroke_preserve(cr);
            setColour(cr, hexColour(0xfff4c8));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // The arrowhead sits in the gap the arc leaves open between 153 and 207 degrees, and
            // makes the ring read as a turning motion.
            polygonPath(cr, {{-30.5, 9.0}, {-36.0, 0.0}, {-24.0, 2.0}});
            setColour(cr, style.hull);
            cairo_fill_preserve(cr);
            strokeOutline(cr, 1.0);
        });
    });
    writeShot(file, ship, DASH_AND_RAM, "DASH_AND_RAM", [&] { addDashBlade(file, style.hull, hexColour(0xfff4c8)); });
    file.beginRange(BOLT_SHOTGUN_BLAST, "BOLT_SHOTGUN_BLAST");
    file.writeRange(DASH_AND_RAM_BLAST, "DASH_AND_RAM_BLAST",
                    [&] { addBlast(file, DASH_AND_RAM_BLAST.count(), 26, 140, GOLD_BLAST, seedOf(ship, 1)); });
    file.endRange(BOLT_SHOTGUN_BLAST, "BOLT_SHOTGUN_BLAST");
    file.writeRange(DEATH_BURST_A, "DEATH_BURST_A",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_A.count(), 48, 80, seedOf(ship, 2)); });
    file.writeRange(DEATH_BURST_B, "DEATH_BURST_B",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_B.count(), 56, 70, seedOf(ship, 3)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeHelix(const std::string& root, const std::string& sheets)
{
    using namespace frames::helix;
    const int ship = content::HELIX;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    // Helix has one animated loop, with no separate thrust range. Its engines are drawn cold
    // throughout and the movement comes from the phase alone, which runs from 0 to one step short
    // of 1.
    file.writeRange(SHIP, "SHIP", [&] {
        for (int i = 0; i < SHIP.count(); ++i) {
            addShipFrame(file, ship, 90, posed(0.0, static_cast<double>(i) / SHIP.count()));
        }
    });
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    file.writeRange(DEATH, "DEATH", [&] { addBreakup(file, ship, delays(DEATH.count(), 110)); });
    writeShot(file, ship, LASER_BOLT, "LASER_BOLT", [&] {
        file.keyed(18, 8, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 16.0, 5.0, style.glow); });
    });
    writeShot(file, ship, ICE_BEAM, "ICE_BEAM", [&] {
        for (int i = 0; i < ICE_BEAM.count(); ++i) {
            file.keyed(30, 14, 70, [&](cairo_t* cr) {
                // Shifts the shard toward its nose, so that more of the 30 pixel frame lies behind
                // it than ahead.
                cairo_translate(cr, 4.0, 0.0);
                drawIceShard(cr, 20.0, 11.0, static_cast<double>(i) / ICE_BEAM.count());
            });
        }
    });
    file.writeRange(LASER_BOLT_BLAST, "LASER_BOLT_BLAST",
                    [&] { addBlast(file, LASER_BOLT_BLAST.count(), 22, BLAST_MS, PLASMA_BLAST, seedOf(ship, 1)); });
    file.writeRange(ICE_BEAM_BLAST, "ICE_BEAM_BLAST",
                    [&] { addBlast(file, ICE_BEAM_BLAST.count(), 32, BLAST_MS, ICE_BLAST, seedOf(ship, 2)); });
    file.writeRange(STEERING_MARKER, "STEERING_MARKER", [&] {
        file.keyed(14, 14, FIXED_MS, [&](cairo_t* cr) { drawMarker(cr, 12.0, style.glow); });
    });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeHunterKiller(const std::string& root, const std::string& sheets)
{
    using namespace frames::hunter_killer;
    const int ship = content::HUNTER_KILLER;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] {
        for (int i = 0; i < IDLE.count(); ++i) {
            addShipFrame(file, ship, POSE_MS, posed(0.0, static_cast<double>(i) / IDLE.count()));
        }
    });
    file.writeRange(THRUST, "THRUST", [&] {
        for (int i = 0; i < THRUST.count(); ++i) {
            addShipFrame(file, ship, 80, thrusting(i, 0.0, static_cast<double>(i) / THRUST.count()));
        }
    });
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    // One explosion run serves three ranges: it opens on the last death frame as
    // the burst, and the leech burst shares the burst's tail.
    const int blastFrames = DRAIN_LEECH_BLAST.last - DEATH_BURST.first + 1;
    // Draws one frame of the shared run. All calls must use the same length and seed, or the
    // frames would not look like one explosion. The run has four frames: 0 to 2 are the death
    // burst and 1 to 3 the leech burst.
    auto addBurstFrame = [&](int index) {
        addBlastFrame(file, index, blastFrames, 56, 70, BIO_BLAST, seedOf(ship, 1));
    };
    // These ranges overlap without one holding the other, so they are opened and closed by hand
    // where nested writeRange calls could not express it. The order of the begin and end calls
    // decides which frames belong to which range.
    file.beginRange(DEATH, "DEATH");
    // Covers only the death frames before the burst. The last death frame is left out of the count
    // because frame 0 of the burst fills it.
    addBreakup(file, ship, delays(DEATH_BURST.first - DEATH.first, DEATH_MS), 0.1, 0.85);
    file.beginRange(DEATH_BURST, "DEATH_BURST");
    // This frame counts twice, as the last of DEATH and the first of DEATH_BURST, so DEATH closes
    // right after it.
    addBurstFrame(0);
    file.endRange(DEATH, "DEATH");
    file.beginRange(DRAIN_LEECH_BLAST, "DRAIN_LEECH_BLAST");
    addBurstFrame(1);
    addBurstFrame(2);
    file.endRange(DEATH_BURST, "DEATH_BURST");
    addBurstFrame(3);
    file.endRange(DRAIN_LEECH_BLAST, "DRAIN_LEECH_BLAST");
    // The barb's blast has no picture of its own: its range is wrapped round the chain link's, so
    // both names lead to the same frame.
    file.beginRange(SPIKED_BARB_BLAST, "SPIKED_BARB_BLAST");
    writeShot(file, ship, SPIKED_BARB_LINK, "SPIKED_BARB_LINK", [&] {
        file.keyed(12, 10, FIXED_MS, [&](cairo_t* cr) { drawChainLink(cr, 10.0, style.accent); });
    });
    file.endRange(SPIKED_BARB_BLAST, "SPIKED_BARB_BLAST");
    writeShot(file, ship, SPIKED_BARB_HEAD, "SPIKED_BARB_HEAD", [&] {
        file.keyed(20, 16, FIXED_MS, [&](cairo_t* cr) { drawBarbHead(cr, 18.0, style.accent); });
    });
    writeShot(file, ship, DRAIN_LEECH, "DRAIN_LEECH", [&] {
        for (int i = 0; i < DRAIN_LEECH.count(); ++i) {
            file.keyed(20, 14, 70, [&](cairo_t* cr) {
                drawLeech(cr, 18.0, static_cast<double>(i) / DRAIN_LEECH.count(), style.hull, style.glow);
            });
        }
    });
    // The claws close in two steps, 0.6 and then 1.0. The two frames last 2 * 110 = 220 ms, just
    // over the 200 ms the grasp needs. The idle version below uses the same steps and delay, so
    // the grasp looks and lasts the same with the engines lit or cold.
    file.writeRange(GRASP_POSE_THRUST, "GRASP_POSE_THRUST", [&] {
        addShipFrame(file, ship, GRASP_POSE_MS, thrusting(0, 0.6));
        addShipFrame(file, ship, GRASP_POSE_MS, thrusting(1, 1.0));
    });
    file.writeRange(GRASP_POSE_IDLE, "GRASP_POSE_IDLE", [&] {
        addShipFrame(file, ship, GRASP_POSE_MS, posed(0.6));
        addShipFrame(file, ship, GRASP_POSE_MS, posed(1.0));
    });
    writeShot(file, ship, DEATH_GRASP, "DEATH_GRASP", [&] {
        file.keyed(30, 30, FIXED_MS, [&](cairo_t* cr) { drawGrasp(cr, 28.0, style.accent, style.glow); });
    });
    file.writeRange(DEATH_GRASP_BLAST, "DEATH_GRASP_BLAST",
                    [&] { addBlast(file, DEATH_GRASP_BLAST.count(), 32, BLAST_MS, BIO_BLAST, seedOf(ship, 2)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeNightmare(const std::string& root, const std::string& sheets)
{
    using namespace frames::nightmare;
    const int ship = content::NIGHTMARE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, IDLE_MS); });
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    file.writeRange(DEATH, "DEATH", [&] { addBreakup(file, ship, delays(DEATH.count(), 110)); });
    // The phantom: a washed-out double of the ship trailing wisps.
    writeShot(file, ship, PHANTOM_PROJECTION, "PHANTOM_PROJECTION", [&] {
        file.keyed(60, 50, FIXED_MS, [&](cairo_t* cr) {
            // Three wisps fan out behind the ship at -9, 0 and +9, the middle one thinner (2
            // against 3). They are drawn first so that the ship covers their roots.
            for (int i = 0; i < 3; ++i) {
                const double y = (i - 1) * 9.0;
                cairo_move_to(cr, -4.0, y * 0.5);
                cairo_curve_to(cr, -14.0, y, -20.0, y * 1.4 + 4.0, -29.0, y * 1.2);
                setColour(cr, shade(style.accent, 0.8));
                cairo_set_line_width(cr, 3.0 - i % 2);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            // The ship goes into a layer of its own so that the tint can be held to its shape.
            // Painted straight onto the frame, the tint would colour the wisps as well. Popping
            // the group also undoes the shift, the scale and the operator set inside it.
            cairo_push_group(cr);
            cairo_translate(cr, 4.0, 0.0);
            cairo_scale(cr, 0.7, 0.7);
            drawShip(cr, ship);
            // ATOP puts the pale violet only where the layer already has paint, so the ship is
            // washed out and its surroundings stay clear.
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_identity_matrix(cr);
            setColour(cr, withAlpha(hexColour(0xd8c4ff), 0.6));
            cairo_paint(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
        });
    });
    file.writeRange(PHANTOM_PROJECTION_BLAST, "PHANTOM_PROJECTION_BLAST", [&] {
        addBlast(file, PHANTOM_PROJECTION_BLAST.count(), 36, BLAST_MS, PHANTOM_BLAST, seedOf(ship, 1));
    });
    writeShot(file, ship, CHAOS_MISSILE, "CHAOS_MISSILE", [&] {
        for (int i = 0; i < CHAOS_MISSILE.count(); ++i) {
            file.keyed(20, 10, BLAST_MS, [&](cairo_t* cr) {
                drawMissile(cr, 16.0, 5.0, hexColour(0x4a2a70), hexColour(0xff3b4e), style.accent, i);
            });
        }
    });
    file.writeRange(CHAOS_MISSILE_BLAST, "CHAOS_MISSILE_BLAST",
                    [&] { addBlast(file, CHAOS_MISSILE_BLAST.count(), 32, BLAST_MS, CHAOS_BLAST, seedOf(ship, 2)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeOnslaught(const std::string& root, const std::string& sheets)
{
    using namespace frames::onslaught;
    const int ship = content::ONSLAUGHT;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    // The idle frame is also the whole death, so it carries the long death delay of 1200 ms. Idle
    // does not suffer from that, since a single frame has nothing to animate. A second idle frame
    // would lengthen the death and make the idle loop crawl.
    file.beginRange(DEATH, "DEATH");
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, HULK_DEATH_MS); });
    file.endRange(DEATH, "DEATH");
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    writeShot(file, ship, DEVASTATION_MISSILE, "DEVASTATION_MISSILE", [&] {
        for (int i = 0; i < DEVASTATION_MISSILE.count(); ++i) {
            file.keyed(26, 12, BLAST_MS, [&](cairo_t* cr) {
                cairo_translate(cr, 2.0, 0.0);
                drawMissile(cr, 22.0, 7.0, hexColour(0x6f7a3a), style.accent, style.glow, i);
            });
        }
    });
    // The second death burst reuses the missile's blast frames, so a change to that blast also
    // changes how the ship dies.
    file.beginRange(DEATH_BURST_B, "DEATH_BURST_B");
    file.writeRange(DEVASTATION_MISSILE_BLAST, "DEVASTATION_MISSILE_BLAST", [&] {
        addBlast(file, DEVASTATION_MISSILE_BLAST.count(), 56, 70, FIRE_BLAST, seedOf(ship, 1));
    });
    file.endRange(DEATH_BURST_B, "DEATH_BURST_B");
    writeShot(file, ship, TRACKER, "TRACKER", [&] {
        file.keyed(14, 14, FIXED_MS, [&](cairo_t* cr) {
            // The ring is stroked 2.6 wide in the outline colour and then 1.2 wide in red, which
            // leaves 0.7 of dark edge on either side.
            cairo_arc(cr, 0.0, 0.0, 5.5, 0.0, 2.0 * PI);
            setColour(cr, OUTLINE_COLOUR);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke_preserve(cr);
            setColour(cr, hexColour(0xff4a3a));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            shadedBall(cr, 0.0, 0.0, 2.8, hexColour(0xff4a3a));
        });
    });
    // The marking hit: a target reticle locking on.
    file.writeRange(TRACKER_BLAST, "TRACKER_BLAST", [&] {
        for (int i = 0; i < TRACKER_BLAST.count(); ++i) {
            file.keyed(40, 40, BLAST_MS, [&](cairo_t* cr) {
                // The reticle closes in by 1.6 per frame while it turns 11.25 degrees: frame 0 has
                // radius 17, frame 5 has 9 at 56.25 degrees. The ticks start 5 inside the ring,
                // which holds up to frame 7 (radius 5.8). In a longer range they would cross the
                // centre.
                const double r = 17.0 - i * 1.6;
                cairo_rotate(cr, i * PI / 16.0);
                cairo_arc(cr, 0.0, 0.0, r, 0.0, 2.0 * PI);
                // Adds four ticks at right angles to the same path as the ring. Each move_to
                // starts a separate piece, so the ring and the ticks are outlined and coloured
                // together by the two strokes below.
                for (int k = 0; k < 4; ++k) {
                    const double a = k * PI / 2.0;
                    cairo_move_to(cr, (r - 5.0) * std::cos(a), (r - 5.0) * std::sin(a));
                    cairo_line_to(cr, (r + 2.0) * std::cos(a), (r + 2.0) * std::sin(a));
                }
                setColour(cr, OUTLINE_COLOUR);
                cairo_set_line_width(cr, 3.2);
                cairo_stroke_preserve(cr);
                setColour(cr, i % 2 == 0 ? hexColour(0xff4a3a) : hexColour(0xffc0a0));
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
                shadedBall(cr, 0.0, 0.0, 2.0 + i * 0.3, hexColour(0xff4a3a));
            });
        }
    });
    file.writeRange(DEATH_BURST_A, "DEATH_BURST_A",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_A.count(), 60, 70, seedOf(ship, 2)); });
    file.writeRange(DEATH_BURST_C, "DEATH_BURST_C",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_C.count(), 52, 80, seedOf(ship, 3)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeRogue(const std::string& root, const std::string& sheets)
{
    using namespace frames::rogue;
    const int ship = content::ROGUE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.beginRange(DEATH, "DEATH");
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, HULK_DEATH_MS); });
    file.endRange(DEATH, "DEATH");
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    writeShot(file, ship, VULCAN_GUN, "VULCAN_GUN", [&] {
        file.keyed(14, 6, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 12.0, 4.0, hexColour(0xff9a2a)); });
    });
    // Three names for one run of frames: the bolt's blast, the first death burst and the Vulcan
    // gun's blast. The ranges are closed in the reverse of the order in which they were opened.
    file.beginRange(BOLT_BLAST, "BOLT_BLAST");
    file.beginRange(DEATH_BURST_A, "DEATH_BURST_A");
    file.writeRange(VULCAN_GUN_BLAST, "VULCAN_GUN_BLAST",
                    [&] { addBlast(file, VULCAN_GUN_BLAST.count(), 30, BLAST_MS, FIRE_BLAST, seedOf(ship, 1)); });
    file.endRange(DEATH_BURST_A, "DEATH_BURST_A");
    file.endRange(BOLT_BLAST, "BOLT_BLAST");
    writeShot(file, ship, BOLT, "BOLT", [&] {
        file.keyed(14, 6, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 12.0, 4.0, hexColour(0xd8ff4a)); });
    });
    // The turret fires from its right barrel on frames 12, 16 ... and its left on 14, 18 ...
    writeShot(file, ship, TURRET, "TURRET", [&] {
        // Loops over the file's own frame numbers, not from zero, because the firing barrel hangs
        // on them.
        for (int frame = TURRET.first; frame <= TURRET.last; ++frame) {
            // Frame 12 gives 1 (right barrel), 13 gives 0, 14 gives -1 (left), 15 gives 0, and
            // then it repeats. If the range moves by a number that is not a multiple of four, this
            // pattern shifts against the turret's turn.
            const int recoil = frame % 2 != 0 ? 0 : (frame % 4 == 0 ? 1 : -1);
            const double turn = static_cast<double>(frame - TURRET.first) / TURRET.count();
            file.keyed(30, 30, TURRET_FRAME_MS, [&](cairo_t* cr) {
                drawTurret(cr, 13.0, turn, recoil, style.hull, hexColour(0xd8ff4a));
            });
        }
    });
    // The last to-war frame is the war form itself, which is also its death.
    file.beginRange(TO_WAR_FORM_IDLE, "TO_WAR_FORM_IDLE");
    // The change takes three frames at a third, two thirds and all of the war form. The third
    // closes three ranges at once and keeps the 1200 ms death delay, so it also stays up that long
    // as the end of the change.
    addShipFrame(file, ship, POSE_MS, posed(1.0 / 3.0));
    addShipFrame(file, ship, POSE_MS, posed(2.0 / 3.0));
    file.beginRange(WAR_FORM_DEATH, "WAR_FORM_DEATH");
    file.writeRange(WAR_FORM_IDLE, "WAR_FORM_IDLE", [&] { addShipFrame(file, ship, HULK_DEATH_MS, posed(1.0)); });
    file.endRange(WAR_FORM_DEATH, "WAR_FORM_DEATH");
    file.endRange(TO_WAR_FORM_IDLE, "TO_WAR_FORM_IDLE");
    // Runs the change backward and ends on a normal-form frame of its own. The idle frame looks
    // the same but lies near the start of the file, and a range can only cover neighbouring
    // frames.
    file.writeRange(TO_NORMAL_FORM_IDLE, "TO_NORMAL_FORM_IDLE", [&] {
        addShipFrame(file, ship, POSE_MS, posed(2.0 / 3.0));
        addShipFrame(file, ship, POSE_MS, posed(1.0 / 3.0));
        addShipFrame(file, ship, POSE_MS, posed(0.0));
    });
    file.writeRange(DEATH_BURST_C, "DEATH_BURST_C",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_C.count(), 56, 70, seedOf(ship, 2)); });
    file.beginRange(DEATH_BURST_B, "DEATH_BURST_B");
    file.writeRange(TURRET_BLAST, "TURRET_BLAST",
                    [&] { addBlast(file, TURRET_BLAST.count(), 44, 70, FIRE_BLAST, seedOf(ship, 3)); });
    file.endRange(DEATH_BURST_B, "DEATH_BURST_B");
    file.writeRange(WAR_FORM_THRUST, "WAR_FORM_THRUST", [&] {
        for (int step = 0; step < WAR_FORM_THRUST.count(); ++step) {
            addShipFrame(file, ship, THRUST_MS, thrusting(step, 1.0));
        }
    });
    file.writeRange(TO_WAR_FORM_THRUST, "TO_WAR_FORM_THRUST", [&] {
        // i is both the exhaust step and the number of thirds reached: 1/3, 2/3, 1. Dividing by
        // 3.0 matters, as whole-number division would give 0 until the last frame. The loop is
        // fixed at three frames, so the range must have three.
        for (int i = 1; i <= 3; ++i) {
            addShipFrame(file, ship, POSE_MS, thrusting(i, i / 3.0));
        }
    });
    file.writeRange(TO_NORMAL_FORM_THRUST, "TO_NORMAL_FORM_THRUST", [&] {
        // Counts down to 0 so that the last frame is the normal form with the engines still lit.
        for (int i = 2; i >= 0; --i) {
            addShipFrame(file, ship, POSE_MS, thrusting(i, i / 3.0));
        }
    });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeSiege(const std::string& root, const std::string& sheets)
{
    using namespace frames::siege;
    const int ship = content::SIEGE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.beginRange(DEATH, "DEATH");
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, HULK_DEATH_MS); });
    file.endRange(DEATH, "DEATH");
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    writeShot(file, ship, SIEGE_MISSILE, "SIEGE_MISSILE", [&] {
        for (int i = 0; i < SIEGE_MISSILE.count(); ++i) {
            file.keyed(24, 10, BLAST_MS, [&](cairo_t* cr) {
                drawMissile(cr, 20.0, 6.0, hexColour(0x8a9098), style.accent, style.glow, i);
            });
        }
    });
    file.writeRange(SIEGE_MISSILE_BLAST, "SIEGE_MISSILE_BLAST",
                    [&] { addBlast(file, SIEGE_MISSILE_BLAST.count(), 44, 70, FIRE_BLAST, seedOf(ship, 1)); });
    // The Annihilator lance, rings of force round a white-hot core.
    file.writeRange(ANNIHILATOR_BEAM, "ANNIHILATOR_BEAM", [&] {
        for (int i = 0; i < ANNIHILATOR_BEAM.count(); ++i) {
            file.keyed(60, 24, BLAST_MS, [&](cairo_t* cr) {
                drawBolt(cr, 56.0, 14.0, style.glow);
                for (int k = 0; k < 3; ++k) {
                    // The three rings stand 12 apart, at -16, -4 and 8, and move 4 forward per
                    // frame. After three frames they have moved by exactly one spacing, so a
                    // three-frame loop seems to flow on without a jump.
                    const double x = -16.0 + k * 12.0 + i * 4.0;
                    // The squeeze applies while the path is built, giving an ellipse 3.5 by 10,
                    // and is undone before the stroke. Cairo keeps the path across the restore, so
                    // the line has an even width; stroked under the scale, it would be thinner at
                    // the sides.
                    cairo_save(cr);
                    cairo_translate(cr, x, 0.0);
                    cairo_scale(cr, 0.35, 1.0);
                    cairo_arc(cr, 0.0, 0.0, 10.0, 0.0, 2.0 * PI);
                    cairo_restore(cr);
                    setColour(cr, hexColour(0xffe6a0));
                    cairo_set_line_width(cr, 1.4);
                    cairo_stroke(cr);
                }
            });
        }
    });
    // The ship's death burst and the beam's blast are the same frames, the largest blast drawn for
    // this ship.
    file.beginRange(DEATH_BURST, "DEATH_BURST");
    file.writeRange(ANNIHILATOR_BEAM_BLAST, "ANNIHILATOR_BEAM_BLAST",
                    [&] { addBlast(file, ANNIHILATOR_BEAM_BLAST.count(), 84, 80, FIRE_BLAST, seedOf(ship, 2)); });
    file.endRange(DEATH_BURST, "DEATH_BURST");
    file.writeRange(CHARGE_POSE, "CHARGE_POSE", [&] {
        const int count = CHARGE_POSE.count();
        // Starts at 1 so that the first frame already shows some charge and the last shows all of
        // it: with four frames, 0.25, 0.5, 0.75 and 1. The same value drives both the pose and the
        // lights.
        for (int i = 1; i <= count; ++i) {
            const double charge = static_cast<double>(i) / count;
            addShipFrame(file, ship, SIEGE_CHARGE_MS, posed(charge, charge));
        }
    });
    writeShot(file, ship, SPLIT_MINE_LARGE, "SPLIT_MINE_LARGE", [&] {
        for (int i = 0; i < SPLIT_MINE_LARGE.count(); ++i) {
            file.keyed(24, 24, SPLIT_MINE_BLINK_MS, [&](cairo_t* cr) {
                drawTetraMine(cr, 10.5, hexColour(0x8a9098), hexColour(0xff4a3a), i == 0, 0.0);
            });
        }
    });
    writeShot(file, ship, SPLIT_MINE_SMALL, "SPLIT_MINE_SMALL", [&] {
        for (int i = 0; i < SPLIT_MINE_SMALL.count(); ++i) {
            file.keyed(14, 14, MINE_BLINK_MS, [&](cairo_t* cr) {
                drawTetraMine(cr, 6.0, hexColour(0x8a9098), hexColour(0xff4a3a), i == 0, PI / 3.0);
            });
        }
    });
    file.writeRange(SPLIT_MINE_BLAST, "SPLIT_MINE_BLAST",
                    [&] { addBlast(file, SPLIT_MINE_BLAST.count(), 50, 70, FIRE_BLAST, seedOf(ship, 3)); });
    return file.finish(sheets, FRAME_COUNT);
}

// The ship folding into (vanish) or out of a bright seam, one frame per frame of the range.
void
addTeleport(FrameSet& file, int ship, const FrameRange& range, const char* name, bool vanish)
{
    const ShipStyle& style = shipStyle(ship);
    file.writeRange(range, name, [&] {
        // Dividing by the last index lets t reach both 0 and 1 exactly, so the range needs at
        // least two frames.
        const int last = range.count() - 1;
        for (int i = 0; i <= last; ++i) {
            // t is how far the ship is folded. Vanishing runs it from 0 to 1 and appearing from 1
            // to 0, so with equal frame counts one is the other played backward.
            const double t = vanish ? static_cast<double>(i) / last : 1.0 - static_cast<double>(i) / last;
            file.keyed(style.frameWidth, style.frameHeight, TELEPORT_MS, [&](cairo_t* cr) {
                // The ship folds into a bright seam, ringed by the jump field.
                if (t < 1.0) {
                    cairo_save(cr);
                    // The ship shrinks mostly in height: half way it is 0.85 as long and 0.525 as
                    // high. At t = 1 it is left out, since only the seam should remain.
                    cairo_scale(cr, 1.0 - 0.3 * t, 1.0 - t * 0.95);
                    drawShip(cr, ship);
                    cairo_restore(cr);
                }
                // The ring is 6 at both ends of the fold and widest, 24, half way through.
                const double ring = 6.0 + 18.0 * std::sin(t * PI);
                cairo_arc(cr, 0.0, 0.0, ring, 0.0, 2.0 * PI);
                setColour(cr, shade(style.glow, 0.6));
                cairo_set_line_width(cr, 2.4);
                cairo_stroke_preserve(cr);
                setColour(cr, hexColour(0xffffff));
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
                // Half the length of the seam. The added 0.2 keeps it from starting at nothing: it
                // is about 5 at t = 0, peaks at 26 near t = 0.87 and is still about 25 at t = 1,
                // where it stands alone.
                const double seam = 26.0 * std::sin(t * PI * 0.5 + 0.2);
                cairo_rectangle(cr, -seam, -1.2, 2.0 * seam, 2.4);
                setColour(cr, hexColour(0xe8fbff));
                cairo_fill(cr);
            });
        }
    });
}

bool
writeTelKek(const std::string& root, const std::string& sheets)
{
    using namespace frames::tel_kek;
    const int ship = content::TEL_KEK;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, IDLE_MS); });
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    // The shield's never-shown explosion is one frame of the beam's.
    auto addLaserBlastFrame = [&](int index) {
        addBlastFrame(file, index, LASER_BLAST.count(), 22, 50, LIME_BLAST, seedOf(ship, 1));
    };
    file.writeRange(LASER_BLAST, "LASER_BLAST", [&] {
        // Goes by file frame numbers so that the shield's frame can be recognised, and subtracts
        // the first one to get the position in the blast. The shield's range must be a single
        // frame inside this one: outside it, the range would not be written at all.
        for (int frame = LASER_BLAST.first; frame <= LASER_BLAST.last; ++frame) {
            if (frame == BUBBLE_SHIELD_BLAST.first) {
                file.writeRange(BUBBLE_SHIELD_BLAST, "BUBBLE_SHIELD_BLAST",
                                [&] { addLaserBlastFrame(frame - LASER_BLAST.first); });
            } else {
                addLaserBlastFrame(frame - LASER_BLAST.first);
            }
        }
    });
    file.writeRange(LASER, "LASER", [&] {
        for (int i = 0; i < LASER.count(); ++i) {
            file.keyed(34, 6, SEGMENT_MS, [&](cairo_t* cr) {
                // The segment is as long as the frame is wide, so it runs to both edges and
                // segments laid end to end join without a gap.
                drawBeamSegment(cr, 34.0, 5.0, style.hull, static_cast<double>(i) / LASER.count());
            });
        }
    });
    file.writeRange(BUBBLE_SHIELD, "BUBBLE_SHIELD", [&] {
        for (int i = 0; i < BUBBLE_SHIELD.count(); ++i) {
            file.keyed(76, 76, SHIELD_MS, [&](cairo_t* cr) {
                // The bubble swells and shrinks by 1 pixel, between 35 and 37, which stays inside
                // the 38 of half a frame. The swell repeats after eight frames.
                drawShieldBubble(cr, 36.0 + 1.0 * std::sin(i * PI / 4.0), style.glow,
                                 static_cast<double>(i) / BUBBLE_SHIELD.count());
            });
        }
    });
    addTeleport(file, ship, TELEPORT_VANISH, "TELEPORT_VANISH", true);
    addTeleport(file, ship, TELEPORT_APPEAR, "TELEPORT_APPEAR", false);
    file.writeRange(DEATH, "DEATH", [&] { addBreakup(file, ship, delays(DEATH.count(), DEATH_MS)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeTorch(const std::string& root, const std::string& sheets)
{
    using namespace frames::torch;
    const int ship = content::TORCH;
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, IDLE_MS); });
    addThrust(file, ship, THRUST, 60);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    file.writeRange(DEATH, "DEATH", [&] { addBreakup(file, ship, delays(DEATH.count(), 110)); });
    file.writeRange(FLAMETHROWER, "FLAMETHROWER", [&] {
        for (int i = 0; i < FLAMETHROWER.count(); ++i) {
            // Runs from 0 on the first frame to 1 on the last, so the range needs at least two
            // frames.
            const double t = static_cast<double>(i) / (FLAMETHROWER.count() - 1);
            const int width = 16 + i * 5;
            const int height = 10 + i * 4;
            file.keyed(width, height, FLAME_MS, [&](cairo_t* cr) {
                // The tongue grows with its frame, always 2 pixels smaller each way: 14 by 8 in
                // the first, 19 by 12 in the second. Each frame has its own seed, so the flame
                // flickers. The seeds start at 10 and the ring's at 20, which leaves room for ten
                // frames here.
                drawFlameTongue(cr, width - 2.0, height - 2.0, t, seedOf(ship, 10 + i));
            });
        }
    });
    file.writeRange(FLAME_RING, "FLAME_RING", [&] {
        for (int i = 0; i < FLAME_RING.count(); ++i) {
            const int size = 64 + i * 24;
            file.keyed(size, size, FIRE_RING_MS, [&](cairo_t* cr) {
                // The ring widens and thins as it burns out. Frame 0 is 64 wide with radius 32 - 1
                // - 3.5 = 27.5 and thickness 14; frame 4 is 160 wide with radius 76.5 and
                // thickness 10. The thickness drops by 1 per frame, so the range must stay under
                // 14 frames.
                drawFireRing(cr, size / 2.0 - 1.0 - 0.25 * (14.0 - i), 14.0 - i,
                             static_cast<double>(i) / (FLAME_RING.count() - 1), seedOf(ship, 20 + i));
            });
        }
    });
    // The ring's blast has no picture of its own and borrows the phoenix's single frame.
    file.beginRange(FLAME_RING_BLAST, "FLAME_RING_BLAST");
    writeShot(file, ship, SCREAMING_PHOENIX, "SCREAMING_PHOENIX", [&] {
        file.keyed(18, 12, FIXED_MS, [&](cairo_t* cr) { drawFlameTongue(cr, 16.0, 10.0, 0.4, seedOf(ship, 30)); });
    });
    file.endRange(FLAME_RING_BLAST, "FLAME_RING_BLAST");
    // The phoenix's blasts are written as C, A, B, with the flamethrower's between them, because
    // the code follows the file's frame numbers and not the letters.
    file.writeRange(SCREAMING_PHOENIX_BLAST_C, "SCREAMING_PHOENIX_BLAST_C", [&] {
        addBlast(file, SCREAMING_PHOENIX_BLAST_C.count(), 32, BLAST_MS, FIRE_BLAST, seedOf(ship, 1));
    });
    file.writeRange(FLAMETHROWER_BLAST, "FLAMETHROWER_BLAST",
                    [&] { addBlast(file, FLAMETHROWER_BLAST.count(), 24, BLAST_MS, FIRE_BLAST, seedOf(ship, 2)); });
    file.writeRange(SCREAMING_PHOENIX_BLAST_A, "SCREAMING_PHOENIX_BLAST_A", [&] {
        addBlast(file, SCREAMING_PHOENIX_BLAST_A.count(), 36, BLAST_MS, GOLD_BLAST, seedOf(ship, 3));
    });
    file.writeRange(SCREAMING_PHOENIX_BLAST_B, "SCREAMING_PHOENIX_BLAST_B", [&] {
        addBlast(file, SCREAMING_PHOENIX_BLAST_B.count(), 28, BLAST_MS, FIRE_BLAST, seedOf(ship, 4));
    });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeValkyrie(const std::string& root, const std::string& sheets)
{
    using namespace frames::valkyrie;
    const int ship = content::VALKYRIE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    addThrust(file, ship, THRUST);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    // The whole ship opens the death: its delay is the time the bursts have.
    file.beginRange(DEATH, "DEATH");
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, FIRST_DEATH_FRAME_MS); });
    // Fills the rest of the death after the idle frame. Counting from IDLE.last keeps the number
    // right if the ranges change, as long as IDLE opens DEATH.
    addBreakup(file, ship, delays(DEATH.last - IDLE.last, 150), 0.35, 0.92);
    file.endRange(DEATH, "DEATH");
    writeShot(file, ship, MACHINE_GUN, "MACHINE_GUN", [&] {
        file.keyed(12, 6, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 10.0, 3.5, hexColour(0xffe04a)); });
    });
    file.writeRange(MACHINE_GUN_BLAST, "MACHINE_GUN_BLAST",
                    [&] { addBlast(file, MACHINE_GUN_BLAST.count(), 18, 50, SPARK_BLAST, seedOf(ship, 1)); });
    writeShot(file, ship, STINGER_MISSILE, "STINGER_MISSILE", [&] {
        for (int i = 0; i < STINGER_MISSILE.count(); ++i) {
            file.keyed(20, 8, BLAST_MS, [&](cairo_t* cr) {
                drawMissile(cr, 16.0, 5.0, hexColour(0xf0f4f8), hexColour(0x2f5fa6), style.glow, i);
            });
        }
    });
    // The mine and the Stinger missile share one blast under two names.
    file.beginRange(MINE_BLAST, "MINE_BLAST");
    file.writeRange(STINGER_MISSILE_BLAST, "STINGER_MISSILE_BLAST",
                    [&] { addBlast(file, STINGER_MISSILE_BLAST.count(), 48, 70, FIRE_BLAST, seedOf(ship, 2)); });
    file.endRange(MINE_BLAST, "MINE_BLAST");
    writeShot(file, ship, MINE, "MINE", [&] {
        for (int i = 0; i < MINE.count(); ++i) {
            file.keyed(16, 16, MINE_BLINK_MS, [&](cairo_t* cr) {
                // The mine turns 22.5 degrees per frame, and the flag passed below flips with each
                // frame. An even number of frames keeps the blink regular where the loop starts
                // again.
                cairo_rotate(cr, i * PI / 8.0);
                drawMine(cr, 7.0, hexColour(0x6a7a8a), hexColour(0xff3a3a), i % 2 == 0);
            });
        }
    });
    file.writeRange(DEATH_BURST_A, "DEATH_BURST_A",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_A.count(), 44, 80, seedOf(ship, 3)); });
    file.writeRange(DEATH_BURST_B, "DEATH_BURST_B",
                    [&] { addDeathBurst(file, ship, DEATH_BURST_B.count(), 52, 70, seedOf(ship, 4)); });
    return file.finish(sheets, FRAME_COUNT);
}

bool
writeDischarge(const std::string& root, const std::string& sheets)
{
    using namespace frames::discharge;
    const int ship = content::DISCHARGE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet file = shipFile(root, ship);
    file.writeRange(IDLE, "IDLE", [&] { addShipFrame(file, ship, IDLE_MS); });
    addThrust(file, ship, THRUST, 60);
    addBars(file, ship, HEALTH_FILL, HEALTH_BAR);
    file.writeRange(DEATH, "DEATH", [&] { addBreakup(file, ship, delays(DEATH.count(), DEATH_MS)); });
    // Charge sphere: a one-time build-up, then the crackling loop.
    file.beginRange(ENERGY_BALL, "ENERGY_BALL");
    // The build-up is whatever lies before the loop inside ENERGY_BALL. Its frames are added
    // directly, so they have no rim, while the loop goes through writeShot and gets one.
    // ENERGY_BALL closes only after the loop and thus holds both.
    const int buildUp = ENERGY_BALL_LOOP.first - ENERGY_BALL.first;
    for (int i = 0; i < buildUp; ++i) {
        file.keyed(28, 28, BLAST_MS, [&](cairo_t* cr) {
            drawEnergyOrb(cr, 3.5 + i * 1.05, style.glow, static_cast<double>(i) / buildUp, seedOf(ship, 10 + i));
        });
    }
    writeShot(file, ship, ENERGY_BALL_LOOP, "ENERGY_BALL_LOOP", [&] {
        for (int i = 0; i < ENERGY_BALL_LOOP.count(); ++i) {
            file.keyed(28, 28, BLAST_MS, [&](cairo_t* cr) {
                // The orb breathes gently round a size of 10, by at most about half a pixel, in a
                // cycle of six frames. A new seed per frame makes the crackle change.
                drawEnergyOrb(cr, 10.0 + 0.6 * std::sin(i * PI / 3.0), style.glow,
                              static_cast<double>(i) / ENERGY_BALL_LOOP.count(), seedOf(ship, 20 + i));
            });
        }
    });
    file.endRange(ENERGY_BALL, "ENERGY_BALL");
    file.beginRange(SEEK_BLADE_BLAST, "SEEK_BLADE_BLAST");
    file.writeRange(ENERGY_BALL_BLAST, "ENERGY_BALL_BLAST",
                    [&] { addBlast(file, ENERGY_BALL_BLAST.count(), 40, BLAST_MS, PLASMA_BLAST, seedOf(ship, 1)); });
    file.endRange(SEEK_BLADE_BLAST, "SEEK_BLADE_BLAST");
    // Outer charge glow: a vortex spinning ahead of the prongs.
    file.writeRange(OUTER_GLOW, "OUTER_GLOW", [&] {
        for (int i = 0; i < OUTER_GLOW.count(); ++i) {
            file.keyed(40, 40, BLAST_MS, [&](cairo_t* cr) {
                glow(cr, 0.0, 0.0, 12.0, style.glow, 0.7);
                for (int k = 0; k < 3; ++k) {
                    // Three arcs, 120 degrees apart, turn 20 degrees per frame. After six frames
                    // each has reached the place of the next, so a loop of six frames shows no
                    // jump.
                    const double a = k * 2.0 * PI / 3.0 + i * PI / 9.0;
                    cairo_arc(cr, 0.0, 0.0, 15.0, a, a + 1.3);
                    setColour(cr, shade(style.hull, 0.8));
                    cairo_set_line_width(cr, 3.6);
                    cairo_stroke(cr);
                    // The bright line starts 0.2 after the dark arc and stops 0.1 before its end,
                    // so the dark arc shows round it on all sides.
                    cairo_arc(cr, 0.0, 0.0, 15.0, a + 0.2, a + 1.2);
                    setColour(cr, style.accent);
                    cairo_set_line_width(cr, 1.3);
                    cairo_stroke(cr);
                }
            });
        }
    });
    // Inner glow: its frame is the charge level, growing and brightening; the
    // last frame fires at once, so only the frames before it set the charge speed.
    file.writeRange(INNER_GLOW, "INNER_GLOW", [&] {
        const int last = INNER_GLOW.count() - 1;
        for (int i = 0; i <= last; ++i) {
            // The last frame gets the plain idle delay, because its length has no effect on the
            // charge.
            file.keyed(36, 36, i < last ? CHARGE_LEVEL_MS : IDLE_MS, [&](cairo_t* cr) {
                // The colour divides by last, so it goes all the way from glow to accent, while
                // the phase divides by the count and stops short of 1. The orb grows by 1.4 per
                // level.
                drawEnergyOrb(cr, 4.0 + i * 1.4, mix(style.glow, style.accent, static_cast<double>(i) / last),
                              static_cast<double>(i) / INNER_GLOW.count(), seedOf(ship, 30 + i));
            });
        }
    });
    // Omega Laser segments, thinner for each weaker charge level.
    const std::array<double, 4> thickness{13.0, 9.0, 5.5, 3.5};
    const Colour laser = mix(style.glow, hexColour(0x4a8aff), 0.4);
    // Draws one segment of the laser, which has the same length and colour at all levels. The
    // thicknesses above run from strongest to weakest, so level 4 uses entry 0 and level 1 entry
    // 3. The frame height must stay above the beam width, as in 14 for 13.0 and 4 for 3.5.
    auto addSegment = [&](int height, double width, double phase) {
        file.keyed(28, height, SEGMENT_MS, [&](cairo_t* cr) { drawBeamSegment(cr, 28.0, width, laser, phase); });
    };
    // The plain CHARGE_LASER range and level 4 are the same frames under two names.
    file.beginRange(CHARGE_LASER_LEVEL_4, "CHARGE_LASER_LEVEL_4");
    file.writeRange(CHARGE_LASER, "CHARGE_LASER", [&] {
        for (int i = 0; i < CHARGE_LASER.count(); ++i) {
            addSegment(14, thickness[0], static_cast<double>(i) / CHARGE_LASER.count());
        }
    });
    file.endRange(CHARGE_LASER_LEVEL_4, "CHARGE_LASER_LEVEL_4");
    file.writeRange(CHARGE_LASER_LEVEL_3, "CHARGE_LASER_LEVEL_3", [&] {
        for (int i = 0; i < CHARGE_LASER_LEVEL_3.count(); ++i) {
            addSegment(10, thickness[1], static_cast<double>(i) / CHARGE_LASER_LEVEL_3.count());
        }
    });
    // The weakest level is the last frame of level 2, drawn thinner still.
    file.writeRange(CHARGE_LASER_LEVEL_2, "CHARGE_LASER_LEVEL_2", [&] {
        // Leaves out the last frame, which is written below as level 1. The 3.0 assumes level 2
        // has three frames, giving phases 0 and 1/3 here and 2/3 for the thin one; change these
        // together if the range grows.
        for (int i = 0; i < CHARGE_LASER_LEVEL_2.count() - 1; ++i) {
            addSegment(6, thickness[2], i / 3.0);
        }
        file.writeRange(CHARGE_LASER_LEVEL_1, "CHARGE_LASER_LEVEL_1", [&] { addSegment(4, thickness[3], 2.0 / 3.0); });
    });
    writeShot(file, ship, SEEK_BLADE, "SEEK_BLADE", [&] {
        for (int i = 0; i < SEEK_BLADE.count(); ++i) {
            file.keyed(22, 22, SEGMENT_MS, [&](cairo_t* cr) { drawSeekBlade(cr, 10.0, i * PI / 9.0, style.accent); });
        }
    });
    // Power Conduit: each opening ends on the open pose.
    file.writeRange(CONDUIT_OPENING_IDLE, "CONDUIT_OPENING_IDLE", [&] {
        const int count = CONDUIT_OPENING_IDLE.count();
        // Starts past the closed pose and stops before the open one, which is added as a range of
        // its own inside this one. With a count of three, the frames are 1/3, 2/3 and then fully
        // open.
        for (int i = 1; i < count; ++i) {
            addShipFrame(file, ship, CONDUIT_MS, posed(static_cast<double>(i) / count, static_cast<double>(i) / count));
        }
        file.writeRange(CONDUIT_OPEN_IDLE, "CONDUIT_OPEN_IDLE",
                        [&] { addShipFrame(file, ship, CONDUIT_MS, posed(1.0, 1.0)); });
    });
    file.writeRange(CONDUIT_CLOSING_IDLE, "CONDUIT_CLOSING_IDLE", [&] {
        // Closes in three fixed steps, 2/3, 1/3 and 0, so the last frame is the closed ship and
        // the range must have three frames.
        for (int i = 2; i >= 0; --i) {
            addShipFrame(file, ship, CONDUIT_MS, posed(i / 3.0, i / 3.0));
        }
    });
    file.writeRange(CONDUIT_OPENING_THRUST, "CONDUIT_OPENING_THRUST", [&] {
        for (int i = 1; i <= 3; ++i) {
            addShipFrame(file, ship, CONDUIT_MS, thrusting(i, i / 3.0, i / 3.0));
        }
        // The loop with the conduit open lies inside the opening range, so that range is the three
        // opening frames plus the whole loop. Its exhaust steps start again at 0 with the pose
        // held at 1.
        file.writeRange(CONDUIT_OPEN_THRUST, "CONDUIT_OPEN_THRUST", [&] {
            const int count = CONDUIT_OPEN_THRUST.count();
            for (int i = 0; i < count; ++i) {
                addShipFrame(file, ship, THRUST_MS, thrusting(i, 1.0, static_cast<double>(i) / count));
            }
        });
    });
    file.writeRange(CONDUIT_CLOSING_THRUST, "CONDUIT_CLOSING_THRUST", [&] {
        for (int i = 2; i >= 0; --i) {
            addShipFrame(file, ship, CONDUIT_MS, thrusting(i, i / 3.0, i / 3.0));
        }
    });
    file.writeRange(CHARGE_LASER_BLAST, "CHARGE_LASER_BLAST",
                    [&] { addBlast(file, CHARGE_LASER_BLAST.count(), 30, 40, PLASMA_BLAST, seedOf(ship, 2)); });
    return file.finish(sheets, FRAME_COUNT);
}

} // namespace

// Picks the writer for one ship and passes on its result. The index is used without a range check,
// so it must be a valid content::ShipId.
bool
writeShipFile(const std::string& root, const std::string& sheetDir, int shipIndex)
{
    using Writer = bool (*)(const std::string&, const std::string&);
    // The order must match content::ShipId, not the order of the functions above: Siege, for one,
    // comes last here. Each writer looks up its own ship, so a swapped pair would write whole
    // files for the wrong index, not mixed ones. A missing entry would compile and leave a null
    // pointer at the end.
    static const std::array<Writer, content::SHIP_COUNT> WRITERS{
        writeBlade,    writeHelix,  writeHunterKiller, writeNightmare, writeOnslaught, writeRogue,
        writeScimitar, writeTelKek, writeTorch,        writeValkyrie,  writeDischarge, writeSiege};
    return WRITERS[static_cast<std::size_t>(shipIndex)](root, sheetDir);
}

} // namespace datagen
