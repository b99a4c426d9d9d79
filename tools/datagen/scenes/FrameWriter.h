// Small helpers for adding drawn frames to an animation file.
#pragma once

#include <cstdio>
#include <string>

#include "core/AnimationFile.h"
#include "core/Canvas.h"

namespace datagen {

// "Stem07.bmp": image names numbered by frame.
inline std::string
frameName(const std::string& stem, int number, const std::string& extension = ".bmp")
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return stem + digits + extension;
}

// Draws one colour-keyed frame of width x height; draw(cr, centreX, centreY).
template <typename Draw>
int
addKeyedFrame(AnimationFile& file, int width, int height, const std::string& name, int delayMs, Draw draw,
              int alpha = -1)
{
    Canvas canvas(width, height);
    draw(canvas.cr(), width / 2.0, height / 2.0);
    return file.addKeyed(canvas, name, delayMs, alpha);
}

// Draws one opaque frame (".bmp" or ".jpg" by its name); draw(cr, width, height).
template <typename Draw>
int
addOpaqueFrame(AnimationFile& file, int width, int height, const std::string& name, int delayMs, Draw draw,
               int alpha = -1)
{
    Canvas canvas(width, height);
    draw(canvas.cr(), static_cast<double>(width), static_cast<double>(height));
    return file.addOpaque(canvas, name, delayMs, alpha);
}

} // namespace datagen
