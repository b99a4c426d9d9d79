// Tables, fonts and the one-action-per-press rule shared by every menu screen.
#include "menus/BaseMenu.h"

#include <algorithm>

#include "graphics/ScreenRect.h"
#include "graphics/ScreenUpdates.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteBase.h"
#include "menus/ScreenState.h"

namespace {

// Each font is sized to the pitch at which the screens stack its lines (the rows of
// the selection tables, the credit names, the credit headings), so that neighbouring
// lines never run into each other, whichever face stands behind the file.
constexpr const char* SMALL_FONT_FILE = "Data/Font/ARIAL.TTF";
constexpr int SMALL_FONT_POINTS = 12;
constexpr int SMALL_FONT_LINE_PX = 15;
constexpr const char* MEDIUM_FONT_FILE = "Data/Font/ARIAL.TTF";
constexpr int MEDIUM_FONT_POINTS = 20;
constexpr int MEDIUM_FONT_LINE_PX = 25;
constexpr const char* LARGE_FONT_FILE = "Data/Font/NASALIZA.TTF";
constexpr int LARGE_FONT_POINTS = 80;
constexpr int LARGE_FONT_LINE_PX = 75;
constexpr int LARGE_FONT_RED = 0;
constexpr int LARGE_FONT_GREEN = 150;
constexpr int LARGE_FONT_BLUE = 200;

// Compared field by field because SDL_Rect has no equality operator of its own.
bool
sameRectangle(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Strict comparisons make the right and bottom edges exclusive: an area covering x 0 to 9 (x 0, w
// 10) does not overlap one that starts at x 10, so neighbours that merely touch are not drawn
// again.
bool
overlaps(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

// Two entries that drew nothing are equal whatever their other fields hold. Otherwise the picture
// is compared by surface address, so new pixels painted into the same surface do not count as a
// change.
bool
BaseMenu::ShownSprite::operator==(const ShownSprite& other) const
{
    if (drawn != other.drawn) {
        return false;
    }
    return !drawn
        || (sameRectangle(area, other.area) && image == other.image && srcX == other.srcX && srcY == other.srcY
            && alpha == other.alpha);
}

// Walks pos through the text, one line per turn. With "one two three", width 8 and two lines, the
// last space at or before index 8 is at 7, so line one is "one two" and pos becomes 8; the five
// characters left fit, so line two is "three".
std::vector<std::string>
BaseMenu::wrapText(const std::string& text, int lineWidth, int lineCount)
{
    std::vector<std::string> lines(static_cast<std::size_t>(std::max(lineCount, 0)));
    if (lineWidth <= 0) {
        return lines;
    }
    // Signed, because length - width below goes negative for a text shorter than one line; an
    // unsigned difference would wrap round to a huge number.
    const long length = static_cast<long>(text.size());
    // Measured in characters of the source text, so the spaces dropped at breaks count towards it
    // as well.
    const long limit = static_cast<long>(lineWidth) * lineCount;
    const long width = lineWidth;
    long pos = 0;
    for (std::string& line : lines) {
        if (pos >= length || pos >= limit) {
            break;
        }
        // What is left fits on one line, so it is taken whole without looking for a space. Moving
        // pos to length ends the loop on the next turn and leaves later lines empty.
        if (pos >= length - width) {
            line = text.substr(static_cast<std::size_t>(pos));
            pos = length;
            continue;
        }
        // The search begins one place past the last character that fits, so a word ending exactly
        // at the width stays whole. A space found before pos belongs to an earlier line and is no
        // use as a break.
        const std::size_t space = text.rfind(' ', static_cast<std::size_t>(pos + width));
        if (space == std::string::npos || static_cast<long>(space) < pos) {
            // A word longer than a whole line: cut it, so that every line makes progress.
            line = text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(width));
            pos += width;
        } else {
            // The space at the break goes to neither line: the copy stops before it and pos
            // resumes after it.
            line = text.substr(static_cast<std::size_t>(pos), space - static_cast<std::size_t>(pos));
            pos = static_cast<long>(space) + 1;
        }
    }
    if (!lines.empty() && lines.back().size() > static_cast<std::size_t>(lineWidth)) {
        lines.back().resize(static_cast<std::size_t>(lineWidth));
    }
    return lines;
}

// A negative count is taken as zero. The counts are kept beside the tables because load() builds
// the tables anew from them.
BaseMenu::BaseMenu(int spriteEntries, int textEntries)
    : sprites(static_cast<std::size_t>(std::max(spriteEntries, 0)))
    , spriteCount(std::max(spriteEntries, 0))
    , texts(static_cast<std::size_t>(std::max(textEntries, 0)))
    , textCount(std::max(textEntries, 0))
{
}

// Can be called again: it drops every binding, label and record of the previous load. The record
// tables get the same sizes as the entry tables because the drawing code uses one index for both.
void
BaseMenu::load(SDL_Surface* mainScreen)
{
    screen = mainScreen;
    sprites.assign(static_cast<std::size_t>(spriteCount), SpriteEntry{});
    texts.assign(static_cast<std::size_t>(textCount), TextEntry{});
    shownSprites.assign(static_cast<std::size_t>(spriteCount), ShownSprite{});
    shownTexts.assign(static_cast<std::size_t>(textCount), ShownText{});
    labelsRedrawn.assign(static_cast<std::size_t>(textCount), false);
    // The blank records say nothing about what the surface holds now, so the first picture has to
    // cover all of it.
    wholeNext = true;

    smallFont.open(screen, SMALL_FONT_FILE, SMALL_FONT_POINTS, SMALL_FONT_LINE_PX);
    mediumFont.open(screen, MEDIUM_FONT_FILE, MEDIUM_FONT_POINTS, MEDIUM_FONT_LINE_PX);
    mediumFont.setEncoding(Font::UTF8);
    mediumFont.setBold();
    largeFont.open(screen, LARGE_FONT_FILE, LARGE_FONT_POINTS, LARGE_FONT_LINE_PX);
    largeFont.setEncoding(Font::UTF8);
    largeFont.setColor(LARGE_FONT_RED, LARGE_FONT_GREEN, LARGE_FONT_BLUE);
}

void
BaseMenu::draw()
{
    for (const SpriteEntry& entry : sprites) {
        // An entry that bindSprites() did not reach has no sprite and is passed over.
        if (entry.sprite != nullptr) {
            entry.sprite->drawPart(static_cast<int>(entry.x), static_cast<int>(entry.y), static_cast<int>(entry.srcX),
                                   static_cast<int>(entry.srcY), static_cast<int>(entry.width),
                                   static_cast<int>(entry.height));
        }
    }
    for (const TextEntry& entry : texts) {
        if (entry.visible) {
            drawLabel(entry);
        }
    }
}

// Any font value other than large or medium takes the small font, the same fallback as fontOf(),
// so measuring and drawing a label agree on its font.
void
BaseMenu::drawLabel(const TextEntry& entry)
{
    const int x = static_cast<int>(entry.x);
    const int y = static_cast<int>(entry.y);
    if (entry.font == LARGE_FONT || entry.font == MEDIUM_FONT) {
        fontOf(entry.font).drawBlended(entry.text, x, y);
    } else {
        smallFont.drawSolid(entry.text, x, y);
    }
}

void
BaseMenu::clear()
{
    if (screen != nullptr) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    }
}

// Works in three steps: noteChanges() compares the tables with the records and collects areas,
// then either the whole screen or each of those areas is drawn, and present() shows the result.
void
BaseMenu::drawChanges(ScreenUpdates& updates)
{
    if (screen == nullptr) {
        return;
    }
    updates.setScreen(screen);
    // Runs before a whole redraw too, so that the records match this picture and the next call
    // compares with what is really on the screen.
    noteChanges(updates);
    if (wholeNext) {
        updates.addWholeScreen();
        wholeNext = false;
    }
    // The updates object is asked, not wholeNext, so a whole-screen state it reached in another
    // way also leads to the full redraw.
    if (updates.isWholeScreen()) {
        clear();
        draw();
    } else {
        // The marks belong to one call. drawWithin() sets them, and a label that reaches into
        // several areas is simply marked more than once.
        std::fill(labelsRedrawn.begin(), labelsRedrawn.end(), false);
        for (int area = 0; area < updates.getCount(); ++area) {
            drawWithin(updates.getRect(area));
        }
        // The record of drawn texts lists every label a frame shows, drawn again or not.
        for (std::size_t entry = 0; entry < texts.size(); ++entry) {
            const TextEntry& label = texts[entry];
            if (label.visible && !labelsRedrawn[entry]) {
                fontOf(label.font).noteStillShown(label.text, static_cast<int>(label.x), static_cast<int>(label.y));
            }
        }
    }
    updates.present();
}

// Works out what an entry would put on the screen without drawing it. Each early return hands back
// the blank record, which means nothing drawn; this covers an unbound entry, a finished sprite, a
// frame without a picture and full transparency.
BaseMenu::ShownSprite
BaseMenu::showing(const SpriteEntry& entry) const
{
    ShownSprite shown;
    const Sprite* sprite = entry.sprite;
    if (sprite == nullptr || sprite->isFinished()) {
        return shown;
    }
    SDL_Surface* image = sprite->getFrameImage(sprite->getFrame());
    if (image == nullptr) {
        return shown;
    }
    // Blending a picture at alpha 0 leaves the screen as it was: such a sprite (a
    // band waiting for its turn, an entry before it fades in) need not be drawn.
    // The sprite's alpha, else its frame's (a frame with none of its own is opaque),
    // taken as the byte the blit uses.
    const int frameAlpha = sprite->getBase()->getAlpha(sprite->getFrame());
    // A sprite alpha of -1 with a frame alpha of 128 gives 128. If both are negative the picture
    // counts as opaque and goes on to be drawn. The cast below turns 256 into 0, so that value
    // counts as invisible.
    const int alpha = sprite->getAlpha() >= 0 ? sprite->getAlpha() : frameAlpha;
    if (alpha >= 0 && static_cast<Uint8>(alpha) == 0) {
        return shown;
    }
    // The part and place Sprite::drawPart takes for these numbers.
    int width = static_cast<int>(entry.width);
    int height = static_cast<int>(entry.height);
    // Both -1 and a size beyond the picture become the picture's full size: for a picture 300
    // wide, -1 and 500 each give 300.
    if (width < 0 || width > image->w) {
        width = image->w;
    }
    if (height < 0 || height > image->h) {
        height = image->h;
    }
    shown.drawn = true;
    // The entry's position is the centre, the area's is the top-left corner. Halves are whole
    // numbers: x 200 with width 101 starts at 150.
    shown.area = rects::screenRect(static_cast<int>(entry.x) - width / 2, static_cast<int>(entry.y) - height / 2, width, height);
    shown.image = image;
    shown.srcX = static_cast<int>(entry.srcX);
    shown.srcY = static_cast<int>(entry.srcY);
    // The sprite's own number is recorded, not the resolved one; the frame's alpha serves only for
    // the visibility test above.
    shown.alpha = sprite->getAlpha();
    return shown;
}

// Must run before drawWithin(), which picks what to draw from the records updated here. For a
// changed entry both areas are added: the old one to wipe what was there, the new one to show what
// is there now.
void
BaseMenu::noteChanges(ScreenUpdates& updates)
{
    for (std::size_t entry = 0; entry < sprites.size(); ++entry) {
        const ShownSprite now = showing(sprites[entry]);
        ShownSprite& before = shownSprites[entry];
        if (now == before) {
            continue;
        }
        if (before.drawn) {
            updates.add(before.area);
        }
        if (now.drawn) {
            updates.add(now.area);
        }
        before = now;
    }
    for (std::size_t entry = 0; entry < texts.size(); ++entry) {
        const TextEntry& label = texts[entry];
        ShownText& before = shownTexts[entry];
        // A label that kept its text and font also kept its size, so the measuring below is
        // skipped and the size is carried over from the old area.
        const bool sameText = before.drawn && label.visible && before.font == label.font && before.text == label.text;
        SDL_Rect area = before.area;
        if (label.visible && !sameText) {
            const Font& font = fontOf(label.font);
            area = rects::screenRect(0, 0, font.textWidth(label.text), font.textHeight(label.text));
        }
        // Cut to a whole number first, as drawLabel() does, so a move from 10.2 to 10.7 changes no
        // pixel and causes no redraw.
        area.x = static_cast<Sint16>(static_cast<int>(label.x));
        area.y = static_cast<Sint16>(static_cast<int>(label.y));
        // Nothing to do for a label that stays hidden, even if its text changed meanwhile, or for
        // a visible one with the same text, font and place.
        if (before.drawn == label.visible && (!label.visible || (sameText && sameRectangle(area, before.area)))) {
            continue;
        }
        if (before.drawn) {
            updates.add(before.area);
        }
        if (label.visible) {
            updates.add(area);
        }
        before.drawn = label.visible;
        before.area = area;
        // A label that only moved skips the string copy.
        if (!sameText) {
            before.text = label.text;
            before.font = label.font;
        }
    }
}

// The black fill also wipes unchanged entries inside the area, so every recorded entry that
// reaches into it is drawn again, in table order and labels last, which keeps the layering of
// draw().
void
BaseMenu::drawWithin(const SDL_Rect& area)
{
    // SDL gets a copy, so area stays as given for the overlap tests below.
    SDL_Rect clip = area;
    SDL_SetClipRect(screen, &clip);
    SDL_FillRect(screen, &clip, SDL_MapRGB(screen->format, 0, 0, 0));
    for (std::size_t entry = 0; entry < sprites.size(); ++entry) {
        const SpriteEntry& part = sprites[entry];
        // A record marked as drawn implies a bound sprite, since showing() returns a blank record
        // for a null one; hence no null test before the call.
        if (shownSprites[entry].drawn && overlaps(shownSprites[entry].area, area)) {
            part.sprite->drawPart(static_cast<int>(part.x), static_cast<int>(part.y), static_cast<int>(part.srcX),
                                  static_cast<int>(part.srcY), static_cast<int>(part.width),
                                  static_cast<int>(part.height));
        }
    }
    for (std::size_t entry = 0; entry < texts.size(); ++entry) {
        if (shownTexts[entry].drawn && overlaps(shownTexts[entry].area, area)) {
            drawLabel(texts[entry]);
            // Tells drawChanges() that this label needs no separate note as still shown.
            labelsRedrawn[entry] = true;
        }
    }
    // A null rectangle opens the clip to the whole surface again; otherwise later drawing would be
    // cut to this area.
    SDL_SetClipRect(screen, nullptr);
}

// An index outside the table throws std::out_of_range; a negative one becomes a huge unsigned
// number and throws as well.
const BaseMenu::SpriteEntry&
BaseMenu::getSpriteEntry(int entry) const
{
    return sprites.at(static_cast<std::size_t>(entry));
}

const BaseMenu::TextEntry&
BaseMenu::getTextEntry(int entry) const
{
    return texts.at(static_cast<std::size_t>(entry));
}

bool
BaseMenu::pollPress()
{
    input.poll();
    if (input.isReady()) {
        return true;
    }
    input.reset();
    return false;
}

// After a close request it returns false, so the caller leaves its key handling before another key
// can replace the quit code.
bool
BaseMenu::pollKeys()
{
    if (!pollPress()) {
        return false;
    }
    if (input.isQuit()) {
        setState(SCREEN_QUIT);
        return false;
    }
    return true;
}

// With five rows, one step down from 5 gives 1 and one step up from 1 gives 5. A longer step past
// an end also lands on the opposite end; the excess is not carried over.
int
BaseMenu::stepRow(int row, int direction, int count)
{
    const int next = row + direction;
    if (next < 1) {
        return count;
    }
    return next > count ? 1 : next;
}

bool
BaseMenu::isBackPressed() const
{
    return input.isEscape() || input.isP1Special();
}

bool
BaseMenu::isConfirmPressed() const
{
    return input.isEnter() || input.isP1Secondary();
}

// Needs load() first, which sets the screen and empties the table. The table keeps plain pointers,
// so the sprites must outlive their use in it, and none may be null.
void
BaseMenu::bindSprites(SpriteBase& frames, const std::string& fileName, const std::vector<Sprite*>& inTableOrder)
{
    frames.load(fileName, screen);
    // If the list and the table differ in length, the surplus on either side is ignored.
    const std::size_t bound = std::min(inTableOrder.size(), sprites.size());
    for (std::size_t entry = 0; entry < bound; ++entry) {
        sprites[entry].sprite = inTableOrder[entry];
        inTableOrder[entry]->init(&frames, nullptr);
    }
}

// Does nothing for an entry without a sprite, but a bad index still throws.
void
BaseMenu::setFrames(int entry, int first, int current, int last)
{
    Sprite* sprite = spriteEntry(entry).sprite;
    if (sprite != nullptr) {
        sprite->setFirstFrame(first);
        sprite->setFrame(current);
        sprite->setLastFrame(last);
    }
}

void
BaseMenu::setFixedFrame(int entry, int frame)
{
    setFrames(entry, frame, frame, frame);
}

void
BaseMenu::placeSprite(int entry, float x, float y)
{
    SpriteEntry& placed = spriteEntry(entry);
    placed.x = x;
    placed.y = y;
}

// Alpha lives in the sprite and not in the table entry, so an unbound entry has nowhere to keep
// it.
void
BaseMenu::setSpriteAlpha(int entry, int alpha)
{
    Sprite* sprite = spriteEntry(entry).sprite;
    if (sprite != nullptr) {
        sprite->setAlpha(alpha);
    }
}

// Callers may write to the entry directly: changes are found by comparison at the next
// drawChanges(), so nothing has to be reported.
BaseMenu::SpriteEntry&
BaseMenu::spriteEntry(int entry)
{
    return sprites.at(static_cast<std::size_t>(entry));
}

// Also makes the label visible, so a caller that wants it hidden must switch it off afterwards.
void
BaseMenu::setLabel(int entry, const std::string& text, float x, float y, int font)
{
    TextEntry& label = textEntry(entry);
    label.text = text;
    label.x = x;
    label.y = y;
    label.font = font;
    label.visible = true;
}

BaseMenu::TextEntry&
BaseMenu::textEntry(int entry)
{
    return texts.at(static_cast<std::size_t>(entry));
}

int
BaseMenu::labelWidth(int entry) const
{
    const TextEntry& label = getTextEntry(entry);
    return fontOf(label.font).textWidth(label.text);
}

int
BaseMenu::labelHeight(int entry) const
{
    const TextEntry& label = getTextEntry(entry);
    return fontOf(label.font).textHeight(label.text);
}

// Sets x once from the present text; after a text change it has to be called again. Centre 512 and
// width 101 give 512 - 50 = 462.
void
BaseMenu::centreLabelOn(int entry, int centreX)
{
    textEntry(entry).x = static_cast<float>(centreX - labelWidth(entry) / 2);
}

// Halves the difference and not the width, so odd widths may land one pixel away from
// centreLabelOn(): (1024 - 101) / 2 = 461.
void
BaseMenu::centreLabelOnScreen(int entry)
{
    textEntry(entry).x = static_cast<float>((getScreenWidth() - labelWidth(entry)) / 2);
}

void
BaseMenu::rightAlignLabel(int entry, int rightEdge)
{
    textEntry(entry).x = static_cast<float>(rightEdge - labelWidth(entry));
}

// Replaces text only; place, font and visibility stay as they were. Unused lines become empty,
// which removes what a longer earlier text left there.
void
BaseMenu::wrapIntoLabels(const std::string& text, int firstEntry, int lineCount, int lineWidth)
{
    const std::vector<std::string> lines = wrapText(text, lineWidth, lineCount);
    for (int line = 0; line < lineCount; ++line) {
        textEntry(firstEntry + line).text = lines[static_cast<std::size_t>(line)];
    }
}

int
BaseMenu::getScreenWidth() const
{
    return screen != nullptr ? screen->w : 0;
}

int
BaseMenu::getScreenHeight() const
{
    return screen != nullptr ? screen->h : 0;
}

// Reuses the const overload so the choice of font is written once. The cast is valid because this
// overload runs on a non-const menu.
Font&
BaseMenu::fontOf(int font)
{
    return const_cast<Font&>(static_cast<const BaseMenu*>(this)->fontOf(font));
}

const Font&
BaseMenu::fontOf(int font) const
{
    if (font == LARGE_FONT) {
        return largeFont;
    }
    if (font == MEDIUM_FONT) {
        return mediumFont;
    }
    return smallFont;
}
