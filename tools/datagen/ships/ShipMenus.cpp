// The two menu files that show the ships: ship selection (background,
// portraits, grid icons, cursors, ready marks, rating bars) and staging
// (background, sector pictures, ship pictures).
#include "ships/ShipMenus.h"

#include <cmath>

#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "content/frames/ShipSelectMenuFrames.h"
#include "content/frames/StagingMenuFrames.h"
#include "core/Fonts.h"
#include "scenes/LevelArt.h"
#include "scenes/MenuArt.h"
#include "ships/FrameSet.h"
#include "ships/ShipArt.h"

namespace datagen {

namespace {

// Paints the ship-selection and staging menus and writes each as one FrameSet. The two write
// functions at the end open the set, fill its named ranges through callbacks that add keyed or
// opaque frames, and return the result of finish. The drawing helpers work around an origin at the
// frame's centre; the full-screen painters start at the top left corner for the backdrop and then
// move back to the centre for the layout. Backgrounds hold panels, pads and labels, while ships,
// cursors and bars are separate frames, so the sizes and offsets here must agree with one another.
// Pictures of ships are stored by menu slot, not by ship index.
constexpr int STILL_MS = 100;
constexpr int CURSOR_MS = 90;
// Length of one cursor pulse in frames. The cursor loop takes its frame count from the range, so
// the animation closes smoothly when that count is a multiple of this.
constexpr int CURSOR_FRAMES = 6;

// Ship-selection layout, as offsets from the screen centre.
constexpr double PORTRAIT_DX = 344.0;
constexpr double PORTRAIT_DY = -192.0;
constexpr int PORTRAIT_WIDTH_PX = 300;
constexpr int PORTRAIT_HEIGHT_PX = 250;
// Leaves 8 px between the 82 px icons, and 4 px between the 86 px cells painted behind them.
constexpr double GRID_PITCH_PX = 90.0;
// Minus one pitch, which puts the three columns at -90, 0 and 90.
constexpr double GRID_FIRST_DX = -90.0;
constexpr double GRID_FIRST_DY = -277.0;
constexpr int ICON_PX = 82;
constexpr int CURSOR_PX = 90;
constexpr int MARK_PX = 84;
constexpr int BAR_WIDTH_PX = 58;
constexpr int BAR_HEIGHT_PX = 12;
// Four less than the bar, so 2 px of the empty bar stay visible above and below a centred fill.
constexpr int FILL_HEIGHT_PX = 8;
// A fifth of BAR_WIDTH_PX. The dividers of the bar and the cells of the fill both use it, so
// change it together with the width.
constexpr double RATING_STEP_PX = 11.6;

// Staging layout.
constexpr double STAGING_SHIP_DX = 340.0;
constexpr double STAGING_SHIP_DY = -49.0;
constexpr double SECTOR_DX = -3.0;
constexpr double SECTOR_DY = -77.0;
// The background's plate is sized from these two values, so it follows the picture.
constexpr int SECTOR_WIDTH_PX = 380;
constexpr int SECTOR_HEIGHT_PX = 285;
constexpr int STAGING_SHIP_PX = 250;

const Colour PLAYER1 = hexColour(0x3ad0ff);
const Colour PLAYER2 = hexColour(0xff9a2e);
const Colour PANEL_ACCENT = hexColour(0x0096c8);

const MenuMood SHIP_SELECT_MOOD{0x5417, hexColour(0x050b16), hexColour(0x2a5a9a), hexColour(0x0a1838), PANEL_ACCENT,
                                0.8};
const MenuMood STAGING_MOOD{0x57A6, hexColour(0x0a0610), hexColour(0x7a3a6a), hexColour(0x200a24), PANEL_ACCENT,
                            0.85};

// A ship seen large, nose up and turned a little, with its outline scaled along.
void
drawLargeShip(cairo_t* cr, int ship, double fit, double turnDeg)
{
    const ShipStyle& style = shipStyle(ship);
    // Fits the longer side of the ship's frame to `fit`: a 60 x 48 frame with a fit of 210 is
    // scaled by 3.5. Ships of different frame sizes thus fill their pictures alike.
    const double scale = fit / std::max(style.frameWidth, style.frameHeight);
    cairo_save(cr);
    // Ships are drawn nose to the right; -90 degrees turns the nose up, and a positive turnDeg
    // leans it to the right from there.
    cairo_rotate(cr, (-90.0 + turnDeg) * PI / 180.0);
    cairo_scale(cr, scale, scale);
    ShipPose pose;
    pose.thrust = 0;
    drawShip(cr, ship, pose);
    cairo_restore(cr);
}

// The holographic pad a ship stands on in portraits and staging pictures.
void
drawPad(cairo_t* cr, double radius, const Colour& colour)
{
    cairo_save(cr);
    // Flattens the pad a little, as if seen at a slant. The strokes below are made under this
    // scale too, so the lines thin slightly at top and bottom.
    cairo_scale(cr, 1.0, 0.9);
    // Rings at 1, 0.78 and 0.56 of the radius, fainter and thinner towards the middle. Stroking
    // inside the loop empties the path; otherwise cairo_arc would join one ring to the next with a
    // line.
    for (int ring = 0; ring < 3; ++ring) {
        cairo_arc(cr, 0.0, 0.0, radius * (1.0 - ring * 0.22), 0.0, 2.0 * PI);
        setColour(cr, withAlpha(colour, 0.35 - ring * 0.08));
        cairo_set_line_width(cr, 2.0 - ring * 0.4);
        cairo_stroke(cr);
    }
    // A tick every 15 degrees, just outside the outer ring. They reach 1.1 times the radius, so a
    // pad needs that much room: 105.6 px for a radius of 96.
    for (int i = 0; i < 24; ++i) {
        const double a = i * PI / 12.0;
        cairo_move_to(cr, radius * 1.02 * std::cos(a), radius * 1.02 * std::sin(a));
        cairo_line_to(cr, radius * 1.1 * std::cos(a), radius * 1.1 * std::sin(a));
    }
    setColour(cr, withAlpha(colour, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void
drawPortrait(cairo_t* cr, int ship)
{
    const ShipStyle& style = shipStyle(ship);
    const double w = PORTRAIT_WIDTH_PX;
    const double h = PORTRAIT_HEIGHT_PX;
    roundedRectPath(cr, -w / 2.0 + 1.0, -h / 2.0 + 1.0, w - 2.0, h - 2.0, 14.0);
    // The gradient ends at 180 px while the corners are about 195 px away; cairo carries the last
    // colour on beyond the end.
    cairo_pattern_t* screen = cairo_pattern_create_radial(0.0, 0.0, 10.0, 0.0, 0.0, w * 0.6);
    addStop(screen, 0.0, mix(hexColour(0x0d1a2a), style.glow, 0.18));
    addStop(screen, 1.0, hexColour(0x060a12));
    cairo_set_source(cr, screen);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(screen);
    cairo_save(cr);
    // Keeps the grid lines, which run the full width and height, inside the rounded corners. The
    // restore after the grid lifts the clip again.
    cairo_clip_preserve(cr);
    // Lines from -140 to 140 here and from -120 to 120 below, both in steps of 20, so the grid is
    // even about the centre.
    for (double x = -w / 2.0 + 10.0; x < w / 2.0; x += 20.0) {
        cairo_move_to(cr, x, -h / 2.0);
        cairo_line_to(cr, x, h / 2.0);
    }
    for (double y = -h / 2.0 + 5.0; y < h / 2.0; y += 20.0) {
        cairo_move_to(cr, -w / 2.0, y);
        cairo_line_to(cr, w / 2.0, y);
    }
    setColour(cr, withAlpha(style.glow, 0.08));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    setColour(cr, hexColour(0x2a3644));
    cairo_set_line_width(cr, 4.0);
    cairo_stroke_preserve(cr);
    setColour(cr, style.glow);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_save(cr);
    // The pad's centre lies 18 px below the ship's.
    cairo_translate(cr, 0.0, 18.0);
    drawPad(cr, 96.0, style.glow);
    cairo_restore(cr);
    // Drawn over the pad and before the ship, so it lights the pad without veiling the hull.
    glow(cr, 0.0, 0.0, 120.0, withAlpha(style.glow, 0.25));
    drawLargeShip(cr, ship, 210.0, 28.0);
}

void
drawIcon(cairo_t* cr, int ship)
{
    const ShipStyle& style = shipStyle(ship);
    const double half = ICON_PX / 2.0 - 1.0;
    // An 80 px tile in the 82 px frame. The path is kept through the fill and the first stroke, so
    // the thin bright line runs along the middle of the wide dark one.
    roundedRectPath(cr, -half, -half, 2.0 * half, 2.0 * half, 9.0);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0.0, -half, 0.0, half);
    addStop(tile, 0.0, mix(hexColour(0x1a2636), style.hull, 0.25));
    addStop(tile, 1.0, hexColour(0x070b12));
    cairo_set_source(cr, tile);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tile);
    setColour(cr, hexColour(0x2a3644));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke_preserve(cr);
    setColour(cr, shade(style.glow, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // At 66 px the longer side of the ship keeps 7 px clear of the tile's edge at either end.
    drawLargeShip(cr, ship, 66.0, 0.0);
}

void
drawCursor(cairo_t* cr, bool playerOne, int step)
{
    const Colour colour = playerOne ? PLAYER1 : PLAYER2;
    // Over the six steps this gives about 0, 1.73, 1.73, 0, -1.73 and -1.73.
    const double pulse = 2.0 * std::sin(step * 2.0 * PI / CURSOR_FRAMES);
    // The 3 px are half the width of the dark stroke, which would otherwise be cut off at the
    // frame's edge. Negative pulses are held at zero, so the marks pull in from 42 to about 40.3
    // for two steps and rest for four.
    const double half = CURSOR_PX / 2.0 - 3.0 - std::max(0.0, pulse);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The whole shape is stroked wide and dark first, then narrow in the player's colour, which
    // leaves a rim of 1.5 px. Each pass has to build the path again because cairo_stroke clears
    // it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int corner = 0; corner < 4; ++corner) {
            const double sx = corner % 2 == 0 ? -1.0 : 1.0;
            const double sy = corner < 2 ? -1.0 : 1.0;
            if (playerOne) {
                // Player 1: brackets in the corners.
                cairo_move_to(cr, sx * half, sy * (half - 18.0));
                cairo_line_to(cr, sx * half, sy * half);
                cairo_line_to(cr, sx * (half - 18.0), sy * half);
            } else {
                // Player 2: chevrons on the middle of each side, so both cursors show on one cell.
                const bool vertical = corner < 2;
                // Corners 0 and 1 stand for the left and right sides, 2 and 3 for top and bottom;
                // the chevrons point inwards by 7 px.
                const double s = corner % 2 == 0 ? -1.0 : 1.0;
                if (vertical) {
                    cairo_move_to(cr, s * half, -9.0);
                    cairo_line_to(cr, s * (half - 7.0), 0.0);
                    cairo_line_to(cr, s * half, 9.0);
                } else {
                    cairo_move_to(cr, -9.0, s * half);
                    cairo_line_to(cr, 0.0, s * (half - 7.0));
                    cairo_line_to(cr, 9.0, s * half);
                }
            }
        }
        // The white share moves with the pulse, from about 1 to 14 percent, so the cursor is
        // brightest when pulled in.
        setColour(cr, pass == 0 ? OUTLINE_COLOUR : mix(colour, hexColour(0xffffff), 0.15 * (pulse + 2.0) / 4.0));
        cairo_set_line_width(cr, pass == 0 ? 6.0 : 3.0);
        cairo_stroke(cr);
    }
}

void
drawReadyMark(cairo_t* cr, bool playerOne)
{
    const Colour colour = playerOne ? PLAYER1 : PLAYER2;
    const double half = MARK_PX / 2.0 - 1.0;
    roundedRectPath(cr, -half, -half, 2.0 * half, 2.0 * half, 10.0);
    setColour(cr, colour);
    cairo_fill(cr);
    // The word sits below the centre for player 1 and above it for player 2, so the two marks
    // differ in more than colour.
    textCentred(cr, displayFace(), 15.0, "READY", 0.0, playerOne ? 24.0 : -24.0, hexColour(0xffffff));
}

void
drawBar(cairo_t* cr, const Colour& colour)
{
    const double w = BAR_WIDTH_PX;
    const double h = BAR_HEIGHT_PX;
    cairo_rectangle(cr, -w / 2.0, -h / 2.0, w, h);
    setColour(cr, hexColour(0x0a0e16));
    cairo_fill(cr);
    // Half a pixel in from the edge, so the 1 px stroke fills whole pixels and stays within the
    // frame.
    cairo_rectangle(cr, -w / 2.0 + 0.5, -h / 2.0 + 0.5, w - 1.0, h - 1.0);
    setColour(cr, shade(colour, 0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Four dividers, 11.6, 23.2, 34.8 and 46.4 px from the left edge, which are the borders
    // between the cells of drawBarFill.
    for (int k = 1; k < 5; ++k) {
        const double x = -w / 2.0 + k * RATING_STEP_PX;
        cairo_move_to(cr, x, -h / 2.0 + 2.0);
        cairo_line_to(cr, x, h / 2.0 - 2.0);
    }
    setColour(cr, shade(colour, 0.3));
    cairo_stroke(cr);
}

void
drawBarFill(cairo_t* cr, const Colour& colour)
{
    // Five cells of 11.6 px: a rating of n shows exactly n of them.
    const double left = -BAR_WIDTH_PX / 2.0;
    const double h = FILL_HEIGHT_PX;
    for (int k = 0; k < 5; ++k) {
        // One pixel off either side leaves cells of 9.6 px with gaps of 2 px centred on the bar's
        // dividers.
        const double x0 = left + k * RATING_STEP_PX + 1.0;
        const double x1 = left + (k + 1) * RATING_STEP_PX - 1.0;
        cairo_rectangle(cr, x0, -h / 2.0, x1 - x0, h);
        fillGradient(cr, shade(colour, 1.5), shade(colour, 0.7), 0.0, -h / 2.0, 0.0, h / 2.0);
        // fillGradient keeps the path, as the outline strokes that follow it elsewhere need.
        // Without this the next cell would paint the earlier ones again with its own.
        cairo_new_path(cr);
    }
}

void
paintShipSelectBackground(cairo_t* cr)
{
    paintMenuBackdrop(cr, MENU_WIDTH_PX, MENU_HEIGHT_PX, SHIP_SELECT_MOOD);
    // The backdrop is painted from the top left corner; from here on the offsets count from the
    // screen's centre.
    cairo_translate(cr, MENU_WIDTH_PX / 2.0, MENU_HEIGHT_PX / 2.0);
    // The two pilots' panels and the grid's frame; the labels go on the calm glass.
    for (int side = -1; side <= 1; side += 2) {
        // Player 1 has the right side and player 2 the left, here and in the staging menu.
        const double centre = side * PORTRAIT_DX;
        const Colour player = side > 0 ? PLAYER1 : PLAYER2;
        // Down to 352 below the middle: the eighth description line ends at 335, and
        // the panel's border keeps clear of it.
        drawPanelPlate(cr, centre - 160.0, -352.0, 320.0, 704.0, 22.0, shade(player, 0.8), 0.8);
        textCentred(cr, displayFace(), 16.0, side > 0 ? "PLAYER 1" : "PLAYER 2", centre, -336.0, player);
        // Two hairlines that divide the panel, 10 px short of its sides, filled as one path.
        cairo_rectangle(cr, centre - 150.0, 58.0, 300.0, 1.0);
        cairo_rectangle(cr, centre - 150.0, 190.0, 300.0, 1.0);
        setColour(cr, withAlpha(player, 0.35));
        cairo_fill(cr);
    }
    drawPanelPlate(cr, -142.0, -330.0, 284.0, 370.0, 16.0, PANEL_ACCENT, 0.7);
    for (int c = 0; c < content::SHIP_COUNT; ++c) {
        // Fills row by row, three to a row: c = 7 is column 1, row 2, at x = 0, y = -97. Twelve
        // ships make four rows ending at y = 36, just inside the frame, which ends at 40.
        const double x = GRID_FIRST_DX + GRID_PITCH_PX * (c % 3);
        const double y = GRID_FIRST_DY + GRID_PITCH_PX * (c / 3);
        roundedRectPath(cr, x - 43.0, y - 43.0, 86.0, 86.0, 10.0);
        setColour(cr, withAlpha(hexColour(0x000000), 0.5));
        cairo_fill(cr);
    }
    textGlowing(cr, displayFace(), 30.0, "SELECT YOUR SHIP", 0.0, 90.0, hexColour(0xdff6ff), PANEL_ACCENT);
    textCentred(cr, sansFace(), 14.0, "Both pilots confirm to continue", 0.0, 122.0, hexColour(0x8fb8d0));
}

void
paintStagingBackground(cairo_t* cr)
{
    paintMenuBackdrop(cr, MENU_WIDTH_PX, MENU_HEIGHT_PX, STAGING_MOOD);
    cairo_translate(cr, MENU_WIDTH_PX / 2.0, MENU_HEIGHT_PX / 2.0);
    for (int side = -1; side <= 1; side += 2) {
        const double x = side * STAGING_SHIP_DX;
        const Colour player = side > 0 ? PLAYER1 : PLAYER2;
        drawPanelPlate(cr, x - 130.0, -320.0, 260.0, 440.0, 20.0, shade(player, 0.8), 0.75);
        cairo_save(cr);
        // The pad lies 20 px below the ship's centre. The restore brings back the screen's centre
        // for the label.
        cairo_translate(cr, x, STAGING_SHIP_DY + 20.0);
        drawPad(cr, 118.0, player);
        cairo_restore(cr);
        textCentred(cr, displayFace(), 13.0, side > 0 ? "PLAYER 1" : "PLAYER 2", x, 100.0, player);
    }
    // The plate shows as a 10 px border around the sector picture.
    drawPanelPlate(cr, SECTOR_DX - SECTOR_WIDTH_PX / 2.0 - 10.0, SECTOR_DY - SECTOR_HEIGHT_PX / 2.0 - 10.0,
                   SECTOR_WIDTH_PX + 20.0, SECTOR_HEIGHT_PX + 20.0, 16.0, PANEL_ACCENT, 0.9);
    textGlowing(cr, displayFace(), 22.0, "VERSUS", 0.0, -300.0, hexColour(0xffe6f0), hexColour(0xc04080));
}

void
drawSectorPicture(cairo_t* cr, int level)
{
    cairo_save(cr);
    // drawLevelPicture gets its origin at the top left corner. The restore afterwards puts the
    // centre back for the border.
    cairo_translate(cr, -SECTOR_WIDTH_PX / 2.0, -SECTOR_HEIGHT_PX / 2.0);
    drawLevelPicture(cr, level, SECTOR_WIDTH_PX, SECTOR_HEIGHT_PX);
    cairo_restore(cr);
    // One pixel in, so the 2 px stroke covers exactly the outermost two pixels of the picture.
    cairo_rectangle(cr, -SECTOR_WIDTH_PX / 2.0 + 1.0, -SECTOR_HEIGHT_PX / 2.0 + 1.0, SECTOR_WIDTH_PX - 2.0,
                    SECTOR_HEIGHT_PX - 2.0);
    setColour(cr, PANEL_ACCENT);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void
drawStagingShip(cairo_t* cr, int ship)
{
    // Leaves 25 px at either end of the longer side in the 250 px frame.
    drawLargeShip(cr, ship, 200.0, 0.0);
}

} // namespace

// Writes the ranges in turn and hands the expected FRAME_COUNT to finish, whose result is
// returned. A new range needs its constant in the content header, its name string here and as many
// frames as the range holds.
bool
writeShipSelectMenu(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::ship_select_menu;
    FrameSet file(root, "Data/Menu/ShipSelect/ShipSelectMenu.dat", "ShipSelectMenu");
    file.writeRange(BACKGROUND, "BACKGROUND", [&] {
        file.opaque(MENU_WIDTH_PX, MENU_HEIGHT_PX, STILL_MS,
                      [](cairo_t* cr) {
                          // Undoes the centred origin of the frame, since the painter begins at
                          // the top left corner.
                          cairo_translate(cr, -MENU_WIDTH_PX / 2.0, -MENU_HEIGHT_PX / 2.0);
                          paintShipSelectBackground(cr);
                      },
                      true);
    });
    // Portraits, then grid icons, both in portrait-slot order.
    file.writeRange(PORTRAITS, "PORTRAITS", [&] {
        for (int slot = 0; slot < content::SHIP_COUNT; ++slot) {
            // Portraits and icons go through the same slot mapping, so the nth portrait and the
            // nth icon show the same ship.
            const int ship = content::shipInPortraitSlot(slot);
            file.keyed(PORTRAIT_WIDTH_PX, PORTRAIT_HEIGHT_PX, STILL_MS, [&](cairo_t* cr) { drawPortrait(cr, ship); });
        }
    });
    file.writeRange(ICONS, "ICONS", [&] {
        for (int slot = 0; slot < content::SHIP_COUNT; ++slot) {
            const int ship = content::shipInPortraitSlot(slot);
            file.keyed(ICON_PX, ICON_PX, STILL_MS, [&](cairo_t* cr) { drawIcon(cr, ship); });
        }
    });
    for (bool playerOne : {true, false}) {
        const FrameRange& cursor = playerOne ? PLAYER1_CURSOR : PLAYER2_CURSOR;
        file.writeRange(cursor, playerOne ? "PLAYER1_CURSOR" : "PLAYER2_CURSOR", [&] {
            // The length comes from the range, so the number of frames written follows the content
            // header.
            for (int step = 0; step < cursor.count(); ++step) {
                file.keyed(CURSOR_PX, CURSOR_PX, CURSOR_MS, [&](cairo_t* cr) { drawCursor(cr, playerOne, step); });
            }
        });
    }
    for (bool playerOne : {true, false}) {
        file.writeRange(playerOne ? PLAYER1_READY_MARK : PLAYER2_READY_MARK,
                          playerOne ? "PLAYER1_READY_MARK" : "PLAYER2_READY_MARK", [&] {
                              file.keyed(MARK_PX, MARK_PX, STILL_MS,
                                           [&](cairo_t* cr) { drawReadyMark(cr, playerOne); });
                          });
    }
    // Each rating: an empty bar followed by its fill.
    struct Rating {
        FrameRange bar;
        const char* barName;
        FrameRange fill;
        const char* fillName;
        unsigned rgb;
    };
    // The strings repeat the names of the range constants and have to be changed with them.
    const Rating ratings[] = {{SPEED_BAR, "SPEED_BAR", SPEED_FILL, "SPEED_FILL", 0x5ee05aU},
                              {DEFENSE_BAR, "DEFENSE_BAR", DEFENSE_FILL, "DEFENSE_FILL", 0x4a9affU},
                              {POWER_BAR, "POWER_BAR", POWER_FILL, "POWER_FILL", 0xff5a4aU}};
    for (const Rating& rating : ratings) {
        const Colour colour = hexColour(rating.rgb);
        file.writeRange(rating.bar, rating.barName, [&] {
            file.keyed(BAR_WIDTH_PX, BAR_HEIGHT_PX, STILL_MS, [&](cairo_t* cr) { drawBar(cr, colour); });
        });
        file.writeRange(rating.fill, rating.fillName, [&] {
            file.keyed(BAR_WIDTH_PX, FILL_HEIGHT_PX, STILL_MS, [&](cairo_t* cr) { drawBarFill(cr, colour); });
        });
    }
    return file.finish(sheetDir, FRAME_COUNT);
}

// Built like writeShipSelectMenu, with an opaque picture per sector. These are stored by level
// index, without a slot mapping.
bool
writeStagingMenu(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::staging_menu;
    FrameSet file(root, "Data/Menu/Staging/StagingMenu.dat", "StagingMenu");
    file.writeRange(BACKGROUND, "BACKGROUND", [&] {
        file.opaque(MENU_WIDTH_PX, MENU_HEIGHT_PX, STILL_MS,
                      [](cairo_t* cr) {
                          cairo_translate(cr, -MENU_WIDTH_PX / 2.0, -MENU_HEIGHT_PX / 2.0);
                          paintStagingBackground(cr);
                      },
                      true);
    });
    file.writeRange(SECTOR_PICTURES, "SECTOR_PICTURES", [&] {
        for (int level = 0; level < content::SECTOR_COUNT; ++level) {
            file.opaque(SECTOR_WIDTH_PX, SECTOR_HEIGHT_PX, STILL_MS,
                          [&](cairo_t* cr) { drawSectorPicture(cr, level); }, true);
        }
    });
    file.writeRange(SHIP_PICTURES, "SHIP_PICTURES", [&] {
        for (int slot = 0; slot < content::SHIP_COUNT; ++slot) {
            // Staging has a slot order of its own, so shipInPortraitSlot cannot stand in here.
            const int ship = content::shipInStagingSlot(slot);
            file.keyed(STAGING_SHIP_PX, STAGING_SHIP_PX, STILL_MS, [&](cairo_t* cr) { drawStagingShip(cr, ship); });
        }
    });
    return file.finish(sheetDir, FRAME_COUNT);
}

} // namespace datagen
