// The generated data tree: every file the game reads is there, holds the frames
// the game names, loads through the game's own loaders without a logged problem,
// and has the sizes and timings play depends on.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "content/FrameRange.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "content/frames/AsteroidFrames.h"
#include "content/frames/BladeFrames.h"
#include "content/frames/CometFrames.h"
#include "content/frames/CountdownFrames.h"
#include "content/frames/CreditsMenuFrames.h"
#include "content/frames/DischargeFrames.h"
#include "content/frames/HelixFrames.h"
#include "content/frames/HunterKillerFrames.h"
#include "content/frames/InstructionsMenuFrames.h"
#include "content/frames/LaserArrayFrames.h"
#include "content/frames/LevelSelectMenuFrames.h"
#include "content/frames/LoadingMenuFrames.h"
#include "content/frames/MainMenuFrames.h"
#include "content/frames/MineFrames.h"
#include "content/frames/NightmareFrames.h"
#include "content/frames/OnlineMenuFrames.h"
#include "content/frames/OnslaughtFrames.h"
#include "content/frames/OptionsMenuFrames.h"
#include "content/frames/RogueFrames.h"
#include "content/frames/ScimitarFrames.h"
#include "content/frames/ShipSelectMenuFrames.h"
#include "content/frames/SiegeFrames.h"
#include "content/frames/SplashMenuFrames.h"
#include "content/frames/StagingMenuFrames.h"
#include "content/frames/TelKekFrames.h"
#include "content/frames/TorchFrames.h"
#include "content/frames/ValkyrieFrames.h"
#include "content/frames/WormholeFrames.h"
#include "graphics/SpriteBase.h"
#include "support/ScratchDir.h"
#include "support/VideoFixture.h"

namespace {

using Messages = std::vector<std::string>;

// The frames of each ship's file that every ship has, in ship id order.
struct ShipFrames {
    // Must equal the row's position in SHIP_FRAMES, counted from 0; the static_assert below the
    // table holds it to that.
    content::ShipId ship;
    // The exact number of frames the ship's file has to load with: one too many fails the test
    // just as one too few does.
    int frameCount;
    // A single frame number, as is healthBar; sizeRules turns each into a range of one frame.
    int healthFill;
    int healthBar;
};

// Both animationFiles and sizeRules walk this table, so one row here brings a ship's file under
// the load, fringe and delay tests and its health bar under the size test. A new ship without a
// row stops the build.
constexpr ShipFrames SHIP_FRAMES[] = {
    {content::BLADE, frames::blade::FRAME_COUNT, frames::blade::HEALTH_FILL, frames::blade::HEALTH_BAR},
    {content::HELIX, frames::helix::FRAME_COUNT, frames::helix::HEALTH_FILL, frames::helix::HEALTH_BAR},
    {content::HUNTER_KILLER, frames::hunter_killer::FRAME_COUNT, frames::hunter_killer::HEALTH_FILL,
     frames::hunter_killer::HEALTH_BAR},
    {content::NIGHTMARE, frames::nightmare::FRAME_COUNT, frames::nightmare::HEALTH_FILL,
     frames::nightmare::HEALTH_BAR},
    {content::ONSLAUGHT, frames::onslaught::FRAME_COUNT, frames::onslaught::HEALTH_FILL,
     frames::onslaught::HEALTH_BAR},
    {content::ROGUE, frames::rogue::FRAME_COUNT, frames::rogue::HEALTH_FILL, frames::rogue::HEALTH_BAR},
    {content::SCIMITAR, frames::scimitar::FRAME_COUNT, frames::scimitar::HEALTH_FILL, frames::scimitar::HEALTH_BAR},
    {content::TEL_KEK, frames::tel_kek::FRAME_COUNT, frames::tel_kek::HEALTH_FILL, frames::tel_kek::HEALTH_BAR},
    {content::TORCH, frames::torch::FRAME_COUNT, frames::torch::HEALTH_FILL, frames::torch::HEALTH_BAR},
    {content::VALKYRIE, frames::valkyrie::FRAME_COUNT, frames::valkyrie::HEALTH_FILL, frames::valkyrie::HEALTH_BAR},
    {content::DISCHARGE, frames::discharge::FRAME_COUNT, frames::discharge::HEALTH_FILL,
     frames::discharge::HEALTH_BAR},
    {content::SIEGE, frames::siege::FRAME_COUNT, frames::siege::HEALTH_FILL, frames::siege::HEALTH_BAR},
};

// Counts ids up from 0 alongside the rows and wants each row to hold the next one. With the first
// two rows swapped, HELIX (1) meets id 0 and the check fails at once; a repeated or skipped ship
// fails at the first row out of step.
constexpr bool
everyShipOnceInIdOrder()
{
    int id = 0;
    for (const ShipFrames& row : SHIP_FRAMES) {
        // The id is compared before it is incremented, so after a full pass it equals the number
        // of rows, which the final return relies on.
        if (row.ship != id++) {
            return false;
        }
    }
    // The loop alone would accept a table with its last rows missing; only this count catches
    // that.
    return id == content::SHIP_COUNT;
}
static_assert(everyShipOnceInIdOrder(), "SHIP_FRAMES lists every ship once, in id order");

// The menus show one picture per ship and per level.
static_assert(frames::ship_select_menu::PORTRAITS.count() == content::SHIP_COUNT);
static_assert(frames::ship_select_menu::ICONS.count() == content::SHIP_COUNT);
static_assert(frames::staging_menu::SHIP_PICTURES.count() == content::SHIP_COUNT);
static_assert(frames::staging_menu::SECTOR_PICTURES.count() == content::SECTOR_COUNT);
static_assert(frames::level_select_menu::LEVEL_PICTURES.count() == content::SECTOR_COUNT);

// The path is taken from the game's own ship table, so the tests open whatever file the game would
// open for that ship.
const char*
shipFile(content::ShipId ship)
{
    return content::ship(ship).animationFile;
}

// Callers build a std::string from the result, so ask only for sectors whose row names a hazard
// file; a null pointer there would be undefined behaviour.
const char*
hazardFile(content::SectorId sector)
{
    return content::sector(sector).hazardFile;
}

// The parameter of AnimationFileTest, and also the list that MatchFramesHaveADelay filters by
// inMatch.
struct AnimationFileCase {
    std::string path;
    int frameCount; // the file's FRAME_COUNT
    // Played in the match rather than the menus.
    bool inMatch;
};

// Only lists paths and opens nothing, since the suite's parameters are built before any fixture
// has linked the Data folder. The file names without their extensions must differ from one
// another, because caseName makes the test names from them.
std::vector<AnimationFileCase>
animationFiles()
{
    std::vector<AnimationFileCase> files;
    for (const ShipFrames& ship : SHIP_FRAMES) {
        files.push_back({shipFile(ship.ship), ship.frameCount, true});
    }
    // Sector and frame header are paired by hand here: a row that names the wrong header shows up
    // as a wrong frame count, unless both files happen to hold equally many.
    files.push_back({hazardFile(content::GAEA_ASTEROID_BELT), frames::asteroid::FRAME_COUNT, true});
    files.push_back({hazardFile(content::CALTAR_DIMENSIONAL_RIFT), frames::wormhole::FRAME_COUNT, true});
    files.push_back({hazardFile(content::JUNKYARD), frames::mine::FRAME_COUNT, true});
    files.push_back({hazardFile(content::NORTHERN_EDGE), frames::comet::FRAME_COUNT, true});
    files.push_back({hazardFile(content::SECTOR_X1_AV8), frames::laser_array::FRAME_COUNT, true});
    files.push_back({"Data/Other/Countdown/Countdown.dat", frames::countdown::FRAME_COUNT, true});
    // From here on the files belong to menus, and false keeps them out of the delay check, so
    // their frames may have a delay of 0.
    files.push_back({"Data/Menu/Loading/LoadingMenu.dat", frames::loading_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Splash/SplashMenu.dat", frames::splash_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Main/MainMenu.dat", frames::main_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/ShipSelect/ShipSelectMenu.dat", frames::ship_select_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/LevelSelect/LevelSelectMenu.dat", frames::level_select_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Staging/StagingMenu.dat", frames::staging_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Options/OptionsMenu.dat", frames::options_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Online/OnlineMenu.dat", frames::online_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Credits/CreditsMenu.dat", frames::credits_menu::FRAME_COUNT, false});
    files.push_back({"Data/Menu/Instructions/InstructionsMenu.dat", frames::instructions_menu::FRAME_COUNT, false});
    return files;
}

// An image's width or height is not negative, so -1 cannot be mistaken for a real bound.
constexpr int ANY = -1;
// How far from the key a pixel may lie and still count as a fringe. Raising it risks counting real
// artwork in similar colours; lowering it lets stronger blends through.
constexpr int FRINGE_TOLERANCE = 60;

// Frames of a file must lie within these bounds (ANY: unbounded).
struct SizeRule {
    std::string path;
    // Both ends are included: the size test runs from first to last, and every frame between must
    // meet the bounds.
    FrameRange frames;
    int minWidth;
    int maxWidth;
    int minHeight;
    int maxHeight;
    // Printed when a frame breaks the rule, so it should name the layout distance the bounds come
    // from.
    const char* why;
};

// Builds the list in three parts: two health-bar rules for each ship, the hand-written rules for
// single files, and one height rule for each main menu entry. A file may appear in many rules,
// each judged by itself.
std::vector<SizeRule>
sizeRules()
{
    namespace ship_select = frames::ship_select_menu;
    const std::string shipSelect = "Data/Menu/ShipSelect/ShipSelectMenu.dat";
    std::vector<SizeRule> rules;
    for (const ShipFrames& ship : SHIP_FRAMES) {
        // Only minimums are set: a larger fill still covers the 100 x 10 that can be shown, while
        // a smaller one would run out before the bar is full.
        rules.push_back({shipFile(ship.ship), singleFrame(ship.healthFill), 100, ANY, 10, ANY,
                         "health-bar fill shows up to 100 x 10"});
        rules.push_back({shipFile(ship.ship), singleFrame(ship.healthBar), 110, 110, 20, 20,
                         "health-bar surround is copied as exactly 110 x 20"});
    }
    // Bounds on both sides allow a little slack around a spacing: 32 to 36 is 34 px give or take
    // 2, and 26 to 30 is 28 px give or take 2. When a spacing changes in the game, its bounds and
    // its reason text here have to follow.
    const std::vector<SizeRule> named{
        {shipFile(content::TEL_KEK), frames::tel_kek::LASER, 32, 36, ANY, ANY,
         "pulse-beam segments 34 px apart must touch"},
        {shipFile(content::DISCHARGE), frames::discharge::CHARGE_LASER, 26, 30, ANY, ANY,
         "laser segments 28 px apart must touch"},
        {shipFile(content::DISCHARGE), frames::discharge::CHARGE_LASER_LEVEL_3, 26, 30, ANY, ANY,
         "laser segments 28 px apart must touch"},
        {shipFile(content::DISCHARGE), frames::discharge::CHARGE_LASER_LEVEL_2, 26, 30, ANY, ANY,
         "laser segments 28 px apart must touch"},
        {hazardFile(content::SECTOR_X1_AV8), frames::laser_array::BEAM_IDLE, 1440, ANY, ANY, ANY,
         "beam spans the widest screen"},
        {hazardFile(content::SECTOR_X1_AV8), frames::laser_array::BEAM_LIT, 1440, ANY, ANY, ANY,
         "beam spans the widest screen"},
        {"Data/Other/Countdown/Countdown.dat", frames::countdown::SIDE_PIECE, 158, 166, ANY, ANY,
         "side pieces meet at the centre"},
        {"Data/Menu/Main/MainMenu.dat", frames::main_menu::BAND, 2950, 2950, ANY, 232,
         "band loops without a seam under the top edge"},
        {shipSelect, ship_select::ICONS, ANY, 90, ANY, 90, "grid cells are 90 px apart"},
        {shipSelect, ship_select::SPEED_BAR, 58, 58, ANY, 15, "rating bars are 58 px, 15 px apart"},
        {shipSelect, ship_select::DEFENSE_BAR, 58, 58, ANY, 15, "rating bars are 58 px, 15 px apart"},
        {shipSelect, ship_select::POWER_BAR, 58, 58, ANY, 15, "rating bars are 58 px, 15 px apart"},
        {shipSelect, ship_select::SPEED_FILL, 58, ANY, ANY, 15, "a rating of 5 fills 58 px"},
        {shipSelect, ship_select::DEFENSE_FILL, 58, ANY, ANY, 15, "a rating of 5 fills 58 px"},
        {shipSelect, ship_select::POWER_FILL, 58, ANY, ANY, 15, "a rating of 5 fills 58 px"},
        {"Data/Menu/LevelSelect/LevelSelectMenu.dat", frames::level_select_menu::LEVEL_PICTURES, ANY, ANY, ANY, 210,
         "carousel pictures are 210 px apart"},
    };
    rules.insert(rules.end(), named.begin(), named.end());
    namespace main_menu = frames::main_menu;
    for (const FrameRange& entry : {main_menu::PLAY_ENTRY, main_menu::INSTRUCTIONS_ENTRY, main_menu::OPTIONS_ENTRY,
                                    main_menu::CREDITS_ENTRY, main_menu::QUIT_ENTRY, main_menu::ONLINE_ENTRY}) {
        // Only the height is bounded: an entry of 53 px just fills its row, and one of 54 px would
        // reach into the next.
        rules.push_back({"Data/Menu/Main/MainMenu.dat", entry, ANY, ANY, ANY, 53,
                         "entries are 53 px apart on an 800 x 600 screen"});
    }
    return rules;
}

// Both bounds are inclusive and either may be ANY. For 32 to 36, a value of 36 passes and 37
// fails; for ANY to 232, a value of 10 passes and 233 fails.
bool
within(int value, int minimum, int maximum)
{
    return (minimum == ANY || value >= minimum) && (maximum == ANY || value <= maximum);
}

// Adds up the delays of one pass through the range, last frame included: three frames of 50, 50
// and 100 ms give 200. A range whose last lies before its first gives 0.
int
totalDelayMs(const SpriteBase& set, const FrameRange& range)
{
    int total = 0;
    for (int frame = range.first; frame <= range.last; ++frame) {
        total += set.getDelay(frame);
    }
    return total;
}

// A fresh working folder whose Data is the generated tree, as the game sees it.
class DataTreeTest : public testing::Test {
protected:
    // Links the tree instead of copying it, so a test that wrote under Data would change the
    // generated files themselves. VOIDARC_RUN_DIR has to be absolute, as a relative link target
    // would be looked up from the scratch folder. A failed link throws, and the test does not run.
    DataTreeTest()
    {
        std::filesystem::create_directory_symlink(std::filesystem::path(VOIDARC_RUN_DIR) / "Data",
                                                  scratch.getPath() / "Data");
    }

    // As a member it is built before the constructor's body, which needs its path for the link.
    testsupport::ScratchDir scratch;
};

// WithParamInterface adds the parameter alone, because DataTreeTest already brings in
// testing::Test. The base is built first, so Data is linked before the video fixture starts.
class AnimationFileTest : public DataTreeTest, public testing::WithParamInterface<AnimationFileCase> {
protected:
    // Supplies the screen that load takes. It outlives the SpriteBase objects, which are locals of
    // the test bodies.
    testsupport::VideoFixture video;
};

// Frames are numbered from 1, so the loop ends at the count itself. The log is compared last
// because a load can return true and still have logged a problem.
TEST_P(AnimationFileTest, HoldsTheNamedFramesAndLoadsThemWithoutALoggedProblem)
{
    const AnimationFileCase& file = GetParam();
    SpriteBase set;
    ASSERT_TRUE(set.load(file.path, video.getScreen()));
    EXPECT_EQ(set.getFrameCount(), file.frameCount);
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
    // The first comparison is needed because the key colour is also near itself; without it every
    // keyed background pixel would count as a fringe.
    return colour != key && testsupport::isNear(colour, key, FRINGE_TOLERANCE);
}

// Counts a frame's fringe pixels before judging it, so a bad frame gives one failure with its
// total instead of one for each pixel.
TEST_P(AnimationFileTest, KeyedFramesHaveNoEdgesBlendedIntoTheKey)
{
    const AnimationFileCase& file = GetParam();
    SpriteBase set;
    ASSERT_TRUE(set.load(file.path, video.getScreen()));
    for (int frame = 1; frame <= set.getFrameCount(); ++frame) {
        SDL_Surface* image = set.getImage(frame);
        // A negative component is taken to mean that the frame has no key, so there is nothing to
        // blend into. A missing image is passed over here because the loading test reports it.
        if (image == nullptr || set.getRed(frame) < 0 || set.getGreen(frame) < 0 || set.getBlue(frame) < 0) {
            continue;
        }
        // The casts depend on the check above: a component of -1 would turn into 255 and give a
        // false key.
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

// Googletest accepts only letters, digits and underscores in these names and wants them unique.
// "Data/Menu/Main/MainMenu.dat" becomes MainMenu; a file name with a dash or a space would be
// rejected.
std::string
caseName(const testing::TestParamInfo<AnimationFileCase>& info)
{
    return std::filesystem::path(info.param.path).stem().string();
}

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const AnimationFileCase& tested, std::ostream* out)
{
    *out << std::filesystem::path(tested.path).stem().string();
}

INSTANTIATE_TEST_SUITE_P(GeneratedTree, AnimationFileTest, testing::ValuesIn(animationFiles()), caseName);

// Loads the file anew for each rule, so no rule depends on another. A file that fails to load or a
// missing frame ends the whole test, while a wrong size is reported and the remaining rules still
// run.
TEST_F(DataTreeTest, FramesHaveTheSizesPlayDependsOn)
{
    testsupport::VideoFixture video;
    for (const SizeRule& rule : sizeRules()) {
        SpriteBase set;
        ASSERT_TRUE(set.load(rule.path, video.getScreen())) << rule.path;
        for (int frame = rule.frames.first; frame <= rule.frames.last; ++frame) {
            const SDL_Surface* image = set.getImage(frame);
            ASSERT_NE(image, nullptr) << rule.path << " frame " << frame;
            EXPECT_TRUE(within(image->w, rule.minWidth, rule.maxWidth))
                << rule.path << " frame " << frame << " is " << image->w << " wide: " << rule.why;
            EXPECT_TRUE(within(image->h, rule.minHeight, rule.maxHeight))
                << rule.path << " frame " << frame << " is " << image->h << " high: " << rule.why;
        }
    }
}

// The screens draw their backdrops centred, so that each shows the same part of its
// picture at any screen size, and the screens with rows mark the chosen one alike.
TEST_F(DataTreeTest, MenuBackdropsShareOneSizeAndRowMarkersAnother)
{
    struct Picture {
        const char* path;
        int frame;
    };
    // The options backdrop is the reference that the other three are compared with.
    const Picture options{"Data/Menu/Options/OptionsMenu.dat", frames::options_menu::BACKGROUND.first};
    const Picture backdrops[] = {
        {"Data/Menu/Credits/CreditsMenu.dat", frames::credits_menu::BACKGROUND.first},
        {"Data/Menu/Instructions/InstructionsMenu.dat", frames::instructions_menu::BACKGROUND.first},
        {"Data/Menu/Online/OnlineMenu.dat", frames::online_menu::BACKGROUND.first},
    };
    const Picture optionsMarker{options.path, frames::options_menu::ROW_MARKER.first};
    const Picture onlineMarker{"Data/Menu/Online/OnlineMenu.dat", frames::online_menu::ROW_MARKER.first};
    testsupport::VideoFixture video;
    // Gives (0, 0) when the frame is missing. It uses EXPECT_TRUE because the ASSERT macros return
    // without a value and cannot stand in a lambda that returns one.
    auto sizeOf = [&](const Picture& picture) {
        SpriteBase set;
        EXPECT_TRUE(set.load(picture.path, video.getScreen())) << picture.path;
        const SDL_Surface* image = set.getImage(picture.frame);
        return image == nullptr ? std::make_pair(0, 0) : std::make_pair(image->w, image->h);
    };
    const auto backdropSize = sizeOf(options);
    // Without this, four missing backdrops would all measure (0, 0) and pass as equal; the marker
    // check below guards against the same.
    ASSERT_GT(backdropSize.first, 0);
    for (const Picture& backdrop : backdrops) {
        EXPECT_EQ(sizeOf(backdrop), backdropSize) << backdrop.path;
    }
    ASSERT_GT(sizeOf(optionsMarker).first, 0);
    EXPECT_EQ(sizeOf(onlineMarker), sizeOf(optionsMarker));
}

// The match erases every sprite it drew each turn, and an erased sprite whose
// frame has a delay of 0 or less is finished: a fixed frame would vanish at once.
TEST_F(DataTreeTest, MatchFramesHaveADelay)
{
    testsupport::VideoFixture video;
    for (const AnimationFileCase& file : animationFiles()) {
        if (!file.inMatch) {
            continue;
        }
        SpriteBase set;
        ASSERT_TRUE(set.load(file.path, video.getScreen())) << file.path;
        for (int frame = 1; frame <= set.getFrameCount(); ++frame) {
            EXPECT_GE(set.getDelay(frame), 1) << file.path << " frame " << frame;
        }
    }
}

// Death Grasp plays its pose once for the 200 ms of a grasp; a shorter pose would
// finish early and leave the ship undrawn for the rest of it.
TEST_F(DataTreeTest, GraspPoseLastsTheWholeGrasp)
{
    // Has to follow the grasp's length in the game; if that grows and this does not, a pose that
    // is too short would still pass.
    constexpr int GRASP_MS = 200;
    testsupport::VideoFixture video;
    SpriteBase set;
    ASSERT_TRUE(set.load(shipFile(content::HUNTER_KILLER), video.getScreen()));
    // The thrust and idle poses are separate ranges, and each must fill the 200 ms alone.
    EXPECT_GE(totalDelayMs(set, frames::hunter_killer::GRASP_POSE_THRUST), GRASP_MS);
    EXPECT_GE(totalDelayMs(set, frames::hunter_killer::GRASP_POSE_IDLE), GRASP_MS);
}

TEST_F(DataTreeTest, BackgroundsIconAndFontsOpen)
{
    for (const content::SectorRow& sector : content::SECTORS) {
        // A failed load yields null, which SDL_FreeSurface ignores, so the loop goes on and
        // reports every missing picture.
        SDL_Surface* picture = IMG_Load(sector.backgroundFile);
        EXPECT_NE(picture, nullptr) << sector.backgroundFile << ": " << IMG_GetError();
        SDL_FreeSurface(picture);
    }
    SDL_Surface* icon = SDL_LoadBMP("Data/Icon/VoidarcIcon.bmp");
    EXPECT_NE(icon, nullptr) << SDL_GetError();
    SDL_FreeSurface(icon);

    // Fonts cannot be opened before TTF_Init, so a failure here ends the test. Each face is closed
    // within the loop, ahead of TTF_Quit.
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* name : {"NASALIZA", "ARIAL"}) {
        const std::string font = std::string("Data/Font/") + name + ".TTF";
        TTF_Font* face = TTF_OpenFont(font.c_str(), 20);
        EXPECT_NE(face, nullptr) << font << ": " << TTF_GetError();
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
        // Each font must have its licence text beside it, named after the font: NASALIZA.TTF needs
        // NASALIZA.LICENSE.txt.
        EXPECT_TRUE(std::filesystem::exists(std::string("Data/Font/") + name + ".LICENSE.txt")) << name;
    }
    TTF_Quit();
}

TEST_F(DataTreeTest, MusicAndEffectsLoadWithoutALoggedProblem)
{
    // Declared first so that it outlives each Sound, which is destroyed at the end of its pass
    // through the loop.
    AudioManager audio;
    for (const content::SectorRow& sector : content::SECTORS) {
        // Nothing is checked at the call itself, so a track that fails to load is noticed only
        // through the log compared at the end.
        audio.music.load(sector.musicFile);
    }
    for (const char* name : {"Bonk", "Explode"}) {
        Sound effect;
        effect.load(std::string("Data/Sound/") + name + ".wav");
        EXPECT_NE(effect.getChunk(), nullptr) << name;
    }
    EXPECT_EQ(scratch.logMessages(), Messages{});
}

} // namespace
