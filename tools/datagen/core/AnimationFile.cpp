// Writes the frame images and the .dat of one animation file, and its contact sheet.
#include "core/AnimationFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Fonts.h"
#include "core/Paint.h"

namespace datagen {

namespace {

// Builds one animation frame by frame: each add call writes its image to disk at once and keeps a
// record with a thumbnail, and finish() turns the records into the text .dat and, if asked, a PNG
// sheet. Problems don't stop the work; they set failed, which stays set and makes finish() return
// false. Frames are numbered from 1 in the order they are added, so range checks have to be called
// between the right add calls and finish() comes after them all.
constexpr int THUMBNAIL_MAX_PX = 180;
// Doubling a side of 90 gives 180, so enlarged thumbnails stay within THUMBNAIL_MAX_PX too.
constexpr int SMALL_FRAME_PX = 90;
constexpr int SHEET_MAX_WIDTH_PX = 1600;
constexpr int CELL_PADDING_PX = 8;
constexpr int CELL_LABEL_PX = 16;
constexpr int CHECKER_PX = 8;
constexpr double LABEL_SIZE_PX = 11.0;

using SurfacePtr = std::shared_ptr<cairo_surface_t>;

// The deleter releases the surface with its last owner, which lets repeated frames share one
// thumbnail.
SurfacePtr
makeSurface(int width, int height)
{
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
}

// A scaled-down copy of what the game will show of this frame.
SurfacePtr
thumbnailOf(const Canvas& canvas, bool keyed)
{
    SurfacePtr shown = makeSurface(canvas.width(), canvas.height());
    if (keyed) {
        // These pixels have alpha 0 or 255 only, so they are already valid premultiplied ARGB32
        // and can be copied in unchanged.
        const std::vector<std::uint32_t> pixels = canvas.keyedPixels();
        unsigned char* data = cairo_image_surface_get_data(shown.get());
        const int stride = cairo_image_surface_get_stride(shown.get());
        for (int y = 0; y < canvas.height(); ++y) {
            // Copied row by row because the surface's stride may be wider than the tightly packed
            // source rows.
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * canvas.width(), canvas.width(),
                        reinterpret_cast<std::uint32_t*>(data + y * stride));
        }
        // Cairo has to be told that the memory was changed behind its back before it draws from
        // this surface.
        cairo_surface_mark_dirty(shown.get());
    } else {
        cairo_t* cr = cairo_create(shown.get());
        // Black goes underneath because the opaque image writers flatten partial alpha over black
        // as well.
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, canvas.surface(), 0.0, 0.0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    const int longest = std::max(canvas.width(), canvas.height());
    // Small sprites are shown doubled, pixel for pixel, so their edges can be judged.
    const double scale = longest <= SMALL_FRAME_PX ? 2.0 : std::min(1.0, static_cast<double>(THUMBNAIL_MAX_PX) / longest);
    // An exact comparison works here: sides of 91 to 180 yield precisely 1.0. A 640x480 frame
    // instead gets 180/640 = 0.28125 and becomes 180x135.
    if (scale == 1.0) {
        return shown;
    }
    // Keeps very thin frames visible: 1000x2 scales by 0.18, and its height of 0.36 would round to
    // 0.
    const int width = std::max(1, static_cast<int>(std::lround(canvas.width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(canvas.height() * scale)));
    SurfacePtr small = makeSurface(width, height);
    cairo_t* cr = cairo_create(small.get());
    // The scale must be set before the source, since cairo fixes a source to the coordinate system
    // in force when it is set.
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, shown.get(), 0.0, 0.0);
    cairo_pattern_set_filter(cairo_get_source(cr), scale > 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return small;
}

std::string
folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

// folder is computed from the member datPath, as datFile has been moved from by then; datPath must
// therefore stay declared before folder.
AnimationFile::AnimationFile(std::string rootFolder, std::string datFile)
    : root(std::move(rootFolder)), datPath(std::move(datFile)), folder(folderOf(datPath))
{
}

// Appends the record even when the image could not be written, so later frames keep their numbers
// and the failure surfaces in finish().
int
AnimationFile::add(const Canvas& canvas, const std::string& imageName, int delayMs, int alpha, bool keyed)
{
    const std::string imagePath = folder.empty() ? imageName : folder + "/" + imageName;
    const std::string target = root + "/" + imagePath;
    bool written = false;
    if (keyed) {
        written = canvas.writeKeyedBmp(target);
    } else {
        // The ending is compared in lower case, so "Back.JPG" is a JPEG too; any other ending goes
        // to the BMP writer.
        std::string lower = imageName;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const bool jpeg = lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".jpg") == 0;
        written = jpeg ? canvas.writeJpeg(target) : canvas.writeOpaqueBmp(target);
    }
    failed = failed || !written;
    // Three times -1 in the .dat stands for a frame without a colour key.
    const Rgb key = keyed ? KEY_COLOUR : Rgb{-1, -1, -1};
    records.push_back(Record{key.r, key.g, key.b, alpha, delayMs, imagePath, canvas.width(), canvas.height(),
                             thumbnailOf(canvas, keyed)});
    return frameCount();
}

int
AnimationFile::addKeyed(const Canvas& canvas, const std::string& imageName, int delayMs, int alpha)
{
    return add(canvas, imageName, delayMs, alpha, true);
}

int
AnimationFile::addOpaque(const Canvas& canvas, const std::string& imageName, int delayMs, int alpha)
{
    return add(canvas, imageName, delayMs, alpha, false);
}

// Copies the whole record, so key colour, alpha and thumbnail carry over and no image is written.
// A number outside 1..frameCount() adds nothing and marks the file as failed.
int
AnimationFile::addRepeat(int frameNumber, int delayMs)
{
    if (frameNumber < 1 || frameNumber > frameCount()) {
        failed = true;
        return frameCount();
    }
    Record copy = records[static_cast<std::size_t>(frameNumber - 1)];
    copy.delayMs = delayMs;
    records.push_back(copy);
    return frameCount();
}

// Compares against the number the next frame will get: a range 5-8 has to begin when exactly 4
// frames exist and end when 8 do.
void
AnimationFile::beginRange(const FrameRange& range, const char* name)
{
    if (frameCount() + 1 != range.first) {
        misplaced(range, name, "begins", frameCount() + 1);
    }
}

void
AnimationFile::endRange(const FrameRange& range, const char* name)
{
    if (frameCount() != range.last) {
        misplaced(range, name, "ends", frameCount());
    }
}

// Only the first misplaced range of a file is reported: every range after it is off as well.
void
AnimationFile::misplaced(const FrameRange& range, const char* name, const char* edge, int frame)
{
    if (!rangeMisplaced) {
        std::fprintf(stderr, "datagen: %s: %s (frames %d-%d) %s at frame %d\n", datPath.c_str(), name, range.first,
                     range.last, edge, frame);
    }
    rangeMisplaced = true;
    failed = true;
}

// The .dat and the sheet are written even after a failed check, so the result can be inspected;
// only the return value tells.
bool
AnimationFile::finish(const std::string& sheetDir, int expectedFrames)
{
    if (frameCount() != expectedFrames) {
        std::fprintf(stderr, "datagen: %s has %d frames, expected %d\n", datPath.c_str(), frameCount(),
                     expectedFrames);
        failed = true;
    }
    std::ostringstream text;
    // The frame count comes first, then one line per frame: key red, green, blue, alpha, delay,
    // image path.
    text << records.size() << "\n";
    for (const Record& record : records) {
        text << record.red << " " << record.green << " " << record.blue << " " << record.alpha << " "
             << record.delayMs << " " << record.imagePath << "\n";
    }
    const std::filesystem::path target = std::filesystem::path(root) / datPath;
    // A folder that can't be created shows up as a failed stream below.
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    // Binary mode keeps line ends as a bare "\n" on Windows as well.
    std::ofstream out(target, std::ios::binary);
    out << text.str();
    // Closed before the stream is tested, so an error while flushing the last bytes also counts.
    out.close();
    bool ok = !failed && static_cast<bool>(out);
    if (!sheetDir.empty()) {
        // writeSheet() stands left of && so that it runs even when ok is already false.
        ok = writeSheet(sheetDir) && ok;
    }
    return ok;
}

bool
AnimationFile::writeSheet(const std::string& sheetDir) const
{
    // Minimum thumbnail area, before padding and label are added; all cells share the size of the
    // largest thumbnail.
    int cellWidth = 64;
    int cellHeight = 32;
    for (const Record& record : records) {
        cellWidth = std::max(cellWidth, cairo_image_surface_get_width(record.thumbnail.get()));
        cellHeight = std::max(cellHeight, cairo_image_surface_get_height(record.thumbnail.get()));
    }
    cellWidth += 2 * CELL_PADDING_PX;
    cellHeight += 2 * CELL_PADDING_PX + CELL_LABEL_PX;
    // With no frames the sheet still gets one empty cell, which avoids a zero-sized canvas.
    const int count = std::max(1, frameCount());
    // For thumbnails 180 wide a cell takes 196, so 1600 / 196 gives 8 columns, and 20 frames need
    // (20 + 7) / 8 = 3 rows.
    const int columns = std::max(1, std::min(count, SHEET_MAX_WIDTH_PX / cellWidth));
    const int rows = (count + columns - 1) / columns;

    Canvas sheet(columns * cellWidth, rows * cellHeight);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    for (int i = 0; i < frameCount(); ++i) {
        const Record& record = records[static_cast<std::size_t>(i)];
        const int cellX = (i % columns) * cellWidth;
        const int cellY = (i / columns) * cellHeight;
        const int thumbWidth = cairo_image_surface_get_width(record.thumbnail.get());
        const int thumbHeight = cairo_image_surface_get_height(record.thumbnail.get());
        const int x = cellX + (cellWidth - thumbWidth) / 2;
        // Centres the thumbnail in the part of the cell above the label strip.
        const int y = cellY + CELL_PADDING_PX + (cellHeight - 2 * CELL_PADDING_PX - CELL_LABEL_PX - thumbHeight) / 2;
        // A checker under keyed frames shows which pixels are transparent.
        for (int cy = 0; cy < thumbHeight; cy += CHECKER_PX) {
            for (int cx = 0; cx < thumbWidth; cx += CHECKER_PX) {
                const bool dark = ((cx / CHECKER_PX) + (cy / CHECKER_PX)) % 2 == 0;
                cairo_set_source_rgb(cr, dark ? 0.05 : 0.09, dark ? 0.06 : 0.10, dark ? 0.1 : 0.16);
                // Tiles at the right and bottom edges are cut so the checker never sticks out past
                // the thumbnail.
                cairo_rectangle(cr, x + cx, y + cy, std::min(CHECKER_PX, thumbWidth - cx),
                                std::min(CHECKER_PX, thumbHeight - cy));
                cairo_fill(cr);
            }
        }
        cairo_set_source_surface(cr, record.thumbnail.get(), x, y);
        cairo_paint(cr);
        std::ostringstream label;
        label << (i + 1) << "  " << record.width << "x" << record.height << "  " << record.delayMs << "ms";
        if (record.alpha >= 0) {
            label << " a" << record.alpha;
        }
        textCentred(cr, sansFace(), LABEL_SIZE_PX, label.str(), cellX + cellWidth / 2.0,
                    cellY + cellHeight - CELL_LABEL_PX / 2.0 - 2.0, hexColour(0xe8e8e8));
    }
    // Only the bare name is kept: "Data/Ships/Helix/Helix.dat" gives "Helix.png".
    const std::string stem = std::filesystem::path(datPath).stem().string();
    return sheet.writePng((std::filesystem::path(sheetDir) / (stem + ".png")).string());
}

} // namespace datagen
