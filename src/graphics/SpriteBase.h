// An animation set: the frames of one animation file, held in the screen's pixel format.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/PixelRuns.h"
#include "graphics/RotationCache.h"
#include "graphics/SmoothRotation.h"
#include "graphics/SurfacePtr.h"

// Frames are numbered from 1 to getFrameCount() in every accessor. Any number
// of sprites may play one set; the set itself holds no playing position, but it
// keeps the rotated copies of its frames, so every sprite turned to an angle
// already drawn reuses the copy instead of rotating the picture again.
class SpriteBase final {
private:

    // One frame record of the animation file, as read.
    struct FrameRecord {
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
        int delay = 0;
        std::string spriteFilename;
    };

public:
    SpriteBase() = default;
    SpriteBase(const SpriteBase&) = delete;
    SpriteBase& operator=(const SpriteBase&) = delete;

    // Reads an animation file and decodes every frame it lists. Returns false when
    // nothing was loaded; the frames of an earlier load are then kept.
    bool load(const std::string& fileName, SDL_Surface* mainScreen);

    SDL_Surface* getImage(int index) const;
    int getDelay(int index) const;
    int getRed(int index) const;
    int getGreen(int index) const;
    int getBlue(int index) const;
    int getAlpha(int index) const;
    // True when the frame has a colour key (all three key values set).
    bool isKeyed(int index) const;
    int getFrameCount() const { return frameCount; }
    SDL_Surface* getScreen() const { return screen; }
    // The play area that objects drawn from the set move in: the screen's size once
    // loaded, unless the fight using the set gives its own.
    void setPlayArea(int width, int height)
    {
        playWidth = width;
        playHeight = height;
    }
    int getPlayWidth() const { return playWidth; }
    int getPlayHeight() const { return playHeight; }

    // The frame turned counter-clockwise by angleDeg (any whole number of degrees):
    // smoothed, without a rim of the key colour, in the screen's format, the key's
    // pixels left out. Made on first use and kept until the set's rotation cache
    // needs the room; valid until the next call. Empty when the frame has no image.
    PixelRuns getRotated(int index, int angleDeg);
    // The size getRotated's copy has, worked out without turning anything: false
    // (size untouched) when getRotated would give nothing.
    bool turnedFrameSize(int index, int angleDeg, TurnedSize& size) const;
    // True while the set still keeps copy as the frame turned by angleDeg.
    bool holdsRotated(int index, int angleDeg, const PixelRuns& copy) const;
    const RotationCache& getRotationCache() const { return rotations; }

    // Rotations made by every set since the program started.
    static std::uint64_t getRotationsMade();

private:
    static SurfacePtr loadFrame(const FrameRecord& record);
    static SurfacePtr decodeImage(const std::string& spriteFilename);
    // Sizes the rotation cache and work buffers for the frames loaded.
    void prepareRotations();

    // True when index names a frame; otherwise logs why not.
    bool isValidIndex(int index, const char* zeroMessage) const;
    int valueAt(const std::vector<int>& values, int index, const char* zeroMessage) const;

    std::vector<SurfacePtr> frames;
    SDL_Surface* screen = nullptr;
    int playWidth = 0;
    int playHeight = 0;
    std::vector<int> delays;
    int frameCount = 0;
    std::vector<int> red;
    std::vector<int> green;
    std::vector<int> blue;
    std::vector<int> alpha;
    RotationCache rotations;
    SmoothRotation rotation;
    // Where a frame is turned before the cache keeps it.
    std::vector<std::uint32_t> turnedWords;
};
