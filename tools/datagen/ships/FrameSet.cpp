// Frame-by-frame building of an animation file with numbered image names.
#include "ships/FrameSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Canvas.h"

namespace datagen {

namespace {

// Clamping comes before scaling, so a channel brightened past 1.0 stops at 255 instead of wrapping
// round in the byte. Halves round up: 0.5 * 255 = 127.5 gives 128.
std::uint8_t
channelByte(double channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255.0));
}

} // namespace

FrameSet::FrameSet(const std::string& root, const std::string& datPath, std::string imagePrefix)
    : file(root, datPath), prefix(std::move(imagePrefix))
{
}

std::string
FrameSet::nextName(const char* extension) const
{
    char number[16];
    // count() still excludes the frame being built, so numbering starts at 01; with six frames
    // stored, prefix "Blade" and ".bmp" give "Blade07.bmp".
    std::snprintf(number, sizeof number, "%02d", count() + 1);
    return prefix + number + extension;
}

int
FrameSet::keyed(int width, int height, int delayMs, const Draw& draw, int alpha)
{
    Canvas canvas(width, height);
    cairo_translate(canvas.cr(), width / 2.0, height / 2.0);
    draw(canvas.cr());
    // Set only while withRim runs. The rim has to follow draw, since it works on the finished
    // picture's edges.
    if (rim) {
        canvas.rimEdges(channelByte(rim->r), channelByte(rim->g), channelByte(rim->b));
    }
    return file.addKeyed(canvas, nextName(".bmp"), delayMs, alpha);
}

int
FrameSet::opaque(int width, int height, int delayMs, const Draw& draw, bool jpeg)
{
    Canvas canvas(width, height);
    cairo_translate(canvas.cr(), width / 2.0, height / 2.0);
    draw(canvas.cr());
    return file.addOpaque(canvas, nextName(jpeg ? ".jpg" : ".bmp"), delayMs);
}

} // namespace datagen
