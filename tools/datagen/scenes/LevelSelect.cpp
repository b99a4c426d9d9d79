// Writes the level-selection screen.
#include "scenes/LevelSelect.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/SectorTable.h"
#include "content/frames/LevelSelectMenuFrames.h"
#include "core/AnimationFile.h"
#include "core/Fonts.h"
#include "core/Paint.h"
#include "scenes/FrameWriter.h"
#include "scenes/HazardArt.h"
#include "scenes/LevelArt.h"
#include "scenes/MenuArt.h"
#include "scenes/SectorArt.h"

namespace datagen {

namespace {

constexpr int STILL_MS = 100;

// The carousel shows pictures 210 px apart, between the two side panels.
constexpr int PICTURE_WIDTH_PX = 300;
constexpr int PICTURE_HEIGHT_PX = 176;
// The sizes nest: the frame is 24 px larger than the picture both ways, and the highlight 24 px
// larger again, so each shows a 12 px border when they share a centre. Change one and the others
// have to follow.
constexpr int CENTRE_FRAME_WIDTH_PX = 324;
constexpr int CENTRE_FRAME_HEIGHT_PX = 200;
constexpr int HIGHLIGHT_WIDTH_PX = 348;
constexpr int HIGHLIGHT_HEIGHT_PX = 224;
constexpr int HIGHLIGHT_FRAME_MS = 90;

// Both panels share one outline; the hazard panel's window shows the preview
// drawn under it, so the previews are a little larger than the window.
constexpr int PANEL_WIDTH_PX = 330;
constexpr int PANEL_HEIGHT_PX = 250;
// The window is centred: 21 + 288 + 21 = 330 across and 30 + 190 + 30 = 250 down. The two 30 px
// strips above and below hold the texts of panelHeader.
constexpr double WINDOW_X_PX = 21.0;
constexpr double WINDOW_Y_PX = 30.0;
constexpr double WINDOW_WIDTH_PX = 288.0;
constexpr double WINDOW_HEIGHT_PX = 190.0;
constexpr int PREVIEW_WIDTH_PX = 292;
constexpr int PREVIEW_HEIGHT_PX = 194;
constexpr int PREVIEW_FRAME_MS = 80;

const Colour CYAN = hexColour(0x0096c8);
const Colour CYAN_LIGHT = hexColour(0x7fe4ff);

// Brings a value into the range from 0 up to span, which must be positive. fmod keeps the sign of
// its first argument, so negative values need the extra step: -10 with a span of 372 becomes 362.
double
wrap(double value, double span)
{
    double r = std::fmod(value, span);
    return r < 0.0 ? r + span : r;
}

// ---- Static pieces -------------------------------------------------------

void
paintBackground(cairo_t* cr, double width, double height)
{
    const MenuMood mood{0x1E5E, hexColour(0x040a18), hexColour(0x2a5ab8), hexColour(0x08163a), CYAN, 0.75};
    paintMenuBackdrop(cr, static_cast<int>(width), static_cast<int>(height), mood);
    // The carousel's rails down the middle.
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    for (int side = -1; side <= 1; side += 2) {
        // The rails stand 162 + 4 = 166 px from the middle, just outside the centre frame. Both
        // ends of the gradient are transparent, so the lines fade out and need no end caps.
        double x = cx + side * (CENTRE_FRAME_WIDTH_PX / 2.0 + 4.0);
        cairo_pattern_t* rail = cairo_pattern_create_linear(0.0, cy - 330.0, 0.0, cy + 330.0);
        addStop(rail, 0.0, withAlpha(CYAN, 0.0));
        addStop(rail, 0.5, withAlpha(CYAN, 0.6));
        addStop(rail, 1.0, withAlpha(CYAN, 0.0));
        cairo_set_source(cr, rail);
        cairo_set_line_width(cr, 2.0);
        cairo_move_to(cr, x, cy - 330.0);
        cairo_line_to(cr, x, cy + 330.0);
        cairo_stroke(cr);
        // The context holds its own reference to the pattern while it is the source, so this only
        // gives up ours; each pass creates and releases one.
        cairo_pattern_destroy(rail);
        // Seven ticks, 105 px apart, which is half the distance between two pictures. The
        // outermost lie at 315 px, still on the 330 px rail, and their opacity falls from 0.5 in
        // the middle to 0.14.
        for (int i = -3; i <= 3; ++i) {
            setColour(cr, withAlpha(CYAN_LIGHT, 0.5 - std::abs(i) * 0.12));
            cairo_rectangle(cr, x - 3.0, cy + i * 105.0 - 1.5, 6.0, 3.0);
            cairo_fill(cr);
        }
    }
}

void
drawCentreFrame(cairo_t* cr, double, double)
{
    drawPanelPlate(cr, 2.0, 2.0, CENTRE_FRAME_WIDTH_PX - 4.0, CENTRE_FRAME_HEIGHT_PX - 4.0, 14.0, CYAN);
}

void
drawHighlight(cairo_t* cr, int frame)
{
    // Frame over count leaves out 1, where the cosine is back at its starting value, so the loop
    // closes without a doubled frame. The pulse is 1 at frame 0 and 0 halfway, which moves the arm
    // length between 50 and 44 px.
    const double t = static_cast<double>(frame) / frames::level_select_menu::HIGHLIGHT.count();
    const double pulse = 0.5 + 0.5 * std::cos(t * 2.0 * PI);
    // The 6 px inset is the radius of a spark's dark disc, so a spark on the top edge just touches
    // the image border instead of being cut.
    const double left = 6.0;
    const double top = 6.0;
    const double right = HIGHLIGHT_WIDTH_PX - 6.0;
    const double bottom = HIGHLIGHT_HEIGHT_PX - 6.0;
    const double arm = 44.0 + 6.0 * pulse;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    // The wide dark pass goes first and the narrow bright one on top, which leaves a 2 px dark rim
    // on each side of the line. Each corner is one path from arm to arm, so its two legs are
    // joined.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 7.0 : 3.0);
        setColour(cr, pass == 0 ? hexColour(0x03283c) : mix(CYAN, hexColour(0xffffff), pulse * 0.7));
        cairo_move_to(cr, left + arm, top);
        cairo_line_to(cr, left, top);
        cairo_line_to(cr, left, top + arm);
        cairo_move_to(cr, right - arm, top);
        cairo_line_to(cr, right, top);
        cairo_line_to(cr, right, top + arm);
        cairo_move_to(cr, left + arm, bottom);
        cairo_line_to(cr, left, bottom);
        cairo_line_to(cr, left, bottom - arm);
        cairo_move_to(cr, right - arm, bottom);
        cairo_line_to(cr, right, bottom);
        cairo_line_to(cr, right, bottom - arm);
        cairo_stroke(cr);
    }
    // Two sparks running around the frame.
    const double perimeter = 2.0 * ((right - left) + (bottom - top));
    for (int k = 0; k < 2; ++k) {
        // The sparks stay half a perimeter apart; wrapping is needed because t + 0.5 passes 1 in
        // the second half of the loop. The sides are 336 and 212 px, the perimeter 1096, so at t 0
        // they sit at the top left and bottom right corners.
        double d = wrap((t + k * 0.5) * perimeter, perimeter);
        double x;
        double y;
        // Walks clockwise along the top, right, bottom and left, taking off the sides already
        // passed. A distance of 400 lies 64 px down the right side, as the top uses up 336.
        if (d < right - left) {
            x = left + d;
            y = top;
        } else if (d < (right - left) + (bottom - top)) {
            x = right;
            y = top + d - (right - left);
        } else if (d < 2.0 * (right - left) + (bottom - top)) {
            x = right - (d - (right - left) - (bottom - top));
            y = bottom;
        } else {
            x = left;
            y = bottom - (d - 2.0 * (right - left) - (bottom - top));
        }
        setColour(cr, hexColour(0x03283c));
        cairo_arc(cr, x, y, 6.0, 0.0, 2.0 * PI);
        cairo_fill(cr);
        setColour(cr, hexColour(0xe8fbff));
        cairo_arc(cr, x, y, 3.5, 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
}

void
panelHeader(cairo_t* cr, const std::string& title, const std::string& footer)
{
    // Each text sits in the middle of its strip, the title 1 px lower than that: the centres are
    // at y 16 and 220 + 15 = 235.
    textCentred(cr, displayFace(), 14.0, title, PANEL_WIDTH_PX / 2.0, WINDOW_Y_PX / 2.0 + 1.0, CYAN_LIGHT);
    textCentred(cr, displayFace(), 10.0, footer, PANEL_WIDTH_PX / 2.0,
                WINDOW_Y_PX + WINDOW_HEIGHT_PX + (PANEL_HEIGHT_PX - WINDOW_Y_PX - WINDOW_HEIGHT_PX) / 2.0, CYAN);
}

void
drawSectorPanel(cairo_t* cr, double, double)
{
    drawPanelPlate(cr, 2.0, 2.0, PANEL_WIDTH_PX - 4.0, PANEL_HEIGHT_PX - 4.0, 20.0, CYAN);
    // A navigation chart of the six sectors.
    const double cx = WINDOW_X_PX + WINDOW_WIDTH_PX / 2.0;
    const double cy = WINDOW_Y_PX + WINDOW_HEIGHT_PX / 2.0;
    cairo_rectangle(cr, WINDOW_X_PX, WINDOW_Y_PX, WINDOW_WIDTH_PX, WINDOW_HEIGHT_PX);
    setColour(cr, hexColour(0x050d16));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, withAlpha(CYAN, 0.25));
    // Starts half a cell in, so twelve lines fit with 12 px left at both ends; the horizontal ones
    // start at 11 px for the same reason. All lines go into one path and one stroke, so the
    // translucent colour does not double where they cross.
    for (double x = WINDOW_X_PX + 12.0; x < WINDOW_X_PX + WINDOW_WIDTH_PX; x += 24.0) {
        cairo_move_to(cr, x, WINDOW_Y_PX);
        cairo_line_to(cr, x, WINDOW_Y_PX + WINDOW_HEIGHT_PX);
    }
    for (double y = WINDOW_Y_PX + 11.0; y < WINDOW_Y_PX + WINDOW_HEIGHT_PX; y += 24.0) {
        cairo_move_to(cr, WINDOW_X_PX, y);
        cairo_line_to(cr, WINDOW_X_PX + WINDOW_WIDTH_PX, y);
    }
    cairo_stroke(cr);
    setColour(cr, withAlpha(CYAN, 0.45));
    for (int r = 1; r <= 3; ++r) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.62);
        cairo_arc(cr, 0.0, 0.0, r * 42.0, 0.0, 2.0 * PI);
        // The path survives the restore but the scale does not, so the ellipse is stroked with an
        // even 1 px line. Stroking before it would flatten the line at the top and bottom.
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    // Offsets from the chart's centre, listed by sector index; the dot colours below use the same
    // order. A sector added to the table without an entry here would land on the centre, as
    // missing entries are zero.
    const Point sectors[content::SECTOR_COUNT] = {{-96.0, -40.0}, {-42.0, -68.0}, {30.0, -52.0},
                                                  {90.0, -10.0},  {48.0, 50.0},   {-56.0, 44.0}};
    cairo_set_line_width(cr, 1.6);
    setColour(cr, withAlpha(CYAN_LIGHT, 0.6));
    for (int i = 0; i < content::SECTOR_COUNT; ++i) {
        const Point& a = sectors[i];
        // The remainder joins the last sector back to the first, so the route is a closed loop:
        // with six sectors, index 5 leads to 0. It is stroked before the balls so that they cover
        // its corners.
        const Point& b = sectors[(i + 1) % content::SECTOR_COUNT];
        cairo_move_to(cr, cx + a.x, cy + a.y);
        cairo_line_to(cr, cx + b.x, cy + b.y);
    }
    cairo_stroke(cr);
    const Colour dots[content::SECTOR_COUNT] = {hexColour(0xd8a070), hexColour(0xc070ff), hexColour(0xa0a8b0),
                                                hexColour(0x60b0ff), hexColour(0xb0f0ff), hexColour(0xff5a40)};
    for (int i = 0; i < content::SECTOR_COUNT; ++i) {
        shadedBall(cr, cx + sectors[i].x, cy + sectors[i].y, 6.0, dots[i]);
        textCentred(cr, displayFace(), 9.0, std::to_string(i + 1), cx + sectors[i].x + 13.0,
                    cy + sectors[i].y - 9.0, CYAN_LIGHT);
    }
    // Drawn after the grid so that the frame covers the line ends; its 2 px stroke lies half
    // inside the window.
    cairo_rectangle(cr, WINDOW_X_PX, WINDOW_Y_PX, WINDOW_WIDTH_PX, WINDOW_HEIGHT_PX);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, hexColour(0x2a3644));
    cairo_stroke(cr);
    panelHeader(cr, "SECTOR", "NAVIGATION CHART");
}

void
drawHazardPanel(cairo_t* cr, double, double)
{
    drawPanelPlate(cr, 2.0, 2.0, PANEL_WIDTH_PX - 4.0, PANEL_HEIGHT_PX - 4.0, 20.0, CYAN);
    cairo_save(cr);
    // CLEAR makes the window fully transparent, a hole through the plate. The save and restore
    // around it matter: with the operator still set, the border and the texts would erase pixels
    // instead of painting them.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, WINDOW_X_PX, WINDOW_Y_PX, WINDOW_WIDTH_PX, WINDOW_HEIGHT_PX);
    cairo_fill(cr);
    cairo_restore(cr);
    // The path runs 1 px outside the window, so the 2 px stroke ends exactly at its edge and the
    // hole keeps its full 288 by 190 px.
    cairo_rectangle(cr, WINDOW_X_PX - 1.0, WINDOW_Y_PX - 1.0, WINDOW_WIDTH_PX + 2.0, WINDOW_HEIGHT_PX + 2.0);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, hexColour(0x2a3644));
    cairo_stroke(cr);
    panelHeader(cr, "HAZARD SCAN", "LIVE SENSOR FEED");
}

// ---- Previews ------------------------------------------------------------

using PreviewDraw = std::function<void(cairo_t*, double t, int frame)>;

// Draws a notched dart whose nose lies size away from (x, y) along the angle, in radians. Positive
// angles turn clockwise on the screen because y grows downward.
void
shipMarker(cairo_t* cr, double x, double y, double angle, double size)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, size, 0.0);
    cairo_line_to(cr, -size * 0.7, size * 0.6);
    cairo_line_to(cr, -size * 0.35, 0.0);
    cairo_line_to(cr, -size * 0.7, -size * 0.6);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColour(cr, hexColour(0xd8f6ff));
    // Keeps the path, which strokeOutline needs for the rim; a plain fill would leave it nothing
    // to stroke.
    cairo_fill_preserve(cr);
    strokeOutline(cr, 1.2);
}

void
sensorOverlay(cairo_t* cr)
{
    // Darkens every third row by 16%. addPreview runs this after the preview's own drawing, so the
    // scan lines lie over the hazard as well as the sky.
    setColour(cr, Colour{0.0, 0.0, 0.0, 0.16});
    for (int y = 0; y < PREVIEW_HEIGHT_PX; y += 3) {
        cairo_rectangle(cr, 0.0, y, PREVIEW_WIDTH_PX, 1.0);
    }
    cairo_fill(cr);
}

void
previewAsteroids(cairo_t* cr, double t, int)
{
    struct Rock {
        double x;
        double y;
        // Speeds and spins are whole numbers on purpose: they count crossings and turns per loop,
        // so at t 1 each rock is back where it began. A fraction would make it jump when the loop
        // restarts.
        int vx;
        int vy;
        double radius;
        RockLook look;
        int spins;
    };
    const Rock rocks[] = {{30.0, 40.0, 1, 0, 18.0, RockLook::Stony, 1},   {180.0, 120.0, -1, 0, 24.0, RockLook::Iron, -1},
                          {240.0, 30.0, 1, 1, 13.0, RockLook::Stony, 2},   {90.0, 160.0, -1, -1, 15.0, RockLook::Iron, 1},
                          {150.0, 70.0, 2, 1, 10.0, RockLook::Stony, -2}};
    // Wider than the largest radius, 24, so a rock is out of sight when it wraps to the other
    // side. With a span of 292 + 80 = 372, the first rock at t 0.9 is at 404.8 before wrapping,
    // 32.8 after it, and so at x -7.2.
    const double margin = 40.0;
    const double spanX = PREVIEW_WIDTH_PX + 2.0 * margin;
    const double spanY = PREVIEW_HEIGHT_PX + 2.0 * margin;
    int index = 0;
    for (const Rock& rock : rocks) {
        double x = wrap(rock.x + margin + rock.vx * t * spanX, spanX) - margin;
        double y = wrap(rock.y + margin + rock.vy * t * spanY, spanY) - margin;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Adding the index, in radians, gives each rock a different starting angle. The seed below
        // depends on the index but not on the frame, so a rock keeps its outline while it turns.
        cairo_rotate(cr, rock.spins * t * 2.0 * PI + index);
        drawAsteroid(cr, 0.0, 0.0, rock.radius, rock.look, 0x9E0 + static_cast<std::uint64_t>(index));
        cairo_restore(cr);
        ++index;
    }
}

void
previewComets(cairo_t* cr, double t, int frame)
{
    struct Flight {
        double x;
        double y;
        int vx;
        int vy;
        double scale;
    };
    const Flight flights[] = {{20.0, 60.0, 1, 0, 1.1}, {140.0, 20.0, 1, 1, 0.8}, {260.0, 150.0, -1, 1, 0.7}};
    const double margin = 80.0;
    const double spanX = PREVIEW_WIDTH_PX + 2.0 * margin;
    const double spanY = PREVIEW_HEIGHT_PX + 2.0 * margin;
    for (const Flight& flight : flights) {
        double x = wrap(flight.x + margin + flight.vx * t * spanX, spanX) - margin;
        double y = wrap(flight.y + margin + flight.vy * t * spanY, spanY) - margin;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Uses the distance covered per loop, not the bare speeds, because the spans differ: one
        // crossing each way is 452 by 354 px, a heading of about 38 degrees and not 45. Otherwise
        // the comet would fly slightly sideways.
        cairo_rotate(cr, std::atan2(flight.vy * spanY, flight.vx * spanX));
        cairo_scale(cr, flight.scale, flight.scale);
        // Alternates the two tail phases that the comet's own file uses; the loop needs an even
        // frame count to keep alternating across its restart.
        drawComet(cr, 0.0, 0.0, 92.0, 9.0, (frame % 2) * 0.5);
        cairo_restore(cr);
    }
}

void
previewMines(cairo_t* cr, double t, int)
{
    const double towerX = 62.0;
    const double towerY = 132.0;
    const double headings[] = {32.0, 68.0, 108.0};
    for (int i = 0; i < 3; ++i) {
        // The mines are launched a third of a loop apart. Each travels 330 px per loop, which
        // takes it beyond the picture on all three headings, so its return to the tower is not
        // seen.
        double age = wrap(t + i / 3.0, 1.0);
        double a = headings[i] * PI / 180.0;
        double d = age * 330.0;
        if (d < 8.0)
            continue;
        cairo_save(cr);
        // Headings count anticlockwise from the right, while y grows downward; that is why the
        // sine is subtracted and the rotation negated.
        cairo_translate(cr, towerX + std::cos(a) * d, towerY - std::sin(a) * d);
        cairo_rotate(cr, -a);
        drawMine(cr, 0.0, 0.0, 11.0, wrap(age * 8.0, 1.0) < 0.5);
        cairo_restore(cr);
    }
    // The tower is painted last, so mines appear from behind it. Three whole cycles of its lights
    // fit in a loop, which keeps the restart smooth.
    drawMineTower(cr, towerX, towerY, 115.0, wrap(t * 3.0, 1.0));
}

void
previewClear(cairo_t* cr, double t, int frame)
{
    const double cx = PREVIEW_WIDTH_PX / 2.0;
    const double cy = PREVIEW_HEIGHT_PX / 2.0 - 10.0;
    const double radius = 70.0;
    cairo_set_line_width(cr, 1.0);
    setColour(cr, withAlpha(CYAN, 0.5));
    for (int r = 1; r <= 3; ++r) {
        cairo_arc(cr, cx, cy, radius * r / 3.0, 0.0, 2.0 * PI);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - radius, cy);
    cairo_line_to(cr, cx + radius, cy);
    cairo_move_to(cr, cx, cy - radius);
    cairo_line_to(cr, cx, cy + radius);
    cairo_stroke(cr);
    const double sweep = t * 2.0 * PI;
    // Twelve wedges of 0.06 radians trail the leading edge, their opacity falling from 0.45 to
    // about 0.04. The sweep makes one whole turn per loop.
    for (int i = 0; i < 12; ++i) {
        double a0 = sweep - i * 0.06;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, a0 - 0.06, a0);
        cairo_close_path(cr);
        setColour(cr, withAlpha(hexColour(0x40ffb0), 0.45 * (1.0 - i / 12.0)));
        cairo_fill(cr);
    }
    // Three bright frames, then a dim one: 240 ms and 80 ms at the preview's frame time. The frame
    // count should be a multiple of four to keep this rhythm over the restart.
    bool bright = frame % 4 != 3;
    textCentred(cr, displayFace(), 14.0, "NO THREAT DETECTED", cx, PREVIEW_HEIGHT_PX - 24.0,
                bright ? hexColour(0x7dffc0) : hexColour(0x2a7a58));
}

void
previewWormholes(cairo_t* cr, double t, int)
{
    const double holeX = 196.0;
    const double holeY = 104.0;
    // Opacity rises from 0.35 to 1 at the middle of the loop and falls back, so both ends match.
    const double open = 0.35 + 0.65 * std::sin(PI * t);
    // The wormhole is drawn into a group and then faded as one picture; fading its parts one by
    // one would let those underneath show through.
    cairo_push_group(cr);
    drawWormhole(cr, holeX, holeY, 48.0, wrap(t * 3.0, 1.0));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, open);

    const double exitX = 70.0;
    const double exitY = 56.0;
    // The ship flies into the hole until t 0.45, shrinking from 9 to 3.6, is gone until 0.5, and
    // then drifts away from the exit at full size. The ring gets s / 0.7, so it runs its full
    // course and ends at t 0.85.
    if (t < 0.45) {
        double s = t / 0.45;
        shipMarker(cr, 10.0 + (holeX - 10.0) * s, 170.0 + (holeY - 170.0) * s, std::atan2(holeY - 170.0, holeX - 10.0),
                   9.0 * (1.0 - 0.6 * s * s));
    } else if (t >= 0.5) {
        double s = (t - 0.5) / 0.5;
        double x = exitX - 60.0 * s;
        double y = exitY - 20.0 * s;
        if (s < 0.7)
            drawWormholeArrival(cr, x, y, 26.0, s / 0.7);
        shipMarker(cr, x, y, std::atan2(-20.0, -60.0), 9.0);
    }
}

void
previewLaser(cairo_t* cr, double t, int frame)
{
    // One swing across and two up and down per loop trace a figure of eight, starting and ending
    // in the middle. x stays within 56 to 236 and y within 49 to 145.
    const double x = PREVIEW_WIDTH_PX / 2.0 + 90.0 * std::sin(2.0 * PI * t);
    const double y = PREVIEW_HEIGHT_PX / 2.0 + 48.0 * std::sin(4.0 * PI * t);
    const bool lit = frame >= 12;
    const double thickness = lit ? 8.0 : 2.0;
    drawBeam(cr, 0.0, y, PREVIEW_WIDTH_PX, thickness, lit, t * 4.0);
    cairo_save(cr);
    cairo_translate(cr, x, 0.0);
    cairo_rotate(cr, PI / 2.0);
    drawBeam(cr, 0.0, 0.0, PREVIEW_HEIGHT_PX, thickness, lit, t * 4.0);
    cairo_restore(cr);
    if (lit) {
        shipMarker(cr, 60.0, y, 0.3, 9.0);
        // Frames 12 to 17 give 0, 0.2 and so on up to 1, which fits a loop of 18 frames. A longer
        // loop needs a new divisor, here and for the clamp, to keep the value from passing 1.
        drawZap(cr, 60.0, y, 22.0, (frame - 12) / 5.0, 0x5A9);
        shipMarker(cr, x, y, -0.8, 9.0);
        drawEmitterClamp(cr, x, y, 20.0, (frame - 12) / 5.0);
    } else {
        drawEmitter(cr, x, y, 16.0, t);
    }
}

// The looping preview of a level's hazard, drawn over the level's own sky.
void
addPreview(AnimationFile& file, int level, const char* name, const PreviewDraw& draw)
{
    const FrameRange& preview = frames::level_select_menu::PREVIEW_OF_LEVEL[static_cast<std::size_t>(level)];
    const int count = preview.count();
    file.beginRange(preview, name);
    // The sky is the same in each frame, so it is painted once and copied in as the background.
    // The surface must outlive the loop, since the drawing callback refers to it; only its context
    // can go early.
    cairo_surface_t* sky = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, PREVIEW_WIDTH_PX, PREVIEW_HEIGHT_PX);
    cairo_t* skyCr = cairo_create(sky);
    paintSector(skyCr, level, PREVIEW_WIDTH_PX, PREVIEW_HEIGHT_PX);
    cairo_destroy(skyCr);
    for (int i = 0; i < count; ++i) {
        const std::string image = frameName("LevelSelectMenu", preview.first + i, ".jpg");
        addOpaqueFrame(file, PREVIEW_WIDTH_PX, PREVIEW_HEIGHT_PX, image, PREVIEW_FRAME_MS,
                       [&](cairo_t* cr, double, double) {
                           cairo_set_source_surface(cr, sky, 0.0, 0.0);
                           cairo_paint(cr);
                           draw(cr, static_cast<double>(i) / count, i);
                           sensorOverlay(cr);
                       });
    }
    cairo_surface_destroy(sky);
    file.endRange(preview, name);
}

} // namespace

bool
writeLevelSelect(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::level_select_menu;
    AnimationFile file(root, "Data/Menu/LevelSelect/LevelSelectMenu.dat");
    file.writeRange(BACKGROUND, "BACKGROUND", [&] {
        addOpaqueFrame(file, MENU_WIDTH_PX, MENU_HEIGHT_PX, frameName("LevelSelectMenu", BACKGROUND.first, ".jpg"),
                       STILL_MS, paintBackground);
    });
    // One picture per sector in index order, so a level's frame is LEVEL_PICTURES.first plus its
    // index; the range has to grow with SECTOR_COUNT.
    file.writeRange(LEVEL_PICTURES, "LEVEL_PICTURES", [&] {
        for (int level = 0; level < content::SECTOR_COUNT; ++level) {
            addOpaqueFrame(file, PICTURE_WIDTH_PX, PICTURE_HEIGHT_PX,
                           frameName("LevelSelectMenu", LEVEL_PICTURES.first + level), STILL_MS,
                           [level](cairo_t* cr, double width, double height) {
                               drawLevelPicture(cr, level, width, height);
                           });
        }
    });
    file.writeRange(HIGHLIGHT, "HIGHLIGHT", [&] {
        for (int i = 0; i < HIGHLIGHT.count(); ++i) {
            addKeyedFrame(file, HIGHLIGHT_WIDTH_PX, HIGHLIGHT_HEIGHT_PX,
                          frameName("LevelSelectMenu", HIGHLIGHT.first + i), HIGHLIGHT_FRAME_MS,
                          [i](cairo_t* cr, double, double) { drawHighlight(cr, i); });
        }
    });
    file.writeRange(CENTRE_FRAME, "CENTRE_FRAME", [&] {
        addKeyedFrame(file, CENTRE_FRAME_WIDTH_PX, CENTRE_FRAME_HEIGHT_PX,
                      frameName("LevelSelectMenu", CENTRE_FRAME.first), STILL_MS, drawCentreFrame);
    });
    file.writeRange(SECTOR_PANEL, "SECTOR_PANEL", [&] {
        addKeyedFrame(file, PANEL_WIDTH_PX, PANEL_HEIGHT_PX, frameName("LevelSelectMenu", SECTOR_PANEL.first),
                      STILL_MS, drawSectorPanel);
    });
    file.writeRange(HAZARD_PANEL, "HAZARD_PANEL", [&] {
        addKeyedFrame(file, PANEL_WIDTH_PX, PANEL_HEIGHT_PX, frameName("LevelSelectMenu", HAZARD_PANEL.first),
                      STILL_MS, drawHazardPanel);
    });
    // The previews in file order; each checks its place against its level's.
    addPreview(file, content::GAEA_ASTEROID_BELT, "ASTEROIDS_PREVIEW", previewAsteroids);
    addPreview(file, content::NORTHERN_EDGE, "COMETS_PREVIEW", previewComets);
    addPreview(file, content::JUNKYARD, "MINES_PREVIEW", previewMines);
    addPreview(file, content::LOREN_GALAXY, "NO_THREAT_PREVIEW", previewClear);
    addPreview(file, content::CALTAR_DIMENSIONAL_RIFT, "WORMHOLES_PREVIEW", previewWormholes);
    addPreview(file, content::SECTOR_X1_AV8, "LASER_ARRAY_PREVIEW", previewLaser);
    return file.finish(sheetDir, FRAME_COUNT);
}

} // namespace datagen
