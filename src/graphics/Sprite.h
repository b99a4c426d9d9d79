// One playing instance of an animation set on the screen, drawn by erase-and-redraw.
#pragma once

#include <SDL.h>

#include "graphics/PixelRuns.h"

class SpriteBase;
class StateArchive;

// Each turn a sprite is erased (restoring what lay under its last image), updated
// with the turn's elapsed time and drawn again. Frames are numbered from 1.
//
// What a fight's rules read of a sprite (whether it is shown, whether a run that
// plays once has finished, the size of its last turned copy) is kept apart from the
// painting: conceal and reveal keep those books, wipe and paint only touch pixels,
// and paint draws only what reveal showed. erase and draw do both at once, for
// everything outside a fight.
class Sprite final {
public:
    Sprite() = default;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    Sprite(Sprite&&) = default;
    Sprite& operator=(Sprite&&) = default;
    ~Sprite() = default;

    // Binds the set and the picture that erasing restores from (null: erase to black).
    bool init(SpriteBase* spriteBase, SDL_Surface* backgroundImage);

    // The rules' side. conceal: the sprite is no longer shown, and a run that plays
    // once and has shown its last frame for that frame's delay has finished. reveal:
    // the current frame turned by angle is shown (unless finished), and its turned
    // size becomes the sprite's size; nothing when the frame cannot be turned.
    // revealUnturned: the same for the frame as it is, keeping the size.
    void conceal();
    void reveal(int angle);
    void revealUnturned();
    bool isShown() const { return shown; }

    // The painter's side: restore what lay under the last picture painted; paint
    // the current frame if it is shown.
    void wipe();
    void paint(int x, int y);
    void paintPart(int x, int y, int srcX, int srcY, int width, int height);
    void paintTurned(int x, int y, int angle);
    bool isPainted() const { return painted; }

    // Hands what the rules read of the sprite to io: its set, frames and clock,
    // whether it is shown and the size of its last turned copy. A restore forgets
    // what was painted: nothing is wiped until the sprite is painted again.
    void serialize(StateArchive& io);
    void erase();
    void update(float elapsedMs);
    void draw(int x, int y);
    void drawPart(int x, int y, int srcX, int srcY, int width, int height);
    // Positive angles turn the frame counter-clockwise on the screen. The turned
    // copy comes from the set, which turns each frame once per angle for all its
    // sprites; only the copy's drawn pixels are written.
    void drawRotated(int x, int y, int angle);

    void setFirstFrame(int frame);
    void setFrame(int frame);
    void setLastFrame(int frame);
    int getFirstFrame() const { return firstFrame; }
    int getFrame() const { return currentFrame; }
    int getLastFrame() const { return lastFrame; }

    void setPlaying(bool value) { playing = value; }
    void setLooping(bool value) { looping = value; }
    bool isLooping() const { return looping; }
    bool isFinished() const { return finished; }
    bool isErased() const { return !shown; }

    // -1 uses each frame's own alpha from the animation file.
    void setAlpha(int value) { alpha = value; }
    int getAlpha() const { return alpha; }

    // The size of the last rotated copy once one exists, else of the current frame.
    int getWidth() const;
    int getHeight() const;

    SDL_Surface* getFrameImage(int frame) const;
    SpriteBase* getBase() const { return base; }
    SDL_Surface* getBackground() const { return background; }
    SDL_Surface* getScreen() const;

private:
    SDL_Surface* currentImage() const;
    // The sprite's alpha, else the frame's, else opaque.
    int drawingAlpha() const;
    void applyAlpha(SDL_Surface* surface) const;
    // Draws the set's copy of the current frame at angle (0-359) with its top-left
    // corner at (left, top) and records what to erase.
    void drawRuns(const PixelRuns& picture, int angle, int left, int top);
    // Blits with the top-left corner at (left, top) and records the rectangle to erase.
    void blitAndRecord(SDL_Surface* image, SDL_Rect* source, int left, int top, int width, int height);

    SpriteBase* base = nullptr;
    SDL_Surface* background = nullptr;
    int firstFrame = 0;
    int currentFrame = 0;
    int lastFrame = 0;
    int lastX = 0;
    int lastY = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    int alpha = -1;
    // The copy drawn last, when it was one of the set's: erasing restores only the
    // pixels it drew, while the set still holds it.
    PixelRuns lastRuns;
    int lastRunsFrame = 0;
    int lastRunsAngle = 0;
    int lastRunsLeft = 0;
    int lastRunsTop = 0;
    // The size of the last rotated copy drawn; 0 until there was one.
    int rotatedWidth = 0;
    int rotatedHeight = 0;
    bool rotatedOnce = false;
    bool shown = false;
    bool painted = false;
    bool finished = false;
    bool playing = true;
    bool looping = true;
    float elapsed = 0.0f;
};
