// Builds one animation file frame by frame: each frame is drawn on a fresh
// canvas with the origin at its centre and named after the file and its number.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "core/AnimationFile.h"

namespace datagen {

class FrameSet {
public:
    using Draw = std::function<void(cairo_t*)>;

    // datPath e.g. "Data/Ships/Blade/Blade.dat"; frame images become "Blade01.bmp" ...
    FrameSet(const std::string& root, const std::string& datPath, std::string imagePrefix);

    // A colour-keyed frame of the given size; returns its frame number.
    int keyed(int width, int height, int delayMs, const Draw& draw, int alpha = -1);
    // An opaque frame: ".bmp" when jpeg is false, else ".jpg".
    int opaque(int width, int height, int delayMs, const Draw& draw, bool jpeg = false);
    int repeat(int frameNumber, int delayMs) { return file.addRepeat(frameNumber, delayMs); }

    int count() const { return file.frameCount(); }
    // Checks that the file holds exactly the expected number of frames, then writes it.
    bool finish(const std::string& sheetDir, int expectedFrames);

private:
    std::string nextName(const char* extension) const;

    AnimationFile file;
    std::string prefix;
};

} // namespace datagen
