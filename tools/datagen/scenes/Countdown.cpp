// Writes the pre-match countdown pieces.
#include "scenes/Countdown.h"

#include <cmath>
#include <string>

#include "content/frames/CountdownFrames.h"
#include "core/AnimationFile.h"
#include "core/Fonts.h"
#include "core/Paint.h"
#include "scenes/FrameWriter.h"

namespace datagen {

namespace {

// The countdown never advances its pieces but erases them every turn, so each
// frame needs a delay above 0 or it would vanish at once.
constexpr int PIECE_MS = 100;

// The left jaw is centred 82 px left of the screen centre and the right jaw
// (the same picture turned half a turn) 80 px right of it: at 162 px wide they
// meet exactly at the centre, so the jaw's arc is drawn around a point just
// past its right edge.
constexpr int JAW_WIDTH_PX = 162;
constexpr int JAW_HEIGHT_PX = 340;
constexpr double JAW_CENTRE_X_PX = 163.0;
constexpr double JAW_INNER_RADIUS_PX = 138.0;
constexpr double JAW_OUTER_RADIUS_PX = 160.0;
constexpr double JAW_HALF_SPAN_DEG = 78.0;

constexpr int GO_SIZE_PX = 116;
constexpr double GO_RADIUS_PX = 52.0;

constexpr double BADGE_RADIUS_PX = 18.0;
constexpr double RING_BAND_PX = 13.0;

const Colour CYAN = hexColour(0x0096c8);
const Colour CYAN_LIGHT = hexColour(0x7fe4ff);
const Colour STEEL_DARK = hexColour(0x1d2836);
const Colour STEEL = hexColour(0x5c6f86);

double
radians(double degrees)
{
    return degrees * PI / 180.0;
}

void
annulusSector(cairo_t* cr, double cx, double cy, double inner, double outer, double from, double to)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, outer, from, to);
    cairo_arc_negative(cr, cx, cy, inner, to, from);
    cairo_close_path(cr);
}

void
drawJaw(cairo_t* cr)
{
    const double cy = JAW_HEIGHT_PX / 2.0;
    const double from = radians(180.0 - JAW_HALF_SPAN_DEG);
    const double to = radians(180.0 + JAW_HALF_SPAN_DEG);
    annulusSector(cr, JAW_CENTRE_X_PX, cy, JAW_INNER_RADIUS_PX, JAW_OUTER_RADIUS_PX, from, to);
    fillGradient(cr, shade(STEEL, 1.35), STEEL_DARK, 0.0, 0.0, 40.0, JAW_HEIGHT_PX);
    strokeOutline(cr, 2.0);

    // Lit inner edge and end teeth.
    cairo_set_line_width(cr, 3.0);
    setColour(cr, CYAN_LIGHT);
    cairo_arc(cr, JAW_CENTRE_X_PX, cy, JAW_INNER_RADIUS_PX + 2.5, from + 0.05, to - 0.05);
    cairo_stroke(cr);
    for (int end = -1; end <= 1; end += 2) {
        double a = radians(180.0 + end * JAW_HALF_SPAN_DEG);
        double ca = std::cos(a);
        double sa = std::sin(a);
        double back = -end * 0.16;
        cairo_move_to(cr, JAW_CENTRE_X_PX + ca * JAW_OUTER_RADIUS_PX, cy + sa * JAW_OUTER_RADIUS_PX);
        cairo_line_to(cr, JAW_CENTRE_X_PX + std::cos(a + back) * (JAW_OUTER_RADIUS_PX + 2.0),
                      cy + std::sin(a + back) * (JAW_OUTER_RADIUS_PX + 2.0));
        cairo_line_to(cr, JAW_CENTRE_X_PX + std::cos(a + back) * (JAW_INNER_RADIUS_PX - 14.0),
                      cy + std::sin(a + back) * (JAW_INNER_RADIUS_PX - 14.0));
        cairo_line_to(cr, JAW_CENTRE_X_PX + ca * (JAW_INNER_RADIUS_PX - 14.0), cy + sa * (JAW_INNER_RADIUS_PX - 14.0));
        cairo_close_path(cr);
        fillGradient(cr, shade(STEEL, 1.2), STEEL_DARK, 0.0, cy - 160.0, 0.0, cy + 160.0);
        strokeOutline(cr, 1.8);
    }

    // Chevrons on the jaw pointing toward the centre.
    for (int i = 0; i < 3; ++i) {
        double x = 10.0 + i * 7.0;
        cairo_move_to(cr, x, cy - 11.0);
        cairo_line_to(cr, x + 7.0, cy);
        cairo_line_to(cr, x, cy + 11.0);
        cairo_set_line_width(cr, 3.0);
        setColour(cr, mix(CYAN, CYAN_LIGHT, i / 2.0));
        cairo_stroke(cr);
    }
    // Rivets along the band.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0)
            continue;
        double a = radians(180.0 + i * JAW_HALF_SPAN_DEG / 3.6);
        double r = (JAW_INNER_RADIUS_PX + JAW_OUTER_RADIUS_PX) / 2.0 + 1.5;
        shadedBall(cr, JAW_CENTRE_X_PX + std::cos(a) * r, cy + std::sin(a) * r, 2.4, hexColour(0xa8b8cc));
    }
}

void
drawGo(cairo_t* cr, double cx, double cy)
{
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx, cy - GO_RADIUS_PX * 0.3, 0.0, cx, cy, GO_RADIUS_PX);
    addStop(disc, 0.0, hexColour(0x2ac8ff));
    addStop(disc, 0.7, hexColour(0x006c9a));
    addStop(disc, 1.0, hexColour(0x05263c));
    cairo_set_source(cr, disc);
    cairo_arc(cr, cx, cy, GO_RADIUS_PX, 0.0, 2.0 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    cairo_set_line_width(cr, 3.5);
    setColour(cr, CYAN_LIGHT);
    cairo_arc(cr, cx, cy, GO_RADIUS_PX - 4.0, 0.0, 2.0 * PI);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, GO_RADIUS_PX, 0.0, 2.0 * PI);
    strokeOutline(cr, 2.0);
    textCentred(cr, displayFace(), 40.0, "GO", cx + 1.5, cy + 1.5, hexColour(0x021420));
    textCentred(cr, displayFace(), 40.0, "GO", cx, cy, hexColour(0xffffff));
}

// One dial ring: three arc segments with ticks and a numbered badge at
// badgeDeg (degrees counter-clockwise from screen right in the unturned
// picture); the number is written turned by textTurnDeg (clockwise) so it
// stands upright once the piece has turned into place.
void
drawDialRing(cairo_t* cr, double cx, double cy, double radius, double badgeDeg, double textTurnDeg,
             const std::string& label)
{
    const double badge = -radians(badgeDeg); // cairo angles run clockwise
    const double segment = radians(96.0);
    for (int i = 0; i < 3; ++i) {
        double middle = badge + i * 2.0 * PI / 3.0;
        annulusSector(cr, cx, cy, radius - RING_BAND_PX / 2.0, radius + RING_BAND_PX / 2.0, middle - segment / 2.0,
                      middle + segment / 2.0);
        fillGradient(cr, shade(STEEL, 1.3), STEEL_DARK, cx - radius, cy - radius, cx + radius, cy + radius);
        strokeOutline(cr, 1.6);
        cairo_set_line_width(cr, 2.6);
        setColour(cr, mix(CYAN, CYAN_LIGHT, 0.4));
        cairo_arc(cr, cx, cy, radius, middle - segment / 2.0 + 0.06, middle + segment / 2.0 - 0.06);
        cairo_stroke(cr);
        for (int t = -4; t <= 4; ++t) {
            double a = middle + t * segment / 10.0;
            cairo_move_to(cr, cx + std::cos(a) * (radius - RING_BAND_PX / 2.0 + 1.0),
                          cy + std::sin(a) * (radius - RING_BAND_PX / 2.0 + 1.0));
            cairo_line_to(cr, cx + std::cos(a) * (radius - 2.0), cy + std::sin(a) * (radius - 2.0));
        }
        cairo_set_line_width(cr, 1.2);
        setColour(cr, hexColour(0xb8c8da));
        cairo_stroke(cr);
    }
    double bx = cx + std::cos(badge) * radius;
    double by = cy + std::sin(badge) * radius;
    cairo_pattern_t* face = cairo_pattern_create_radial(bx, by - 4.0, 0.0, bx, by, BADGE_RADIUS_PX);
    addStop(face, 0.0, hexColour(0x1a6f96));
    addStop(face, 1.0, hexColour(0x062030));
    cairo_set_source(cr, face);
    cairo_arc(cr, bx, by, BADGE_RADIUS_PX, 0.0, 2.0 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, CYAN_LIGHT);
    cairo_arc(cr, bx, by, BADGE_RADIUS_PX - 2.0, 0.0, 2.0 * PI);
    cairo_stroke(cr);
    cairo_arc(cr, bx, by, BADGE_RADIUS_PX, 0.0, 2.0 * PI);
    strokeOutline(cr, 1.6);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, radians(textTurnDeg));
    textCentred(cr, displayFace(), 20.0, label, 0.0, 0.0, hexColour(0xffffff));
    cairo_restore(cr);
}

int
ringSize(double radius)
{
    return 2 * static_cast<int>(std::ceil(radius + RING_BAND_PX + BADGE_RADIUS_PX)) + 4;
}

} // namespace

bool
writeCountdown(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::countdown;
    AnimationFile file(root, "Data/Other/Countdown/Countdown.dat");
    file.writeRange(SIDE_PIECE, "SIDE_PIECE", [&] {
        addKeyedFrame(file, JAW_WIDTH_PX, JAW_HEIGHT_PX, frameName("Countdown", SIDE_PIECE.first), PIECE_MS,
                      [](cairo_t* cr, double, double) { drawJaw(cr); });
    });
    file.writeRange(FINAL_PIECE, "FINAL_PIECE", [&] {
        addKeyedFrame(file, GO_SIZE_PX, GO_SIZE_PX, frameName("Countdown", FINAL_PIECE.first), PIECE_MS, drawGo);
    });

    // Each ring's badge ends where its piece stops turning: the inner ring
    // turns a quarter to the left ("3" ends at the left), the middle ring
    // starts a quarter turned and comes back ("2" ends on top), the outer
    // ring turns a quarter to the left ("1" ends at the right).
    struct Ring {
        FrameRange frame;
        const char* name;
        double radius;
        double badgeDeg;
        double textTurnDeg;
        const char* label;
    };
    const Ring rings[] = {{TURNING_PIECE_1, "TURNING_PIECE_1", 66.0, 90.0, 90.0, "3"},
                          {TURNING_PIECE_2, "TURNING_PIECE_2", 91.0, 90.0, 0.0, "2"},
                          {TURNING_PIECE_3, "TURNING_PIECE_3", 116.0, -90.0, 90.0, "1"}};
    for (const Ring& ring : rings) {
        file.writeRange(ring.frame, ring.name, [&] {
            const int size = ringSize(ring.radius);
            addKeyedFrame(file, size, size, frameName("Countdown", ring.frame.first), PIECE_MS,
                          [&ring](cairo_t* cr, double cx, double cy) {
                              drawDialRing(cr, cx, cy, ring.radius, ring.badgeDeg, ring.textTurnDeg, ring.label);
                          });
        });
    }
    return file.finish(sheetDir, FRAME_COUNT);
}

} // namespace datagen
