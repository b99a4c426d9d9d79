// One TrueType face at one size and colour, drawing lines of text onto the screen.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "graphics/SurfacePtr.h"

// The text library must have been started before a Font is opened. Text is drawn
// with its top-left corner at the given point; callers centre it themselves with
// textWidth() and textHeight().
class Font final {
private:
    struct FaceCloser {
        void operator()(TTF_Font* font) const;
    };
    using FacePtr = std::unique_ptr<TTF_Font, FaceCloser>;
    struct TextSize {
        int width = 0;
        int height = 0;
    };

public:
    static constexpr int LATIN1 = 1;
    static constexpr int UTF8 = 2;

    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font(Font&&) = default;
    Font& operator=(Font&&) = default;
    ~Font() = default;

    // Resets the colour to white and the encoding to Latin-1. A face that fails to
    // open leaves the font drawing nothing and measuring 0, and is logged (once per
    // file a run).
    void open(SDL_Surface* mainScreen, const std::string& fileName, int pointSize);
    // The same, but sized for a layout that stacks lines lineHeightPx apart: the face
    // is opened at the largest size whose line (ascent, descent and baseline) is no
    // taller than that, so that lines laid out at that pitch never overlap, whatever
    // the face's own proportions. pointSize is where the search starts.
    void open(SDL_Surface* mainScreen, const std::string& fileName, int pointSize, int lineHeightPx);
    // LATIN1 or UTF8; any other value makes the font draw nothing and measure 0.
    void setEncoding(int value) { encoding = value; }
    void setColor(int red, int green, int blue);
    void setBold();

    // Quick one-colour rendering without smoothing.
    void drawSolid(const std::string& text, int x, int y);
    // Anti-aliased rendering blended onto what lies below.
    void drawBlended(const std::string& text, int x, int y);
    // For the record of drawn texts (when one is kept): text still stands at (x, y)
    // from an earlier frame, though it was not drawn again.
    void noteStillShown(const std::string& text, int x, int y) const;
    int textWidth(const std::string& text) const;
    int textHeight(const std::string& text) const;

    int getEncoding() const { return encoding; }
    // The height of every line this font draws (0 without a face).
    int lineHeight() const;

private:
    void blitText(SurfacePtr textImage, const std::string& text, int x, int y);
    // Both 0 when the text cannot be measured.
    TextSize measure(const std::string& text) const;

    SDL_Surface* screen = nullptr;
    FacePtr face;
    SDL_Color colour{0, 0, 0, 0};
    SDL_Rect destination{0, 0, 0, 0};
    int encoding = LATIN1;
};
