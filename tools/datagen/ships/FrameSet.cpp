// Frame-by-frame building of an animation file with numbered image names.
#include "ships/FrameSet.h"

#include <cstdio>

#include "core/Canvas.h"

namespace datagen {

// Draws each frame on its own canvas, then adds it to the animation file under the prefix and a
// running number. That number comes from the frame count before the frame is added, so names
// follow the order of calls.
FrameSet::FrameSet(const std::string& root, const std::string& datPath, std::string imagePrefix)
    : file(root, datPath), prefix(std::move(imagePrefix))
{
}

std::string
FrameSet::nextName(const char* extension) const
{
    char number[16];
    // Two digits are a minimum: 7 becomes 07 and 123 stays 123.
    std::snprintf(number, sizeof number, "%02d", count() + 1);
    return prefix + number + extension;
}

int
FrameSet::keyed(int width, int height, int delayMs, const Draw& draw, int alpha)
{
    Canvas canvas(width, height);
    cairo_translate(canvas.cr(), width / 2.0, height / 2.0);
    draw(canvas.cr());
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
