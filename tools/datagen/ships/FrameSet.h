// Builds one animation file frame by frame: each frame is drawn on a fresh
// canvas with the origin at its centre and named after the file and its number.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/AnimationFile.h"
#include "core/Paint.h"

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
    // Runs write with every keyed frame it adds given a light rim of the colour
    // where its edge is darker (Canvas::rimEdges): ships, shots and mines.
    template <typename Write>
    void withRim(const Colour& colour, Write&& write)
    {
        const std::optional<Colour> outer = rim;
        rim = colour;
        write();
        rim = outer;
    }
    int repeat(int frameNumber, int delayMs) { return file.addRepeat(frameNumber, delayMs); }

    int count() const { return file.frameCount(); }

    // Range checks, as AnimationFile's.
    void beginRange(const FrameRange& range, const char* name) { file.beginRange(range, name); }
    void endRange(const FrameRange& range, const char* name) { file.endRange(range, name); }
    template <typename Write>
    void writeRange(const FrameRange& range, const char* name, Write&& write)
    {
        file.writeRange(range, name, std::forward<Write>(write));
    }

    // Writes the file; fails unless it holds exactly expectedFrames frames and every range check passed.
    bool finish(const std::string& sheetDir, int expectedFrames) { return file.finish(sheetDir, expectedFrames); }

private:
    std::string nextName(const char* extension) const;

    AnimationFile file;
    std::string prefix;
    std::optional<Colour> rim;
};

} // namespace datagen
