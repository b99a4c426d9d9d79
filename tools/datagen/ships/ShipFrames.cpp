// Shared frame builders of the ship files.
#include "ships/ShipFrames.h"

#include <algorithm>

#include "ships/WeaponArt.h"

namespace datagen {

namespace {

// The surround is 10 px larger than the fill both ways, which leaves a 5 px border on each side of
// the 100 x 10 well.
constexpr int FILL_WIDTH_PX = 100;
constexpr int FILL_HEIGHT_PX = 10;
constexpr int SURROUND_WIDTH_PX = 110;
constexpr int SURROUND_HEIGHT_PX = 20;
constexpr int BAR_DELAY_MS = 100;
// Room around the ship for its break-up: the wreck flies apart and the blast grows
// well past the hull.
constexpr int BREAKUP_MARGIN_PX = 96;
// Death frames and death bursts last this much longer than the delays the ship
// files give, and the bursts grow by this much.
constexpr double DEATH_DELAY_SCALE = 1.4;
constexpr double DEATH_BURST_SIZE_SCALE = 1.35;

// Adding 0.5 before the truncating cast rounds to the nearest integer for values of zero or more:
// 64 * 1.35 = 86.4 becomes 86.
int
scaled(int value, double factor)
{
    return static_cast<int>(value * factor + 0.5);
}

} // namespace

// The frame number comes out through a captured local because the drawing call runs inside the
// callback given to withRim. It stays 0 unless that callback has run by the time withRim returns.
int
addShipFrame(FrameSet& frames, int shipIndex, int delayMs, const ShipPose& pose)
{
    const ShipStyle& style = shipStyle(shipIndex);
    int frame = 0;
    frames.withRim(rimColour(shipIndex), [&] {
        frame = frames.keyed(style.frameWidth, style.frameHeight, delayMs,
                             [&](cairo_t* cr) { drawShip(cr, shipIndex, pose); });
    });
    return frame;
}

int
addHealthFill(FrameSet& frames, int /*shipIndex*/)
{
    return frames.keyed(FILL_WIDTH_PX, FILL_HEIGHT_PX, BAR_DELAY_MS, [](cairo_t* cr) {
        // Moves the origin from the frame's centre to its top left corner, so the code below can
        // use plain pixel coordinates.
        cairo_translate(cr, -FILL_WIDTH_PX / 2.0, -FILL_HEIGHT_PX / 2.0);
        // Only the left part shows as health drops, so the colour runs from red to green.
        cairo_rectangle(cr, 0.0, 0.0, FILL_WIDTH_PX, FILL_HEIGHT_PX);
        cairo_pattern_t* hue = cairo_pattern_create_linear(0.0, 0.0, FILL_WIDTH_PX, 0.0);
        addStop(hue, 0.0, hexColour(0xd81e1e));
        addStop(hue, 0.35, hexColour(0xf5a623));
        addStop(hue, 0.7, hexColour(0x9be22d));
        addStop(hue, 1.0, hexColour(0x2ee87a));
        cairo_set_source(cr, hue);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only the local one.
        cairo_pattern_destroy(hue);
        // cairo_fill cleared the path, so the gloss needs the rectangle again.
        cairo_rectangle(cr, 0.0, 0.0, FILL_WIDTH_PX, FILL_HEIGHT_PX);
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0.0, 0.0, 0.0, FILL_HEIGHT_PX);
        addStop(gloss, 0.0, withAlpha(hexColour(0xffffff), 0.55));
        addStop(gloss, 0.45, withAlpha(hexColour(0xffffff), 0.1));
        addStop(gloss, 0.55, withAlpha(hexColour(0x000000), 0.0));
        addStop(gloss, 1.0, withAlpha(hexColour(0x000000), 0.35));
        cairo_set_source(cr, gloss);
        cairo_fill(cr);
        cairo_pattern_destroy(gloss);
        // Tick marks at x = 10, 20 up to 90, none at the ends. They gather in one path and are
        // filled together after the loop.
        for (int x = 10; x < FILL_WIDTH_PX; x += 10) {
            cairo_rectangle(cr, x - 0.5, 1.0, 1.0, FILL_HEIGHT_PX - 2.0);
        }
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.3);
        cairo_fill(cr);
    });
}

int
addHealthSurround(FrameSet& frames, int shipIndex)
{
    const ShipStyle& style = shipStyle(shipIndex);
    return frames.keyed(SURROUND_WIDTH_PX, SURROUND_HEIGHT_PX, BAR_DELAY_MS, [&](cairo_t* cr) {
        cairo_translate(cr, -SURROUND_WIDTH_PX / 2.0, -SURROUND_HEIGHT_PX / 2.0);
        // The half pixel inset puts the edge on pixel centres, so a 1 px line covers whole pixels
        // instead of blurring over two.
        roundedRectPath(cr, 0.5, 0.5, SURROUND_WIDTH_PX - 1.0, SURROUND_HEIGHT_PX - 1.0, 5.0);
        fillGradient(cr, hexColour(0x5a6470), hexColour(0x1c2128), 0.0, 0.0, 0.0, SURROUND_HEIGHT_PX);
        strokeOutline(cr, 1.0);
        roundedRectPath(cr, 2.0, 2.0, SURROUND_WIDTH_PX - 4.0, SURROUND_HEIGHT_PX - 4.0, 3.5);
        setColour(cr, shade(style.glow, 0.8));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // The well the fill is copied into: 100 x 10 at (5, 5).
        cairo_rectangle(cr, 5.0, 5.0, 100.0, 10.0);
        setColour(cr, hexColour(0x0b0d12));
        cairo_fill(cr);
        // Still uses the 1 px line width set above. The left stroke covers x = 4 to 5 and the
        // right one 105 to 106, so the line frames the well without eating into it.
        cairo_rectangle(cr, 4.5, 4.5, 101.0, 11.0);
        setColour(cr, hexColour(0x000000));
        cairo_stroke(cr);
        // The two studs mirror each other: 1.8 to 3.4 on the left, 106.6 to 108.2 on the right.
        for (double x : {1.8, SURROUND_WIDTH_PX - 3.4}) {
            cairo_rectangle(cr, x, 7.0, 1.6, 6.0);
            setColour(cr, style.accent);
            cairo_fill(cr);
        }
    });
}

void
addBreakup(FrameSet& frames, int shipIndex, const std::vector<int>& delaysMs, double firstT, double lastT)
{
    const ShipStyle& style = shipStyle(shipIndex);
    // Square on the longer side: a 128 x 96 ship gets 128 + 96 = 224 px.
    const int size = std::max(style.frameWidth, style.frameHeight) + BREAKUP_MARGIN_PX;
    const std::size_t count = delaysMs.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Spaces t evenly with both ends included: five delays from 0 to 1 give 0, 0.25, 0.5, 0.75
        // and 1. A single delay takes firstT, which avoids dividing by zero.
        const double t = count == 1 ? firstT : firstT + (lastT - firstT) * static_cast<double>(i) / (count - 1);
        frames.keyed(size, size, scaled(delaysMs[i], DEATH_DELAY_SCALE), [&](cairo_t* cr) {
            // The seed depends on the ship alone, so it is the same in each frame of one break-up.
            drawShipBreakup(cr, shipIndex, t, size / 2.0, 0xDEAD0000ULL + static_cast<std::uint64_t>(shipIndex));
        });
    }
}

// Scales size and delay but not the frame count, so the burst plays longer through slower frames.
void
addDeathBurst(FrameSet& frames, int shipIndex, int count, int size, int delayMs, std::uint64_t seed)
{
    addBlast(frames, count, scaled(size, DEATH_BURST_SIZE_SCALE), scaled(delayMs, DEATH_DELAY_SCALE),
             deathBlastStyle(shipIndex), seed);
}

void
addBlast(FrameSet& frames, int count, int size, int delayMs, const ExplosionStyle& style, std::uint64_t seed)
{
    for (int i = 0; i < count; ++i) {
        addBlastFrame(frames, i, count, size, delayMs, style, seed);
    }
}

void
addBlastFrame(FrameSet& frames, int index, int count, int size, int delayMs, const ExplosionStyle& style,
              std::uint64_t seed)
{
    // The blast's nominal diameter is 80% of the frame: size 100 gives radius 40 and 10 px spare
    // on each side.
    const double radius = size * 0.4;
    // For index 0 to count - 1, t stays strictly between 0 and 1: ten frames run from 0.045 to
    // 0.945. The count must not be zero.
    const double t = (index + 0.45) / count;
    frames.keyed(size, size, delayMs, [&](cairo_t* cr) { explosion(cr, 0.0, 0.0, radius, t, style, seed); });
}

} // namespace datagen
