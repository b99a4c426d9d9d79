// The common frame of every screen outside a match: a sprite table, a label table,
// three shared fonts and the screen's own input state.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Font.h"
#include "input/Input.h"

class ScreenUpdates;
class Sprite;
class SpriteBase;

// A screen never draws by itself: it fills both tables when it is loaded and changes
// their entries in update; the entry loop clears the screen and calls draw. A screen
// asks for another screen only by setting its screen code (ScreenState).
class BaseMenu {
public:
    // The font that draws a label; any other value draws with the small font.
    enum LabelFont { SMALL_FONT = 1, MEDIUM_FONT = 2, LARGE_FONT = 3 };

    // One picture, drawn centred on (x, y) from the part of its current frame that
    // starts at (srcX, srcY); a width or height of -1 takes the whole frame.
    struct SpriteEntry {
        Sprite* sprite = nullptr;
        float x = 0.0f;
        float y = 0.0f;
        float srcX = 0.0f;
        float srcY = 0.0f;
        float width = -1.0f;
        float height = -1.0f;
    };

    // One label, drawn with its top-left corner at (x, y) while visible.
    struct TextEntry {
        std::string text;
        float x = 0.0f;
        float y = 0.0f;
        bool visible = false;
        std::int32_t font = SMALL_FONT;
    };

    // Breaks text into exactly lineCount lines of at most lineWidth characters, each
    // break at the last space that keeps the line short enough; lines left over are
    // empty. Only the first lineCount x lineWidth characters are laid out, and a word
    // longer than a line is cut at the line's width.
    static std::vector<std::string> wrapText(const std::string& text, int lineWidth, int lineCount);

protected:
    BaseMenu(int spriteEntries, int textEntries);
    // Screens are owned and destroyed through their own type, never through this base.
    ~BaseMenu() = default;

public:
    BaseMenu(const BaseMenu&) = delete;
    BaseMenu& operator=(const BaseMenu&) = delete;

    // Stores the screen, resets both tables to their blank entries and opens the
    // three fonts. Every screen's own load calls this first, then fills the tables.
    virtual void load(SDL_Surface* mainScreen);
    // One turn of the screen's logic, elapsedMs after the previous turn. Reads the
    // keys (one action per press), changes the tables and may set a new screen code.
    virtual void update(float elapsedMs) = 0;

    // Draws the sprite table in order, then the visible labels over it.
    void draw();
    // Fills the whole screen with black.
    void clear();
    // Draws this turn's picture and shows it, as clear() and draw() would, but only
    // where an entry changed since the last call: the area it covered then and the
    // area it covers now are cleared and drawn again with every entry over them, and
    // only those are shown. Shows nothing when nothing changed; draws and shows the
    // whole screen on the first call after load() or showWhole().
    void drawChanges(ScreenUpdates& updates);
    // The next drawChanges() draws and shows the whole screen: the screen was just
    // made current, or the window was uncovered.
    void showWhole() { wholeNext = true; }
    int getState() const { return state; }
    void setState(int code) { state = code; }

    int getSpriteCount() const { return spriteCount; }
    int getTextCount() const { return textCount; }
    const SpriteEntry& getSpriteEntry(int entry) const;
    const TextEntry& getTextEntry(int entry) const;

protected:
    // Polls this screen's input. True when the keys may act this turn (nothing was
    // held before the poll); otherwise the flags are cleared, so that a held key acts
    // once however long it stays down.
    bool pollPress();
    // pollPress, and a close request ends the game (SCREEN_QUIT). True when the keys
    // may act this turn and the game goes on: what every screen's key reading starts with.
    bool pollKeys();
    const Input& getInput() const { return input; }
    // Steps a row of 1..count one place in direction (+1 down, -1 up), wrapping at both ends.
    static int stepRow(int row, int direction, int count);
    // Escape or player 1's special-weapon key.
    bool isBackPressed() const;
    // Return or player 1's secondary-weapon key.
    bool isConfirmPressed() const;

    // Loads the screen's animation file and binds the listed sprites to it, in table order.
    void bindSprites(SpriteBase& frames, const std::string& fileName, const std::vector<Sprite*>& inTableOrder);
    void setFrames(int entry, int first, int current, int last);
    void setFixedFrame(int entry, int frame);
    void placeSprite(int entry, float x, float y);
    void setSpriteAlpha(int entry, int alpha);
    SpriteEntry& spriteEntry(int entry);

    void setLabel(int entry, const std::string& text, float x, float y, int font = SMALL_FONT);
    TextEntry& textEntry(int entry);
    // Width and height of a label's text in its own font.
    int labelWidth(int entry) const;
    int labelHeight(int entry) const;
    // Moves the label so that it is centred on centreX (integer half of its width).
    void centreLabelOn(int entry, int centreX);
    void centreLabelOnScreen(int entry);
    void rightAlignLabel(int entry, int rightEdge);
    // Wraps text into lineCount consecutive labels from firstEntry.
    void wrapIntoLabels(const std::string& text, int firstEntry, int lineCount, int lineWidth);

    SDL_Surface* getScreen() const { return screen; }
    int getScreenWidth() const;
    int getScreenHeight() const;

private:
    // What a sprite entry put on the screen: nothing, or its picture's part at a place.
    struct ShownSprite {
        bool drawn = false;
        SDL_Rect area{0, 0, 0, 0};
        SDL_Surface* image = nullptr;
        int srcX = 0;
        int srcY = 0;
        int alpha = 0;
        bool operator==(const ShownSprite& other) const;
    };
    // What a label put on the screen: nothing, or its text in its font at a place.
    struct ShownText {
        bool drawn = false;
        SDL_Rect area{0, 0, 0, 0};
        std::string text;
        std::int32_t font = SMALL_FONT;
    };

    Font& fontOf(int font);
    const Font& fontOf(int font) const;
    ShownSprite showing(const SpriteEntry& entry) const;
    // Notes in updates the areas of entries that changed and keeps what they show now.
    void noteChanges(ScreenUpdates& updates);
    // Clears area to black and draws every entry that reaches into it, clipped to it.
    void drawWithin(const SDL_Rect& area);
    void drawLabel(const TextEntry& entry);

    std::vector<SpriteEntry> sprites;
    std::int32_t spriteCount;
    std::int32_t state = 0;
    SDL_Surface* screen = nullptr;
    Input input;
    Font smallFont;
    Font mediumFont;
    Font largeFont;
    std::vector<TextEntry> texts;
    std::int32_t textCount;
    // What each entry showed at the last drawChanges().
    std::vector<ShownSprite> shownSprites;
    std::vector<ShownText> shownTexts;
    // The labels drawn again in this call of drawChanges().
    std::vector<bool> labelsRedrawn;
    bool wholeNext = true;
};
