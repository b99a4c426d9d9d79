// The generated data tree: every file the game reads is there, loads through the
// game's own loaders without a logged problem, and has the sizes play depends on.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "graphics/SpriteBase.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

using Messages = std::vector<std::string>;

struct AnimationFileCase {
    const char* path;
    int minimumFrames; // the highest frame number any user names
};

const AnimationFileCase ANIMATION_FILES[] = {
    {"Data/Ships/Blade/Blade.dat", 23},
    {"Data/Ships/Helix/Helix.dat", 24},
    {"Data/Ships/HunterKiller/HunterKiller.dat", 37},
    {"Data/Ships/Nightmare/Nightmare.dat", 23},
    {"Data/Ships/Onslaught/Onslaught.dat", 25},
    {"Data/Ships/Rogue/Rogue.dat", 53},
    {"Data/Ships/Scimitar/Scimitar.dat", 22},
    {"Data/Ships/TelKek/TelKek.dat", 46},
    {"Data/Ships/Torch/Torch.dat", 40},
    {"Data/Ships/Valkyrie/Valkyrie.dat", 29},
    {"Data/Ships/Discharge/Discharge.dat", 91},
    {"Data/Ships/Siege/Siege.dat", 49},
    {"Data/Obstacles/AsteroidTrap/Asteroid.dat", 6},
    {"Data/Obstacles/WormholeTrap/Wormhole.dat", 15},
    {"Data/Obstacles/MineTrap/Mine.dat", 11},
    {"Data/Obstacles/CometTrap/Comet.dat", 6},
    {"Data/Obstacles/LaserArrayTrap/LaserArray.dat", 23},
    {"Data/Other/Countdown/Countdown.dat", 5},
    {"Data/Menu/Loading/LoadingMenu.dat", 1},
    {"Data/Menu/Splash/SplashMenu.dat", 1},
    {"Data/Menu/Main/MainMenu.dat", 13},
    {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 45},
    {"Data/Menu/LevelSelect/LevelSelectMenu.dat", 162},
    {"Data/Menu/Staging/StagingMenu.dat", 19},
    {"Data/Menu/Options/OptionsMenu.dat", 2},
    {"Data/Menu/Credits/CreditsMenu.dat", 1},
    {"Data/Menu/Instructions/InstructionsMenu.dat", 1},
};

constexpr int ANY = -1;
constexpr int FRINGE_TOLERANCE = 60;

// Frames first..last of a file must lie within these bounds (ANY: unbounded).
struct SizeRule {
    const char* path;
    int first;
    int last;
    int minWidth;
    int maxWidth;
    int minHeight;
    int maxHeight;
    const char* why;
};

SizeRule
healthSurround(const char* path, int frame)
{
    return {path, frame, frame, 110, 110, 20, 20, "health-bar surround is copied as exactly 110 x 20"};
}

SizeRule
healthFill(const char* path, int frame)
{
    return {path, frame, frame, 100, ANY, 10, ANY, "health-bar fill shows up to 100 x 10"};
}

const std::vector<SizeRule>&
sizeRules()
{
    static const std::vector<SizeRule> rules{
        healthFill("Data/Ships/Blade/Blade.dat", 4),
        healthSurround("Data/Ships/Blade/Blade.dat", 5),
        healthFill("Data/Ships/Helix/Helix.dat", 4),
        healthSurround("Data/Ships/Helix/Helix.dat", 5),
        healthFill("Data/Ships/HunterKiller/HunterKiller.dat", 11),
        healthSurround("Data/Ships/HunterKiller/HunterKiller.dat", 12),
        healthFill("Data/Ships/Nightmare/Nightmare.dat", 4),
        healthSurround("Data/Ships/Nightmare/Nightmare.dat", 5),
        healthFill("Data/Ships/Onslaught/Onslaught.dat", 4),
        healthSurround("Data/Ships/Onslaught/Onslaught.dat", 5),
        healthFill("Data/Ships/Rogue/Rogue.dat", 4),
        healthSurround("Data/Ships/Rogue/Rogue.dat", 5),
        healthFill("Data/Ships/Scimitar/Scimitar.dat", 4),
        healthSurround("Data/Ships/Scimitar/Scimitar.dat", 5),
        healthFill("Data/Ships/TelKek/TelKek.dat", 4),
        healthSurround("Data/Ships/TelKek/TelKek.dat", 5),
        healthFill("Data/Ships/Torch/Torch.dat", 5),
        healthSurround("Data/Ships/Torch/Torch.dat", 6),
        healthFill("Data/Ships/Valkyrie/Valkyrie.dat", 3),
        healthSurround("Data/Ships/Valkyrie/Valkyrie.dat", 4),
        healthFill("Data/Ships/Discharge/Discharge.dat", 6),
        healthSurround("Data/Ships/Discharge/Discharge.dat", 7),
        healthFill("Data/Ships/Siege/Siege.dat", 6),
        healthSurround("Data/Ships/Siege/Siege.dat", 7),
        {"Data/Ships/TelKek/TelKek.dat", 10, 14, 32, 36, ANY, ANY, "pulse-beam segments 34 px apart must touch"},
        {"Data/Ships/Discharge/Discharge.dat", 48, 62, 26, 30, ANY, ANY, "laser segments 28 px apart must touch"},
        {"Data/Obstacles/LaserArrayTrap/LaserArray.dat", 1, 1, 1440, ANY, ANY, ANY, "beam spans the widest screen"},
        {"Data/Obstacles/LaserArrayTrap/LaserArray.dat", 3, 9, 1440, ANY, ANY, ANY, "beam spans the widest screen"},
        {"Data/Other/Countdown/Countdown.dat", 1, 1, 158, 166, ANY, ANY, "side pieces meet at the centre"},
        {"Data/Menu/Main/MainMenu.dat", 1, 1, 2950, 2950, ANY, 232, "band loops without a seam under the top edge"},
        {"Data/Menu/Main/MainMenu.dat", 3, 12, ANY, ANY, ANY, 93, "entries are 93 px apart"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 14, 25, ANY, 90, ANY, 90, "grid cells are 90 px apart"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 40, 40, 58, 58, ANY, 15, "rating bars are 58 px, 15 px apart"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 42, 42, 58, 58, ANY, 15, "rating bars are 58 px, 15 px apart"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 44, 44, 58, 58, ANY, 15, "rating bars are 58 px, 15 px apart"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 41, 41, 58, ANY, ANY, 15, "a rating of 5 fills 58 px"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 43, 43, 58, ANY, ANY, 15, "a rating of 5 fills 58 px"},
        {"Data/Menu/ShipSelect/ShipSelectMenu.dat", 45, 45, 58, ANY, ANY, 15, "a rating of 5 fills 58 px"},
        {"Data/Menu/LevelSelect/LevelSelectMenu.dat", 2, 7, ANY, ANY, ANY, 210, "carousel pictures are 210 px apart"},
    };
    return rules;
}

bool
within(int value, int minimum, int maximum)
{
    return (minimum == ANY || value >= minimum) && (maximum == ANY || value <= maximum);
}

// A fresh working folder whose Data is the generated tree, as the game sees it.
class DataTreeTest : public testing::Test {
protected:
    DataTreeTest()
    {
        std::filesystem::create_directory_symlink(std::filesystem::path(VOIDARC_RUN_DIR) / "Data",
                                                  scratch.getPath() / "Data");
    }

    testsupport::ScratchDir scratch;
};

class AnimationFileTest : public DataTreeTest, public testing::WithParamInterface<AnimationFileCase> {
protected:
    testsupport::VideoFixture video;
};

TEST_P(AnimationFileTest, LoadsEveryFrameWithoutALoggedProblem)
{
    const AnimationFileCase& file = GetParam();
    SpriteBase set;
    ASSERT_TRUE(set.load(file.path, video.getScreen()));
    EXPECT_GE(set.getFrameCount(), file.minimumFrames);
    for (int frame = 1; frame <= set.getFrameCount(); ++frame) {
        EXPECT_NE(set.getImage(frame), nullptr) << "frame " << frame;
    }
    EXPECT_EQ(scratch.logMessages(), Messages{});
}

// A pixel close to the key colour but not equal to it: an edge blended into the key, which
// the key leaves standing as a pink fringe on screen.
bool
isFringe(const testsupport::Rgb& colour, const testsupport::Rgb& key)
{
    return colour != key && testsupport::isNear(colour, key, FRINGE_TOLERANCE);
}

TEST_P(AnimationFileTest, KeyedFramesHaveNoEdgesBlendedIntoTheKey)
{
    const AnimationFileCase& file = GetParam();
    SpriteBase set;
    ASSERT_TRUE(set.load(file.path, video.getScreen()));
    for (int frame = 1; frame <= set.getFrameCount(); ++frame) {
        SDL_Surface* image = set.getImage(frame);
        if (image == nullptr || set.getRed(frame) < 0 || set.getGreen(frame) < 0 || set.getBlue(frame) < 0) {
            continue;
        }
        const testsupport::Rgb key{static_cast<Uint8>(set.getRed(frame)), static_cast<Uint8>(set.getGreen(frame)),
                                   static_cast<Uint8>(set.getBlue(frame))};
        int fringes = 0;
        for (int y = 0; y < image->h; ++y) {
            for (int x = 0; x < image->w; ++x) {
                fringes += isFringe(testsupport::readPixel(image, x, y), key) ? 1 : 0;
            }
        }
        EXPECT_EQ(fringes, 0) << "frame " << frame;
    }
}

std::string
caseName(const testing::TestParamInfo<AnimationFileCase>& info)
{
    return std::filesystem::path(info.param.path).stem().string();
}

INSTANTIATE_TEST_SUITE_P(GeneratedTree, AnimationFileTest, testing::ValuesIn(ANIMATION_FILES), caseName);

TEST_F(DataTreeTest, FramesHaveTheSizesPlayDependsOn)
{
    testsupport::VideoFixture video;
    for (const SizeRule& rule : sizeRules()) {
        SpriteBase set;
        ASSERT_TRUE(set.load(rule.path, video.getScreen())) << rule.path;
        for (int frame = rule.first; frame <= rule.last; ++frame) {
            const SDL_Surface* image = set.getImage(frame);
            ASSERT_NE(image, nullptr) << rule.path << " frame " << frame;
            EXPECT_TRUE(within(image->w, rule.minWidth, rule.maxWidth))
                << rule.path << " frame " << frame << " is " << image->w << " wide: " << rule.why;
            EXPECT_TRUE(within(image->h, rule.minHeight, rule.maxHeight))
                << rule.path << " frame " << frame << " is " << image->h << " high: " << rule.why;
        }
    }
}

TEST_F(DataTreeTest, BackgroundsIconAndFontsOpen)
{
    for (const char* name : {"Asteroid", "DimensionalRift", "Junkyard", "Nebula", "NorthernEdge", "SectorX1AV8"}) {
        const std::string path = std::string("Data/Backgrounds/") + name + ".jpg";
        SDL_Surface* picture = IMG_Load(path.c_str());
        EXPECT_NE(picture, nullptr) << path << ": " << IMG_GetError();
        SDL_FreeSurface(picture);
    }
    SDL_Surface* icon = SDL_LoadBMP("Data/Icon/VoidarcIcon.bmp");
    EXPECT_NE(icon, nullptr) << SDL_GetError();
    SDL_FreeSurface(icon);

    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* name : {"NASALIZA", "ARIAL"}) {
        const std::string font = std::string("Data/Font/") + name + ".TTF";
        TTF_Font* face = TTF_OpenFont(font.c_str(), 20);
        EXPECT_NE(face, nullptr) << font << ": " << TTF_GetError();
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
        EXPECT_TRUE(std::filesystem::exists(std::string("Data/Font/") + name + ".LICENSE.txt")) << name;
    }
    TTF_Quit();
}

TEST_F(DataTreeTest, MusicAndEffectsLoadWithoutALoggedProblem)
{
    AudioManager audio;
    for (const char* name : {"LoveLikeWinter", "DimensionalRift", "Junkyard", "Nebula", "NorthernEdge", "SectorX1AV8"}) {
        audio.music.load(std::string("Data/Music/") + name + ".ogg");
    }
    for (const char* name : {"Bonk", "Explode"}) {
        Sound effect;
        effect.load(std::string("Data/Sound/") + name + ".wav");
        EXPECT_NE(effect.getChunk(), nullptr) << name;
    }
    EXPECT_EQ(scratch.logMessages(), Messages{});
}

} // namespace
