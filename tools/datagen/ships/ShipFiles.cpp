// The twelve ship animation files: every ship pose, health bar, death, flash,
// burst and the flight and explosion frames of every weapon the ship launches,
// in the frame order the ship and weapon classes read.
#include "ships/ShipFiles.h"

#include <array>
#include <cmath>

#include "ships/FrameSet.h"
#include "ships/ShipArt.h"
#include "ships/ShipFrames.h"
#include "ships/WeaponArt.h"

namespace datagen {

namespace {

constexpr int IDLE_MS = 100;
constexpr int THRUST_MS = 70;
constexpr int FIXED_MS = 100;
constexpr int BLAST_MS = 60;
constexpr int DEATH_MS = 120;
// Single-frame death ranges: this delay is the whole death and sets the burst count.
constexpr int HULK_DEATH_MS = 1200;
// While the first death frame shows, a burst starts every 50 ms.
constexpr int FIRST_DEATH_FRAME_MS = 400;
constexpr int POSE_MS = 150;
// Must reach 200 ms over the two pose frames, or the ship vanishes for the rest of the grasp.
constexpr int GRASP_POSE_MS = 110;
constexpr int TURRET_FRAME_MS = 100;
constexpr int SIEGE_CHARGE_MS = 75;
constexpr int TELEPORT_MS = 50;
constexpr int SHIELD_MS = 50;
constexpr int FLAME_MS = 50;
constexpr int FIRE_RING_MS = 80;
constexpr int CHARGE_LEVEL_MS = 150;
constexpr int SEGMENT_MS = 50;
constexpr int CONDUIT_MS = 100;
constexpr int MINE_BLINK_MS = 150;
constexpr int SPLIT_MINE_BLINK_MS = 250;
constexpr int FLASH_MS = 150;

const ExplosionStyle CHAOS_BLAST{hexColour(0xfff0f0), hexColour(0xff3a5a), hexColour(0x3a0a4a), 10, 8};
const ExplosionStyle LIME_BLAST{hexColour(0xfbffe8), hexColour(0xbef25a), hexColour(0x1f4a6a), 8, 6};

std::string
datPathOf(int shipIndex)
{
    const std::string name = shipStyle(shipIndex).name;
    return "Data/Ships/" + name + "/" + name + ".dat";
}

std::uint64_t
seedOf(int shipIndex, int use)
{
    return 0x5EED0000ULL + static_cast<std::uint64_t>(shipIndex) * 100U + static_cast<std::uint64_t>(use);
}

ShipPose
thrusting(int step, double morph = 0.0, double phase = 0.0)
{
    ShipPose pose;
    pose.thrust = step;
    pose.morph = morph;
    pose.phase = phase;
    return pose;
}

ShipPose
posed(double morph, double phase = 0.0)
{
    ShipPose pose;
    pose.morph = morph;
    pose.phase = phase;
    return pose;
}

void
addThrust(FrameSet& frames, int shipIndex, int count, int delayMs = THRUST_MS)
{
    for (int step = 0; step < count; ++step) {
        addShipFrame(frames, shipIndex, delayMs, thrusting(step, 0.0, static_cast<double>(step) / count));
    }
}

void
addBars(FrameSet& frames, int shipIndex)
{
    addHealthFill(frames, shipIndex);
    addHealthSurround(frames, shipIndex);
}

std::vector<int>
delays(int count, int delayMs)
{
    return std::vector<int>(static_cast<std::size_t>(count), delayMs);
}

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

bool
writeBlade(const std::string& root, const std::string& sheets)
{
    const int ship = BLADE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, IDLE_MS);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    addBreakup(frames, ship, {FIRST_DEATH_FRAME_MS, 150, 150, 150}, 0.12, 0.92);
    addDashFlash(frames, style.accent);
    for (int i = 0; i < 3; ++i) {
        frames.keyed(20, 20, 50, [&](cairo_t* cr) {
            drawShuriken(cr, 9.0, i * PI / 6.0, style.hull, style.accent);
        });
    }
    addDashBlade(frames, style.hull, style.accent);
    addBlast(frames, 1, 28, 140, SPARK_BLAST, seedOf(ship, 1));
    frames.keyed(40, 40, IDLE_MS, [&](cairo_t* cr) { drawShip(cr, ship, posed(1.0)); });
    addBlast(frames, 3, 48, 80, FIRE_BLAST, seedOf(ship, 2));
    addBlast(frames, 4, 56, 70, FIRE_BLAST, seedOf(ship, 3));
    return frames.finish(sheets, 23);
}

bool
writeScimitar(const std::string& root, const std::string& sheets)
{
    const int ship = SCIMITAR;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, IDLE_MS);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    addBreakup(frames, ship, {FIRST_DEATH_FRAME_MS, 120, 120, 120, 120}, 0.12, 0.92);
    addDashFlash(frames, style.hull);
    frames.keyed(10, 8, FIXED_MS, [&](cairo_t* cr) {
        cairo_scale(cr, 1.3, 1.0);
        drawPellet(cr, 3.0, style.hull);
    });
    // Thruster Overthrow: the ship whips round in a ring of thruster fire.
    frames.keyed(80, 80, 200, [&](cairo_t* cr) {
        for (int i = 0; i < 8; ++i) {
            const double a = -PI * 0.8 + i * PI * 1.6 / 7.0;
            cairo_save(cr);
            cairo_rotate(cr, a + PI);
            drawExhaust(cr, -25.0, 0.0, 7.0, 12.0, style.glow, i);
            cairo_restore(cr);
        }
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
        polygonPath(cr, {{-30.5, 9.0}, {-36.0, 0.0}, {-24.0, 2.0}});
        setColour(cr, style.hull);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.0);
    });
    addDashBlade(frames, style.hull, hexColour(0xfff4c8));
    addBlast(frames, 1, 26, 140, GOLD_BLAST, seedOf(ship, 1));
    addBlast(frames, 3, 48, 80, FIRE_BLAST, seedOf(ship, 2));
    addBlast(frames, 4, 56, 70, FIRE_BLAST, seedOf(ship, 3));
    return frames.finish(sheets, 22);
}

bool
writeHelix(const std::string& root, const std::string& sheets)
{
    const int ship = HELIX;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    for (int i = 0; i < 3; ++i) {
        addShipFrame(frames, ship, 90, posed(0.0, i / 3.0));
    }
    addBars(frames, ship);
    addBreakup(frames, ship, delays(8, 110));
    frames.keyed(18, 8, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 16.0, 5.0, style.glow); });
    for (int i = 0; i < 3; ++i) {
        frames.keyed(30, 14, 70, [&](cairo_t* cr) {
            cairo_translate(cr, 4.0, 0.0);
            drawIceShard(cr, 20.0, 11.0, i / 3.0);
        });
    }
    addBlast(frames, 2, 22, BLAST_MS, PLASMA_BLAST, seedOf(ship, 1));
    addBlast(frames, 4, 32, BLAST_MS, ICE_BLAST, seedOf(ship, 2));
    frames.keyed(14, 14, FIXED_MS, [&](cairo_t* cr) { drawMarker(cr, 12.0, style.glow); });
    return frames.finish(sheets, 24);
}

bool
writeHunterKiller(const std::string& root, const std::string& sheets)
{
    const int ship = HUNTER_KILLER;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    for (int i = 0; i < 4; ++i) {
        addShipFrame(frames, ship, POSE_MS, posed(0.0, i / 4.0));
    }
    for (int i = 0; i < 6; ++i) {
        addShipFrame(frames, ship, 80, thrusting(i, 0.0, i / 6.0));
    }
    addBars(frames, ship);
    addBreakup(frames, ship, delays(7, DEATH_MS), 0.1, 0.85);
    // Frame 20 ends the death and opens the burst (20-22) and leech-burst (21-23) runs.
    addBlast(frames, 4, 56, 70, BIO_BLAST, seedOf(ship, 1));
    frames.keyed(12, 10, FIXED_MS, [&](cairo_t* cr) { drawChainLink(cr, 10.0, style.accent); });
    frames.keyed(20, 16, FIXED_MS, [&](cairo_t* cr) { drawBarbHead(cr, 18.0, style.accent); });
    for (int i = 0; i < 4; ++i) {
        frames.keyed(20, 14, 70, [&](cairo_t* cr) { drawLeech(cr, 18.0, i / 4.0, style.hull, style.glow); });
    }
    addShipFrame(frames, ship, GRASP_POSE_MS, thrusting(0, 0.6));
    addShipFrame(frames, ship, GRASP_POSE_MS, thrusting(1, 1.0));
    addShipFrame(frames, ship, GRASP_POSE_MS, posed(0.6));
    addShipFrame(frames, ship, GRASP_POSE_MS, posed(1.0));
    frames.keyed(30, 30, FIXED_MS, [&](cairo_t* cr) { drawGrasp(cr, 28.0, style.accent, style.glow); });
    addBlast(frames, 3, 32, BLAST_MS, BIO_BLAST, seedOf(ship, 2));
    return frames.finish(sheets, 37);
}

bool
writeNightmare(const std::string& root, const std::string& sheets)
{
    const int ship = NIGHTMARE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, IDLE_MS);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    addBreakup(frames, ship, delays(8, 110));
    // The phantom: a washed-out double of the ship trailing wisps.
    frames.keyed(60, 50, FIXED_MS, [&](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
            const double y = (i - 1) * 9.0;
            cairo_move_to(cr, -4.0, y * 0.5);
            cairo_curve_to(cr, -14.0, y, -20.0, y * 1.4 + 4.0, -29.0, y * 1.2);
            setColour(cr, shade(style.accent, 0.8));
            cairo_set_line_width(cr, 3.0 - i % 2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        cairo_push_group(cr);
        cairo_translate(cr, 4.0, 0.0);
        cairo_scale(cr, 0.7, 0.7);
        drawShip(cr, ship);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_identity_matrix(cr);
        setColour(cr, withAlpha(hexColour(0xd8c4ff), 0.6));
        cairo_paint(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    });
    addBlast(frames, 4, 36, BLAST_MS, PHANTOM_BLAST, seedOf(ship, 1));
    for (int i = 0; i < 2; ++i) {
        frames.keyed(20, 10, BLAST_MS, [&](cairo_t* cr) {
            drawMissile(cr, 16.0, 5.0, hexColour(0x4a2a70), hexColour(0xff3b4e), style.accent, i);
        });
    }
    addBlast(frames, 3, 32, BLAST_MS, CHAOS_BLAST, seedOf(ship, 2));
    return frames.finish(sheets, 23);
}

bool
writeOnslaught(const std::string& root, const std::string& sheets)
{
    const int ship = ONSLAUGHT;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, HULK_DEATH_MS);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    for (int i = 0; i < 2; ++i) {
        frames.keyed(26, 12, BLAST_MS, [&](cairo_t* cr) {
            cairo_translate(cr, 2.0, 0.0);
            drawMissile(cr, 22.0, 7.0, hexColour(0x6f7a3a), style.accent, style.glow, i);
        });
    }
    addBlast(frames, 4, 56, 70, FIRE_BLAST, seedOf(ship, 1));
    frames.keyed(14, 14, FIXED_MS, [&](cairo_t* cr) {
        cairo_arc(cr, 0.0, 0.0, 5.5, 0.0, 2.0 * PI);
        setColour(cr, OUTLINE_COLOUR);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        setColour(cr, hexColour(0xff4a3a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        shadedBall(cr, 0.0, 0.0, 2.8, hexColour(0xff4a3a));
    });
    // The marking hit: a target reticle locking on.
    for (int i = 0; i < 6; ++i) {
        frames.keyed(40, 40, BLAST_MS, [&](cairo_t* cr) {
            const double r = 17.0 - i * 1.6;
            cairo_rotate(cr, i * PI / 16.0);
            cairo_arc(cr, 0.0, 0.0, r, 0.0, 2.0 * PI);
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
    addBlast(frames, 4, 60, 70, FIRE_BLAST, seedOf(ship, 2));
    addBlast(frames, 3, 52, 80, FIRE_BLAST, seedOf(ship, 3));
    return frames.finish(sheets, 25);
}

bool
writeRogue(const std::string& root, const std::string& sheets)
{
    const int ship = ROGUE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, HULK_DEATH_MS);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    frames.keyed(14, 6, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 12.0, 4.0, hexColour(0xff9a2a)); });
    addBlast(frames, 3, 30, BLAST_MS, FIRE_BLAST, seedOf(ship, 1));
    frames.keyed(14, 6, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 12.0, 4.0, hexColour(0xd8ff4a)); });
    // The turret fires from its right barrel on frames 12, 16 ... and its left on 14, 18 ...
    for (int frame = 11; frame <= 31; ++frame) {
        const int recoil = frame % 2 != 0 ? 0 : (frame % 4 == 0 ? 1 : -1);
        frames.keyed(30, 30, TURRET_FRAME_MS, [&](cairo_t* cr) {
            drawTurret(cr, 13.0, (frame - 11) / 21.0, recoil, style.hull, hexColour(0xd8ff4a));
        });
    }
    addShipFrame(frames, ship, POSE_MS, posed(1.0 / 3.0));
    addShipFrame(frames, ship, POSE_MS, posed(2.0 / 3.0));
    addShipFrame(frames, ship, HULK_DEATH_MS, posed(1.0));
    addShipFrame(frames, ship, POSE_MS, posed(2.0 / 3.0));
    addShipFrame(frames, ship, POSE_MS, posed(1.0 / 3.0));
    addShipFrame(frames, ship, POSE_MS, posed(0.0));
    addBlast(frames, 4, 56, 70, FIRE_BLAST, seedOf(ship, 2));
    addBlast(frames, 4, 44, 70, FIRE_BLAST, seedOf(ship, 3));
    addShipFrame(frames, ship, THRUST_MS, thrusting(0, 1.0));
    addShipFrame(frames, ship, THRUST_MS, thrusting(1, 1.0));
    for (int i = 1; i <= 3; ++i) {
        addShipFrame(frames, ship, POSE_MS, thrusting(i, i / 3.0));
    }
    for (int i = 2; i >= 0; --i) {
        addShipFrame(frames, ship, POSE_MS, thrusting(i, i / 3.0));
    }
    return frames.finish(sheets, 53);
}

bool
writeSiege(const std::string& root, const std::string& sheets)
{
    const int ship = SIEGE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, HULK_DEATH_MS);
    addThrust(frames, ship, 4);
    addBars(frames, ship);
    for (int i = 0; i < 2; ++i) {
        frames.keyed(24, 10, BLAST_MS, [&](cairo_t* cr) {
            drawMissile(cr, 20.0, 6.0, hexColour(0x8a9098), style.accent, style.glow, i);
        });
    }
    addBlast(frames, 3, 44, 70, FIRE_BLAST, seedOf(ship, 1));
    // The Annihilator lance, rings of force round a white-hot core.
    for (int i = 0; i < 3; ++i) {
        frames.keyed(60, 24, BLAST_MS, [&](cairo_t* cr) {
            drawBolt(cr, 56.0, 14.0, style.glow);
            for (int k = 0; k < 3; ++k) {
                const double x = -16.0 + k * 12.0 + i * 4.0;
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
    addBlast(frames, 5, 84, 80, FIRE_BLAST, seedOf(ship, 2));
    for (int i = 1; i <= 21; ++i) {
        addShipFrame(frames, ship, SIEGE_CHARGE_MS, posed(i / 21.0, i / 21.0));
    }
    for (int i = 0; i < 2; ++i) {
        frames.keyed(24, 24, SPLIT_MINE_BLINK_MS, [&](cairo_t* cr) {
            drawTetraMine(cr, 10.5, hexColour(0x8a9098), hexColour(0xff4a3a), i == 0, 0.0);
        });
    }
    for (int i = 0; i < 2; ++i) {
        frames.keyed(14, 14, MINE_BLINK_MS, [&](cairo_t* cr) {
            drawTetraMine(cr, 6.0, hexColour(0x8a9098), hexColour(0xff4a3a), i == 0, PI / 3.0);
        });
    }
    addBlast(frames, 4, 50, 70, FIRE_BLAST, seedOf(ship, 3));
    return frames.finish(sheets, 49);
}

void
addTeleport(FrameSet& frames, int ship, bool vanish)
{
    const ShipStyle& style = shipStyle(ship);
    for (int i = 0; i < 9; ++i) {
        const double t = vanish ? i / 8.0 : 1.0 - i / 8.0;
        frames.keyed(style.frameWidth, style.frameHeight, TELEPORT_MS, [&](cairo_t* cr) {
            // The ship folds into a bright seam, ringed by the jump field.
            if (t < 1.0) {
                cairo_save(cr);
                cairo_scale(cr, 1.0 - 0.3 * t, 1.0 - t * 0.95);
                drawShip(cr, ship);
                cairo_restore(cr);
            }
            const double ring = 6.0 + 18.0 * std::sin(t * PI);
            cairo_arc(cr, 0.0, 0.0, ring, 0.0, 2.0 * PI);
            setColour(cr, shade(style.glow, 0.6));
            cairo_set_line_width(cr, 2.4);
            cairo_stroke_preserve(cr);
            setColour(cr, hexColour(0xffffff));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            const double seam = 26.0 * std::sin(t * PI * 0.5 + 0.2);
            cairo_rectangle(cr, -seam, -1.2, 2.0 * seam, 2.4);
            setColour(cr, hexColour(0xe8fbff));
            cairo_fill(cr);
        });
    }
}

bool
writeTelKek(const std::string& root, const std::string& sheets)
{
    const int ship = TEL_KEK;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, IDLE_MS);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    addBlast(frames, 4, 22, 50, LIME_BLAST, seedOf(ship, 1));
    for (int i = 0; i < 5; ++i) {
        frames.keyed(34, 6, SEGMENT_MS, [&](cairo_t* cr) { drawBeamSegment(cr, 34.0, 5.0, style.hull, i / 5.0); });
    }
    for (int i = 0; i < 8; ++i) {
        frames.keyed(76, 76, SHIELD_MS, [&](cairo_t* cr) {
            drawShieldBubble(cr, 36.0 + 1.0 * std::sin(i * PI / 4.0), style.glow, i / 8.0);
        });
    }
    addTeleport(frames, ship, true);
    addTeleport(frames, ship, false);
    addBreakup(frames, ship, delays(6, DEATH_MS));
    return frames.finish(sheets, 46);
}

bool
writeTorch(const std::string& root, const std::string& sheets)
{
    const int ship = TORCH;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, IDLE_MS);
    addThrust(frames, ship, 3, 60);
    addBars(frames, ship);
    addBreakup(frames, ship, delays(8, 110));
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        const int width = 16 + i * 5;
        const int height = 10 + i * 4;
        frames.keyed(width, height, FLAME_MS, [&](cairo_t* cr) {
            drawFlameTongue(cr, width - 2.0, height - 2.0, t, seedOf(ship, 10 + i));
        });
    }
    for (int i = 0; i < 6; ++i) {
        const int size = 64 + i * 24;
        frames.keyed(size, size, FIRE_RING_MS, [&](cairo_t* cr) {
            drawFireRing(cr, size / 2.0 - 1.0 - 0.25 * (14.0 - i), 14.0 - i, i / 5.0, seedOf(ship, 20 + i));
        });
    }
    frames.keyed(18, 12, FIXED_MS, [&](cairo_t* cr) { drawFlameTongue(cr, 16.0, 10.0, 0.4, seedOf(ship, 30)); });
    addBlast(frames, 4, 32, BLAST_MS, FIRE_BLAST, seedOf(ship, 1));
    addBlast(frames, 3, 24, BLAST_MS, FIRE_BLAST, seedOf(ship, 2));
    addBlast(frames, 4, 36, BLAST_MS, GOLD_BLAST, seedOf(ship, 3));
    addBlast(frames, 3, 28, BLAST_MS, FIRE_BLAST, seedOf(ship, 4));
    return frames.finish(sheets, 40);
}

bool
writeValkyrie(const std::string& root, const std::string& sheets)
{
    const int ship = VALKYRIE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addThrust(frames, ship, 2);
    addBars(frames, ship);
    addShipFrame(frames, ship, FIRST_DEATH_FRAME_MS);
    addBreakup(frames, ship, delays(3, 150), 0.35, 0.92);
    frames.keyed(12, 6, FIXED_MS, [&](cairo_t* cr) { drawBolt(cr, 10.0, 3.5, hexColour(0xffe04a)); });
    addBlast(frames, 3, 18, 50, SPARK_BLAST, seedOf(ship, 1));
    for (int i = 0; i < 2; ++i) {
        frames.keyed(20, 8, BLAST_MS, [&](cairo_t* cr) {
            drawMissile(cr, 16.0, 5.0, hexColour(0xf0f4f8), hexColour(0x2f5fa6), style.glow, i);
        });
    }
    addBlast(frames, 4, 48, 70, FIRE_BLAST, seedOf(ship, 2));
    for (int i = 0; i < 4; ++i) {
        frames.keyed(16, 16, MINE_BLINK_MS, [&](cairo_t* cr) {
            cairo_rotate(cr, i * PI / 8.0);
            drawMine(cr, 7.0, hexColour(0x6a7a8a), hexColour(0xff3a3a), i % 2 == 0);
        });
    }
    addBlast(frames, 3, 44, 80, FIRE_BLAST, seedOf(ship, 3));
    addBlast(frames, 4, 52, 70, FIRE_BLAST, seedOf(ship, 4));
    return frames.finish(sheets, 29);
}

bool
writeDischarge(const std::string& root, const std::string& sheets)
{
    const int ship = DISCHARGE;
    const ShipStyle& style = shipStyle(ship);
    FrameSet frames(root, datPathOf(ship), style.name);
    addShipFrame(frames, ship, IDLE_MS);
    addThrust(frames, ship, 4, 60);
    addBars(frames, ship);
    addBreakup(frames, ship, delays(7, DEATH_MS));
    // Charge sphere: a one-time build-up (15-21), then the crackling loop (22-27).
    for (int i = 0; i < 7; ++i) {
        frames.keyed(28, 28, BLAST_MS, [&](cairo_t* cr) {
            drawEnergyOrb(cr, 3.5 + i * 1.05, style.glow, i / 7.0, seedOf(ship, 10 + i));
        });
    }
    for (int i = 0; i < 6; ++i) {
        frames.keyed(28, 28, BLAST_MS, [&](cairo_t* cr) {
            drawEnergyOrb(cr, 10.0 + 0.6 * std::sin(i * PI / 3.0), style.glow, i / 6.0, seedOf(ship, 20 + i));
        });
    }
    addBlast(frames, 5, 40, BLAST_MS, PLASMA_BLAST, seedOf(ship, 1));
    // Outer charge glow: a vortex spinning ahead of the prongs.
    for (int i = 0; i < 6; ++i) {
        frames.keyed(40, 40, BLAST_MS, [&](cairo_t* cr) {
            glow(cr, 0.0, 0.0, 12.0, style.glow, 0.7);
            for (int k = 0; k < 3; ++k) {
                const double a = k * 2.0 * PI / 3.0 + i * PI / 9.0;
                cairo_arc(cr, 0.0, 0.0, 15.0, a, a + 1.3);
                setColour(cr, shade(style.hull, 0.8));
                cairo_set_line_width(cr, 3.6);
                cairo_stroke(cr);
                cairo_arc(cr, 0.0, 0.0, 15.0, a + 0.2, a + 1.2);
                setColour(cr, style.accent);
                cairo_set_line_width(cr, 1.3);
                cairo_stroke(cr);
            }
        });
    }
    // Inner glow: its frame is the charge level.
    for (int i = 0; i < 9; ++i) {
        frames.keyed(36, 36, i < 8 ? CHARGE_LEVEL_MS : IDLE_MS, [&](cairo_t* cr) {
            drawEnergyOrb(cr, 4.0 + i * 1.4, mix(style.glow, style.accent, i / 8.0), i / 9.0, seedOf(ship, 30 + i));
        });
    }
    const std::array<double, 4> thickness{13.0, 9.0, 5.5, 3.5};
    const Colour laser = mix(style.glow, hexColour(0x4a8aff), 0.4);
    for (int i = 0; i < 7; ++i) {
        frames.keyed(28, 14, SEGMENT_MS, [&](cairo_t* cr) { drawBeamSegment(cr, 28.0, thickness[0], laser, i / 7.0); });
    }
    for (int i = 0; i < 5; ++i) {
        frames.keyed(28, 10, SEGMENT_MS, [&](cairo_t* cr) { drawBeamSegment(cr, 28.0, thickness[1], laser, i / 5.0); });
    }
    for (int i = 0; i < 2; ++i) {
        frames.keyed(28, 6, SEGMENT_MS, [&](cairo_t* cr) { drawBeamSegment(cr, 28.0, thickness[2], laser, i / 3.0); });
    }
    frames.keyed(28, 4, SEGMENT_MS, [&](cairo_t* cr) { drawBeamSegment(cr, 28.0, thickness[3], laser, 2.0 / 3.0); });
    for (int i = 0; i < 6; ++i) {
        frames.keyed(22, 22, SEGMENT_MS, [&](cairo_t* cr) {
            drawSeekBlade(cr, 10.0, i * PI / 9.0, style.accent);
        });
    }
    for (int i = 1; i <= 4; ++i) {
        addShipFrame(frames, ship, CONDUIT_MS, posed(i / 4.0, i / 4.0));
    }
    for (int i = 2; i >= 0; --i) {
        addShipFrame(frames, ship, CONDUIT_MS, posed(i / 3.0, i / 3.0));
    }
    for (int i = 1; i <= 3; ++i) {
        addShipFrame(frames, ship, CONDUIT_MS, thrusting(i, i / 3.0, i / 3.0));
    }
    for (int i = 0; i < 3; ++i) {
        addShipFrame(frames, ship, THRUST_MS, thrusting(i, 1.0, i / 3.0));
    }
    for (int i = 2; i >= 0; --i) {
        addShipFrame(frames, ship, CONDUIT_MS, thrusting(i, i / 3.0, i / 3.0));
    }
    addBlast(frames, 7, 30, 40, PLASMA_BLAST, seedOf(ship, 2));
    return frames.finish(sheets, 91);
}

} // namespace

bool
writeShipFile(const std::string& root, const std::string& sheetDir, int shipIndex)
{
    using Writer = bool (*)(const std::string&, const std::string&);
    static const std::array<Writer, SHIP_COUNT> WRITERS{writeBlade,    writeHelix,    writeHunterKiller, writeNightmare,
                                                        writeOnslaught, writeRogue,   writeScimitar,     writeTelKek,
                                                        writeTorch,    writeValkyrie, writeDischarge,    writeSiege};
    return WRITERS[static_cast<std::size_t>(shipIndex)](root, sheetDir);
}

} // namespace datagen
