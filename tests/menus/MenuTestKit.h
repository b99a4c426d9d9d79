// Test helpers for the menu screens: a headless screen with the text library started,
// the game's fonts copied into the scratch folder, synthesized key presses and
// small animation files.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "input/KeyEvents.h"
#include "support/VideoFixture.h"

namespace menutest {

// A headless screen of the given size with the text library started; the text
// library stops again when it goes away (after the menus, which close their faces).
class MenuScreen {
public:
    explicit MenuScreen(int width = 1024, int height = 768)
        : video(width, height)
    {
        if (TTF_Init() != 0) {
            ADD_FAILURE() << "text library did not start: " << TTF_GetError();
        }
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
    }
    ~MenuScreen()
    {
        if (TTF_WasInit()) {
            TTF_Quit();
        }
    }
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    SDL_Surface* get() const { return video.getScreen(); }
    testsupport::Rgb pixel(int x, int y) const { return video.pixel(x, y); }

private:
    testsupport::VideoFixture video;
};

// Copies a TrueType face into Data/Font of the working directory under both names
// the menus open: the game's own faces when the data has been generated, else the
// faces the data is generated from, else a system face. False when none exists.
inline bool
installFonts()
{
    const std::filesystem::path run(VOIDARC_RUN_DIR);
    const std::filesystem::path modules = std::filesystem::path(VOIDARC_SOURCE_DIR) / "tools/fonts/node_modules";
    const struct {
        const char* name;
        std::vector<std::filesystem::path> candidates;
    } faces[] = {
        {"ARIAL.TTF",
         {run / "Data/Font/ARIAL.TTF", modules / "@expo-google-fonts/open-sans/400Regular/OpenSans_400Regular.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
        {"NASALIZA.TTF",
         {run / "Data/Font/NASALIZA.TTF", modules / "@expo-google-fonts/orbitron/600SemiBold/Orbitron_600SemiBold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    };
    std::filesystem::create_directories("Data/Font");
    for (const auto& face : faces) {
        const auto found = std::find_if(face.candidates.begin(), face.candidates.end(),
                                        [](const std::filesystem::path& path) { return std::filesystem::exists(path); });
        if (found == face.candidates.end()) {
            return false;
        }
        std::filesystem::copy_file(*found, std::filesystem::path("Data/Font") / face.name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return true;
}

inline void
press(SDLKey key)
{
    ASSERT_TRUE(pushKey(key, true)) << SDL_GetError();
}

inline void
release(SDLKey key)
{
    ASSERT_TRUE(pushKey(key, false)) << SDL_GetError();
}

inline void
requestClose()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 0) << SDL_GetError();
}

constexpr float FRAME_MS = 16.0f;

// One press seen by one turn of the screen, then the release seen by the next.
template <class Menu>
void
tap(Menu& menu, SDLKey key)
{
    press(key);
    menu.update(FRAME_MS);
    release(key);
    menu.update(FRAME_MS);
}

template <class Menu>
void
tapEach(Menu& menu, const std::vector<SDLKey>& keys)
{
    for (SDLKey key : keys) {
        tap(menu, key);
    }
}

// Writes an animation file of frameCount frames at path; every frame shows a small
// grey square except those listed in special, which show their own picture.
struct SpecialFrame {
    int frame;
    int width;
    int height;
    testsupport::Rgb colour;
};

inline void
writeAnimation(const std::string& path, int frameCount, const std::vector<SpecialFrame>& special = {})
{
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().string() + "/";
    testsupport::writeBmp(folder + "plain.bmp", 4, 4, testsupport::Rgb{90, 90, 90});
    std::ofstream out(file);
    out << frameCount << "\n";
    for (int frame = 1; frame <= frameCount; ++frame) {
        std::string image = folder + "plain.bmp";
        for (const SpecialFrame& picture : special) {
            if (picture.frame == frame) {
                image = folder + "frame" + std::to_string(frame) + ".bmp";
                testsupport::writeBmp(image, picture.width, picture.height, picture.colour);
            }
        }
        out << "-1 -1 -1 -1 100 " << image << "\n";
    }
}

// The smallest rectangle of a screen area holding every pixel that is not black.
struct Extent {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool isEmpty() const { return right < left; }
};

inline Extent
litExtent(const MenuScreen& screen, int left, int top, int right, int bottom)
{
    Extent extent{right + 1, bottom + 1, -1, -1};
    const testsupport::Rgb black{0, 0, 0};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (screen.pixel(x, y) != black) {
                extent.left = std::min(extent.left, x);
                extent.top = std::min(extent.top, y);
                extent.right = std::max(extent.right, x);
                extent.bottom = std::max(extent.bottom, y);
            }
        }
    }
    return extent;
}

} // namespace menutest
