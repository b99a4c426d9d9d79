// Collects the frames of one animation file (.dat) and writes the file, its
// frame images and a contact sheet.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/FrameRange.h"
#include "core/Canvas.h"

namespace datagen {

class AnimationFile {
public:
    // datPath is relative to the data root's parent (e.g. "Data/Ships/Helix/Helix.dat");
    // root is the runnable folder the tree is written into.
    AnimationFile(std::string root, std::string datPath);

    // Appends a colour-keyed BMP frame (key KEY_COLOUR). alpha: -1 or 0..255.
    // imageName is the file name inside the .dat's folder, e.g. "Helix01.bmp".
    // Returns the new frame's number (from 1).
    int addKeyed(const Canvas& canvas, const std::string& imageName, int delayMs, int alpha = -1);
    // Appends a frame with no colour key: ".bmp" names are written opaque, ".jpg" as JPEG.
    int addOpaque(const Canvas& canvas, const std::string& imageName, int delayMs, int alpha = -1);
    // Repeats an already-written image as another frame (same file name, own delay).
    int addRepeat(int frameNumber, int delayMs);

    int frameCount() const { return static_cast<int>(records.size()); }

    // The game reads frames by number, so a writer marks where each named range
    // begins (before its first frame is added) and ends (after its last); a
    // range that lands elsewhere is reported and makes finish() fail.
    void beginRange(const FrameRange& range, const char* name);
    void endRange(const FrameRange& range, const char* name);
    // Checks that write() adds exactly the frames of range.
    template <typename Write>
    void writeRange(const FrameRange& range, const char* name, Write&& write)
    {
        beginRange(range, name);
        write();
        endRange(range, name);
    }

    // Writes the .dat; also writes a PNG contact sheet of every frame with its
    // number into sheetDir (may be empty to skip). Fails when the file does not
    // hold exactly expectedFrames frames or a range check failed.
    bool finish(const std::string& sheetDir, int expectedFrames);

private:
    struct Record {
        int red, green, blue, alpha, delayMs;
        std::string imagePath; // relative to root, as written in the .dat
        int width, height;
        std::shared_ptr<cairo_surface_t> thumbnail; // the frame as the game shows it, for the sheet
    };

    int add(const Canvas& canvas, const std::string& imageName, int delayMs, int alpha, bool keyed);
    void misplaced(const FrameRange& range, const char* name, const char* edge, int frame);
    bool writeSheet(const std::string& sheetDir) const;

    std::string root;
    std::string datPath;
    std::string folder;
    std::vector<Record> records;
    bool failed = false;
    bool rangeMisplaced = false;
};

} // namespace datagen
