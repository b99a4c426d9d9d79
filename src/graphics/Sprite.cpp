// Playing, drawing and erasing one sprite.
#include "graphics/Sprite.h"

#include <algorithm>

#include "base/ErrorLog.h"
#include "base/StateArchive.h"
#include "graphics/ScreenRect.h"
#include "graphics/ScreenUpdates.h"
#include "graphics/SpriteBase.h"

namespace {

// Steps one sprite through a range of frames and puts the current one on the screen, remembering
// what it drew so that the next erase can undo it. Drawing takes one of two paths: copies kept by
// the set go through drawRuns(), plain surfaces through blitAndRecord(), and both record a
// rectangle and clear the erased flag. erase() then restores either just the pixels of the
// recorded copy or the whole rectangle. It also notices the end of a run that does not loop, after
// which drawing leaves the screen alone until a frame setter or init() clears the finished flag.
constexpr int OPAQUE_ALPHA = 255;
constexpr int LOW_BYTE_MASK = 0xFF;
constexpr Uint32 BLACK_PIXEL = 0;

Uint8
lowByte(int value)
{
    return static_cast<Uint8>(value & LOW_BYTE_MASK);
}

} // namespace

bool
Sprite::init(SpriteBase* spriteBase, SDL_Surface* backgroundImage)
{
    if (spriteBase == nullptr) {
        logError("ERROR: Attempted to initialize a Sprite object with a NULL SpriteBase.");
        return false;
    }
    // The size of a copy from another set says nothing about this one's frames.
    if (spriteBase != base) {
        rotatedOnce = false;
    }
    base = spriteBase;
    background = backgroundImage;
    lastRuns = PixelRuns();
    firstFrame = 1;
    currentFrame = 1;
    lastFrame = base->getFrameCount();
    lastX = 0;
    lastY = 0;
    lastWidth = 0;
    lastHeight = 0;
    playing = true;
    looping = true;
    shown = false;
    painted = false;
    finished = false;
    elapsed = 0.0f;
    return true;
}

void
Sprite::erase()
{
    wipe();
    conceal();
}

void
Sprite::conceal()
{
    shown = false;
    if (base != nullptr && currentFrame == lastFrame && elapsed >= static_cast<float>(base->getDelay(currentFrame))) {
        finished = true;
    }
}

void
Sprite::wipe()
{
    if (!painted) {
        return;
    }
    SDL_Surface* screen = getScreen();
    SDL_Rect area{rects::toCorner(lastX), rects::toCorner(lastY), rects::toExtent(lastWidth), rects::toExtent(lastHeight)};
    // Only the drawn pixels need their background back: every object is erased
    // before any is drawn again, so nothing else relies on the rest of the box.
    const bool restored = screen != nullptr && !lastRuns.isEmpty()
        && base->holdsRotated(lastRunsFrame, lastRunsAngle, lastRuns)
        && lastRuns.restore(screen, background, lastRunsLeft, lastRunsTop);
    if (restored) {
        ScreenUpdates::note(screen, area);
    } else if (screen != nullptr) {
        if (background != nullptr) {
            SDL_Rect source = area;
            blitToScreen(background, &source, screen, &area);
        } else {
            fillOnScreen(screen, &area, BLACK_PIXEL);
        }
    }
    painted = false;
}

void
Sprite::update(float elapsedMs)
{
    if (!playing || base == nullptr) {
        return;
    }
    // With a delay of 100 and calls of 60 ms the sums are 60 and 120: the second call moves on and
    // starts again from 0, not 20.
    elapsed += elapsedMs;
    if (elapsed < static_cast<float>(base->getDelay(currentFrame))) {
        return;
    }

    // One frame at most per call, and the time past the delay is dropped.
    ++currentFrame;
    if (currentFrame > lastFrame && looping) {
        currentFrame = firstFrame;
        elapsed = 0.0f;
    } else if (currentFrame > lastFrame) {
        // elapsed keeps growing so that erase() can tell the run has ended.
        currentFrame = lastFrame;
    } else {
        elapsed = 0.0f;
    }
}

void
Sprite::draw(int x, int y)
{
    revealUnturned();
    paint(x, y);
}

void
Sprite::drawPart(int x, int y, int srcX, int srcY, int width, int height)
{
    revealUnturned();
    paintPart(x, y, srcX, srcY, width, height);
}

void
Sprite::drawRotated(int x, int y, int angle)
{
    reveal(angle);
    paintTurned(x, y, angle);
}

void
Sprite::reveal(int angle)
{
    TurnedSize size;
    if (base == nullptr || !base->turnedFrameSize(currentFrame, angle, size)) {
        return;
    }
    rotatedWidth = size.width;
    rotatedHeight = size.height;
    rotatedOnce = true;
    if (!finished) {
        shown = true;
    }
}

void
Sprite::revealUnturned()
{
    if (!finished && currentImage() != nullptr) {
        shown = true;
    }
}

void
Sprite::paint(int x, int y)
{
    if (!shown) {
        return;
    }
    SDL_Surface* image = currentImage();
    if (image == nullptr) {
        return;
    }
    // A keyed frame is drawn from its unturned copy, which skips the keyed pixels
    // instead of testing each one.
    if (base->isKeyed(currentFrame)) {
        const PixelRuns copy = base->getRotated(currentFrame, 0);
        if (!copy.isEmpty()) {
            drawRuns(copy, 0, x - image->w / 2, y - image->h / 2);
            return;
        }
    }
    applyAlpha(image);
    blitAndRecord(image, nullptr, x - image->w / 2, y - image->h / 2, image->w, image->h);
}

void
Sprite::paintPart(int x, int y, int srcX, int srcY, int width, int height)
{
    SDL_Surface* image = currentImage();
    if (!shown || image == nullptr) {
        return;
    }
    if (width < 0 || width > image->w) {
        width = image->w;
    }
    if (height < 0 || height > image->h) {
        height = image->h;
    }
    // The whole picture is drawn as a whole one is, a keyed one from its copy's runs
    // (the screen's clipping rectangle still cuts it to the part being redrawn).
    if (srcX == 0 && srcY == 0 && width == image->w && height == image->h) {
        paint(x, y);
        return;
    }
    applyAlpha(image);
    SDL_Rect source{rects::toCorner(srcX), rects::toCorner(srcY), rects::toExtent(width), rects::toExtent(height)};
    blitAndRecord(image, &source, x - width / 2, y - height / 2, width, height);
}

void
Sprite::paintTurned(int x, int y, int angle)
{
    if (!shown || base == nullptr) {
        return;
    }
    const PixelRuns turned = base->getRotated(currentFrame, angle);
    if (turned.isEmpty()) {
        return;
    }
    drawRuns(turned, angle, x - turned.getWidth() / 2, y - turned.getHeight() / 2);
}

void
Sprite::setFirstFrame(int frame)
{
    // Elapsed time survives unless the current frame has to move up. A finished sprite still on
    // its last frame is therefore finished again by the next erase(); setFrame() restarts the
    // delay and avoids that.
    firstFrame = frame;
    if (currentFrame < frame) {
        currentFrame = frame;
        elapsed = 0.0f;
    }
    finished = false;
}

void
Sprite::setFrame(int frame)
{
    currentFrame = frame;
    elapsed = 0.0f;
    finished = false;
}

void
Sprite::setLastFrame(int frame)
{
    // Raising the end of a finished run lets it continue: elapsed is already past the delay, so
    // the next update() steps straight to the following frame.
    lastFrame = frame;
    if (currentFrame > frame) {
        currentFrame = frame;
        elapsed = 0.0f;
    }
    finished = false;
}

int
Sprite::getWidth() const
{
    // A later plain draw() does not bring back the frame's own size; init() with a different set
    // does.
    if (rotatedOnce) {
        return rotatedWidth;
    }
    SDL_Surface* image = currentImage();
    return image != nullptr ? image->w : 0;
}

int
Sprite::getHeight() const
{
    if (rotatedOnce) {
        return rotatedHeight;
    }
    SDL_Surface* image = currentImage();
    return image != nullptr ? image->h : 0;
}

SDL_Surface*
Sprite::getFrameImage(int frame) const
{
    return base != nullptr ? base->getImage(frame) : nullptr;
}

SDL_Surface*
Sprite::getScreen() const
{
    return base != nullptr ? base->getScreen() : nullptr;
}

SDL_Surface*
Sprite::currentImage() const
{
    return getFrameImage(currentFrame);
}

int
Sprite::drawingAlpha() const
{
    if (alpha >= 0) {
        return alpha;
    }
    // Alpha 0 is a real value, fully transparent; just negative ones fall through. The set must be
    // bound, which callers ensure by first obtaining an image or a screen from it.
    const int frameAlpha = base->getAlpha(currentFrame);
    return frameAlpha >= 0 ? frameAlpha : OPAQUE_ALPHA;
}

void
Sprite::applyAlpha(SDL_Surface* surface) const
{
    const Uint8 opacity = lowByte(drawingAlpha());
    // A frame without an alpha channel drawn fully opaque is a plain copy: asked to
    // blend at full alpha, the blitter takes a per-pixel path many times slower.
    const bool copies = opacity == SDL_ALPHA_OPAQUE && surface->format->Amask == 0;
    SDL_SetAlpha(surface, copies ? 0 : SDL_SRCALPHA, opacity);
}

void
Sprite::drawRuns(const PixelRuns& picture, int angle, int left, int top)
{
    SDL_Surface* screen = getScreen();
    if (screen == nullptr) {
        return;
    }
    const SDL_Rect area{rects::toCorner(left), rects::toCorner(top), rects::toExtent(picture.getWidth()), rects::toExtent(picture.getHeight())};
    ScreenUpdates::note(screen, area);
    picture.blit(screen, area.x, area.y, lowByte(drawingAlpha()));
    // What erasing restores, as after a blit: from where the drawing starts inside
    // the clipping rectangle, the picture's whole size.
    lastX = std::max(int{area.x}, int{screen->clip_rect.x});
    lastY = std::max(int{area.y}, int{screen->clip_rect.y});
    lastWidth = picture.getWidth();
    lastHeight = picture.getHeight();
    lastRuns = picture;
    lastRunsFrame = currentFrame;
    lastRunsAngle = angle;
    lastRunsLeft = area.x;
    lastRunsTop = area.y;
    painted = true;
}

void
Sprite::blitAndRecord(SDL_Surface* image, SDL_Rect* source, int left, int top, int width, int height)
{
    SDL_Surface* screen = getScreen();
    if (screen == nullptr) {
        return;
    }
    SDL_Rect destination{rects::toCorner(left), rects::toCorner(top), 0, 0};
    blitToScreen(image, source, screen, &destination);
    lastRuns = PixelRuns();
    lastX = destination.x;
    lastY = destination.y;
    lastWidth = width;
    lastHeight = height;
    painted = true;
}

void
Sprite::serialize(StateArchive& io)
{
    io.field(firstFrame);
    io.field(currentFrame);
    io.field(lastFrame);
    io.field(alpha);
    io.field(rotatedWidth);
    io.field(rotatedHeight);
    io.field(rotatedOnce);
    io.field(shown);
    io.field(finished);
    io.field(playing);
    io.field(looping);
    io.field(elapsed);
    // A pooled explosion takes the set of whatever it was spawned for.
    io.savedOnlyLink(base);
    if (io.isRestoring()) {
        lastRuns = PixelRuns();
        painted = false;
    }
}
