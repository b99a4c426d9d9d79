// Rendering and measuring text with one TrueType face.
#include "graphics/Font.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "base/ErrorLog.h"
#include "graphics/ScreenRect.h"
#include "graphics/ScreenUpdates.h"

namespace {

constexpr Uint8 FULL_INTENSITY = 255;
// Fitting a face to a line height: the smallest size tried, and how many single-size
// steps may follow the first estimate (the estimate is off by a pixel or two at most).
constexpr int MIN_FITTED_POINTS = 4;
constexpr int MAX_FITTING_STEPS = 16;
// Names the file that records every drawn text for the layout checks; unset, nothing
// is recorded.
constexpr const char* TEXT_BOX_LOG_VARIABLE = "VOIDARC_TEXT_BOXES";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The open record of drawn texts, or null when none was asked for. Looked up once.
std::FILE*
textBoxLog()
{
    static const std::unique_ptr<std::FILE, FileCloser> log = [] {
        const char* fileName = std::getenv(TEXT_BOX_LOG_VARIABLE);
        std::FILE* file = (fileName != nullptr && *fileName != '\0') ? std::fopen(fileName, "a") : nullptr;
        if (file != nullptr) {
            // Whole lines reach the file at once, so a reader never sees half a box.
            std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
        }
        return std::unique_ptr<std::FILE, FileCloser>(file);
    }();
    return log.get();
}

// One line per drawn text: its box on the screen (left, top, width, height, before
// clipping) and the text itself.
void
recordTextBox(int x, int y, int width, int height, const std::string& text)
{
    if (std::FILE* log = textBoxLog()) {
        std::fprintf(log, "%d %d %d %d %s\n", x, y, width, height, text.c_str());
    }
}

Uint8
toComponent(int value)
{
    return static_cast<Uint8>(value & FULL_INTENSITY);
}

} // namespace

void
Font::FaceCloser::operator()(TTF_Font* font) const
{
    // Stopping the text library already released every face with it; closing one
    // afterwards would touch freed memory.
    if (TTF_WasInit()) {
        TTF_CloseFont(font);
    }
}

void
Font::open(SDL_Surface* mainScreen, const std::string& fileName, int pointSize)
{
    colour = SDL_Color{FULL_INTENSITY, FULL_INTENSITY, FULL_INTENSITY, 0};
    encoding = LATIN1;
    screen = mainScreen;
    face.reset(TTF_OpenFont(fileName.c_str(), pointSize));
    if (!face) {
        // Every menu opens the same faces; the log keeps one line per file.
        logError("ERROR: Attempting to load font " + fileName + " was unsuccessful.");
    }
}

void
Font::open(SDL_Surface* mainScreen, const std::string& fileName, int pointSize, int lineHeightPx)
{
    open(mainScreen, fileName, pointSize);
    const int naturalHeight = lineHeight();
    if (naturalHeight <= 0 || lineHeightPx <= 0) {
        return;
    }
    // Line heights grow almost in proportion to the size: start from the proportional
    // estimate and step to the largest size that still fits.
    const auto heightAt = [&fileName](int points) {
        FacePtr trial(TTF_OpenFont(fileName.c_str(), points));
        return trial ? TTF_FontHeight(trial.get()) : std::numeric_limits<int>::max();
    };
    int points = std::max(MIN_FITTED_POINTS, pointSize * lineHeightPx / naturalHeight);
    for (int step = 0; step < MAX_FITTING_STEPS && points > MIN_FITTED_POINTS && heightAt(points) > lineHeightPx;
         ++step) {
        --points;
    }
    for (int step = 0; step < MAX_FITTING_STEPS && heightAt(points + 1) <= lineHeightPx; ++step) {
        ++points;
    }
    if (points != pointSize) {
        face.reset(TTF_OpenFont(fileName.c_str(), points));
    }
}

void
Font::setColor(int red, int green, int blue)
{
    colour = SDL_Color{toComponent(red), toComponent(green), toComponent(blue), 0};
}

void
Font::setBold()
{
    if (face) {
        TTF_SetFontStyle(face.get(), TTF_STYLE_BOLD);
    }
}

void
Font::drawSolid(const std::string& text, int x, int y)
{
    if (!face) {
        return;
    }
    if (encoding == LATIN1) {
        blitText(SurfacePtr(TTF_RenderText_Solid(face.get(), text.c_str(), colour)), text, x, y);
    } else if (encoding == UTF8) {
        blitText(SurfacePtr(TTF_RenderUTF8_Solid(face.get(), text.c_str(), colour)), text, x, y);
    }
}

void
Font::drawBlended(const std::string& text, int x, int y)
{
    if (!face) {
        return;
    }
    if (encoding == LATIN1) {
        blitText(SurfacePtr(TTF_RenderText_Blended(face.get(), text.c_str(), colour)), text, x, y);
    } else if (encoding == UTF8) {
        blitText(SurfacePtr(TTF_RenderUTF8_Blended(face.get(), text.c_str(), colour)), text, x, y);
    }
}

int
Font::textWidth(const std::string& text) const
{
    return measure(text).width;
}

int
Font::textHeight(const std::string& text) const
{
    return measure(text).height;
}

void
Font::noteStillShown(const std::string& text, int x, int y) const
{
    if (textBoxLog() == nullptr) {
        return;
    }
    const TextSize size = measure(text);
    if (size.width > 0 && size.height > 0) {
        recordTextBox(x, y, size.width, size.height, text);
    }
}

int
Font::lineHeight() const
{
    return face ? TTF_FontHeight(face.get()) : 0;
}

void
Font::blitText(SurfacePtr textImage, const std::string& text, int x, int y)
{
    if (!textImage || screen == nullptr) {
        return;
    }
    destination = SDL_Rect{rects::toCorner(x), rects::toCorner(y), 0, 0};
    blitToScreen(textImage.get(), nullptr, screen, &destination);
    recordTextBox(x, y, textImage->w, textImage->h, text);
}

Font::TextSize
Font::measure(const std::string& text) const
{
    TextSize size;
    if (!face) {
        return size;
    }
    int width = 0;
    int height = 0;
    bool measured = false;
    if (encoding == LATIN1) {
        measured = TTF_SizeText(face.get(), text.c_str(), &width, &height) == 0;
    } else if (encoding == UTF8) {
        measured = TTF_SizeUTF8(face.get(), text.c_str(), &width, &height) == 0;
    }
    if (measured) {
        size.width = width;
        size.height = height;
    }
    return size;
}
