// Rendering and measuring text with one TrueType face.
#include "graphics/Font.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Uint8 FULL_INTENSITY = 255;

// SDL rectangles hold 16-bit corners; far-off positions are pinned rather than wrapped.
Sint16
toCorner(int value)
{
    return static_cast<Sint16>(
        std::clamp(value, int{std::numeric_limits<Sint16>::min()}, int{std::numeric_limits<Sint16>::max()}));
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
        blitText(SurfacePtr(TTF_RenderText_Solid(face.get(), text.c_str(), colour)), x, y);
    } else if (encoding == UTF8) {
        blitText(SurfacePtr(TTF_RenderUTF8_Solid(face.get(), text.c_str(), colour)), x, y);
    }
}

void
Font::drawBlended(const std::string& text, int x, int y)
{
    if (!face) {
        return;
    }
    if (encoding == LATIN1) {
        blitText(SurfacePtr(TTF_RenderText_Blended(face.get(), text.c_str(), colour)), x, y);
    } else if (encoding == UTF8) {
        blitText(SurfacePtr(TTF_RenderUTF8_Blended(face.get(), text.c_str(), colour)), x, y);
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
Font::blitText(SurfacePtr textImage, int x, int y)
{
    if (!textImage || screen == nullptr) {
        return;
    }
    destination = SDL_Rect{toCorner(x), toCorner(y), 0, 0};
    SDL_BlitSurface(textImage.get(), nullptr, screen, &destination);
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
