// Test helper for game objects: a headless screen, a background to erase to and an
// animation set of plain frames written into the test's scratch folder.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/SpriteBase.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace testsupport {

// One frame of a test animation set: a plain rectangle shown for delayMs.
struct TestFrame {
    int width = 20;
    int height = 20;
    int delayMs = 100;
    Rgb colour{200, 200, 200};
};

constexpr Rgb FIELD_BACKGROUND{10, 20, 30};

class PlayField {
public:
    explicit PlayField(int width = 640, int height = 480)
        : video(width, height)
    {
        SDL_Surface* screen = video.getScreen();
        if (screen == nullptr) {
            return;
        }
        background.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, screen->format->BitsPerPixel,
                                               screen->format->Rmask, screen->format->Gmask, screen->format->Bmask,
                                               screen->format->Amask));
        fillSurface(background.get(), FIELD_BACKGROUND);
    }
    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    // Writes one bitmap per frame description and an animation file listing them (no colour key,
    // no alpha), then loads it. Frame n of the set is frameList[n - 1].
    void loadFrames(const std::vector<TestFrame>& frameList)
    {
        std::ostringstream dat;
        dat << frameList.size() << "\n";
        for (std::size_t i = 0; i < frameList.size(); ++i) {
            const std::string image = "Frames/frame" + std::to_string(i + 1) + ".bmp";
            writeBmp(image, frameList[i].width, frameList[i].height, frameList[i].colour);
            dat << "-1 -1 -1 -1 " << frameList[i].delayMs << " " << image << "\n";
        }
        scratch.write("Frames/Set.dat", dat.str());
        ASSERT_TRUE(frames.load("Frames/Set.dat", video.getScreen()));
    }

    // count frames of the same size and delay.
    void loadFrames(int count, const TestFrame& frame = TestFrame())
    {
        loadFrames(std::vector<TestFrame>(static_cast<std::size_t>(count), frame));
    }

    SpriteBase* getFrames() { return &frames; }
    SDL_Surface* getBackground() const { return background.get(); }
    SDL_Surface* getScreen() const { return video.getScreen(); }
    Rgb pixel(int x, int y) const { return video.pixel(x, y); }
    const ScratchDir& getScratch() const { return scratch; }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    ScratchDir scratch;
    VideoFixture video;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> background;
    SpriteBase frames;
};

} // namespace testsupport
