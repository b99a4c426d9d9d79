/*
 * Checks how the settings are read from a file of key and value pairs, what a load starts, and how
 * a save puts the values back. A test writes the file into a ScratchDir, loads it and then looks
 * at the getters, the window surface, the saved text or the logged messages. The ScratchDir has to
 * come first, as files are opened by bare name in the working folder. LoadedSettings pairs a
 * successful load with a shutdown, while a refused load must leave no screen behind.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ScopedEnvironment.h"
#include "support/ScratchDir.h"

namespace {

constexpr const char* FILE_NAME = "Voidarc.ini";

// Every load starts the platform; shut the text library and joysticks down
// again so each test leaves SDL as it found it.
struct LoadedSettings {
    Settings settings;
    bool loaded = false;
    explicit LoadedSettings(const char* name = FILE_NAME) { loaded = settings.load(name); }
    ~LoadedSettings()
    {
        if (loaded) {
            settings.shutdown();
        }
    }
};

struct Expected {
    bool fullscreen;
    int resX;
    int resY;
    bool music;
    bool sound;
};

struct ReadCase {
    // Also becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores.
    const char* name;
    const char* contents;
    Expected expected;
};

class SettingsRead : public testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(SettingsRead, TakesEachValueByPosition)
{
    testsupport::ScratchDir dir;
    dir.write(FILE_NAME, GetParam().contents);

    LoadedSettings loaded;
    ASSERT_TRUE(loaded.loaded);
    const Settings& s = loaded.settings;
    const Expected& e = GetParam().expected;
    EXPECT_EQ(s.isFullscreen(), e.fullscreen);
    EXPECT_EQ(s.getResX(), e.resX);
    EXPECT_EQ(s.getResY(), e.resY);
    EXPECT_EQ(s.isMusicOn(), e.music);
    EXPECT_EQ(s.isSoundOn(), e.sound);
    ASSERT_NE(s.getScreen(), nullptr);
    EXPECT_EQ(s.getScreen()->w, e.resX);
    EXPECT_EQ(s.getScreen()->h, e.resY);
    // Stopping early is not an error: the malformed files load without a message.
    EXPECT_TRUE(dir.logMessages().empty());
}

namespace {

// A case prints as its name, so test listings and reports read the same in every build.
void
PrintTo(const ReadCase& tested, std::ostream* out)
{
    *out << tested.name;
}

} // namespace

// Values count by position, whatever the key word: in OtherKeyWordsAndLayout 0, 640, 480, 1 and 0
// become windowed, 640 x 480, music on and sound off. The first unusable value ends the reading,
// and the rest keep their defaults of fullscreen, 1024 x 768, music and sound on. So a Fullscreen
// of 2 leaves every default, while a ResY of tall comes after 640 was taken and gives 640 x 768.
// In the overlong case the 0 after the long word must still arrive as the sound value.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    testing::Values(
        ReadCase{"Complete", "Fullscreen: 0\nResX: 800\nResY: 600\nMusic: 0\nSound: 1\nRendering: S\n",
                 {false, 800, 600, false, true}},
        ReadCase{"OnlyTwoEntries", "Fullscreen: 0\nResX: 640\n", {false, 640, 768, true, true}},
        ReadCase{"BooleanOfTwoStopsReading", "Fullscreen: 2\nResX: 640\nResY: 480\nMusic: 0\nSound: 0\n",
                 {true, 1024, 768, true, true}},
        ReadCase{"NonNumericValueStopsReading", "Fullscreen: 0\nResX: 640\nResY: tall\nMusic: 0\nSound: 0\n",
                 {false, 640, 768, true, true}},
        ReadCase{"OtherKeyWordsAndLayout", "Sound: 0 Music: 640\n\tWidth= 480\nX 1\nY 0 Z S",
                 {false, 640, 480, true, false}},
        ReadCase{"WindowsLineEnds", "Fullscreen: 0\r\nResX: 800\r\nResY: 600\r\nMusic: 0\r\nSound: 0\r\nRendering: H\r\n",
                 {false, 800, 600, false, false}},
        ReadCase{"ExtraEntriesIgnored", "Fullscreen: 0\nResX: 800\nResY: 600\nMusic: 1\nSound: 0\nRendering: S\nVolume: 7\n",
                 {false, 800, 600, true, false}},
        ReadCase{"OverlongKeyWordIsDroppedWhole",
                 "Fullscreen: 0\nResX: 800\nResY: 600\nMusic: 0\n"
                 "SoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSoundSound: 0\n",
                 {false, 800, 600, false, false}}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

TEST(Settings, MissingFileIsLoggedAndNothingStarts)
{
    testsupport::ScratchDir dir;
    Settings settings;
    EXPECT_FALSE(settings.load("Absent.ini"));
    EXPECT_EQ(settings.getScreen(), nullptr);
    ASSERT_EQ(dir.logMessages().size(), 1u);
    EXPECT_EQ(dir.logMessages()[0], "ERROR: Could not open Absent.ini.");
}

// The file is read with Windows line ends and written with plain ones. Q shows that the character
// is carried over as read, even when it is neither S nor H.
TEST(Settings, SaveWritesTheSixLinesAndKeepsTheRenderingCharacter)
{
    testsupport::ScratchDir dir;
    dir.write(FILE_NAME, "Fullscreen: 0\r\nResX: 1024\r\nResY: 768\r\nMusic: 1\r\nSound: 1\r\nRendering: Q\r\n");
    LoadedSettings loaded;
    ASSERT_TRUE(loaded.loaded);

    loaded.settings.setResolution(800, 600);
    loaded.settings.setMusicOn(false);
    loaded.settings.setFullscreen(true);
    loaded.settings.save();

    EXPECT_EQ(dir.read(FILE_NAME), "Fullscreen: 1\nResX: 800\nResY: 600\nMusic: 0\nSound: 1\nRendering: Q\n");
    // The new contents go to this file first; it must be gone once they have taken the old file's
    // place.
    EXPECT_FALSE(std::filesystem::exists(dir.getPath() / "Voidarc.ini.new"));
    // The setters never touch the running video mode.
    EXPECT_EQ(loaded.settings.getScreen()->w, 1024);
}

TEST(Settings, FileWithoutRenderingEntrySavesSoftwareRendering)
{
    testsupport::ScratchDir dir;
    dir.write(FILE_NAME, "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 1\nSound: 0\n");
    LoadedSettings loaded;
    ASSERT_TRUE(loaded.loaded);
    loaded.settings.save();

    const std::string saved = dir.read(FILE_NAME);
    // The text from the last rendering entry on is compared, so that line must also end the file.
    EXPECT_EQ(saved.substr(saved.rfind("Rendering: ")), "Rendering: S\n");
}

TEST(Settings, FailedSaveLeavesTheOldFileWhole)
{
    testsupport::ScratchDir dir;
    const std::string original = "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 1\nSound: 1\nRendering: S\n";
    dir.write(FILE_NAME, original);
    LoadedSettings loaded;
    ASSERT_TRUE(loaded.loaded);

    // Block the file the new contents are written to first.
    std::filesystem::create_directory(dir.getPath() / "Voidarc.ini.new");
    loaded.settings.setResolution(800, 600);
    loaded.settings.save();

    EXPECT_EQ(dir.read(FILE_NAME), original);
    ASSERT_EQ(dir.logMessages().size(), 1u);
    // The message names the settings file, though it is the new file beside it that cannot be
    // opened.
    EXPECT_EQ(dir.logMessages()[0], "ERROR: Could not open Voidarc.ini.");
}

TEST(Settings, SavedFileReadsBackTheSameValues)
{
    testsupport::ScratchDir dir;
    dir.write(FILE_NAME, "Fullscreen: 0\nResX: 1024\nResY: 768\nMusic: 1\nSound: 1\nRendering: S\n");
    {
        // The first load is shut down at the end of this block, before the second one starts the
        // platform again.
        LoadedSettings first;
        ASSERT_TRUE(first.loaded);
        first.settings.setResolution(800, 600);
        first.settings.setSoundOn(false);
        first.settings.save();
    }
    LoadedSettings second;
    ASSERT_TRUE(second.loaded);
    EXPECT_EQ(second.settings.getResX(), 800);
    EXPECT_EQ(second.settings.getResY(), 600);
    EXPECT_FALSE(second.settings.isSoundOn());
    EXPECT_TRUE(second.settings.isMusicOn());
}

TEST(Settings, SidesOutsideOneTo16384AreRefusedBeforeAnyWindowOpens)
{
    // 2147483647 is the largest 32-bit int, so it can be read and has to be refused by its size;
    // 16385 is one above the limit and 0 one below the smallest side. One bad side is enough,
    // whichever it is.
    const struct {
        int width;
        int height;
    } cases[] = {{64, 2147483647}, {0, 480}, {640, -1}, {16385, 480}};
    for (const auto& c : cases) {
        testsupport::ScratchDir dir;
        dir.write(FILE_NAME, "Fullscreen: 0\nResX: " + std::to_string(c.width) + "\nResY: " +
                                 std::to_string(c.height) + "\nMusic: 0\nSound: 0\nRendering: S\n");
        LoadedSettings loaded;
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_FALSE(loaded.loaded);
        EXPECT_EQ(loaded.settings.getScreen(), nullptr);
        EXPECT_EQ(dir.logMessages(), std::vector<std::string>{"ERROR: SDL_SetVideoMode failed to work."});
    }
}

TEST(Settings, SavingThroughALinkRewritesItsTargetAndKeepsTheModes)
{
    testsupport::ScratchDir dir;
    std::filesystem::create_directory(dir.getPath() / "shared");
    dir.write("shared/Voidarc.ini", "Fullscreen: 0\nResX: 640\nResY: 480\nMusic: 1\nSound: 1\nRendering: S\n");
    // Owner-only modes are narrower than a new file usually gets, so a save that did not carry
    // them over would show.
    std::filesystem::permissions(dir.getPath() / "shared/Voidarc.ini", std::filesystem::perms::owner_read |
                                                                           std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("shared/Voidarc.ini", dir.getPath() / FILE_NAME);
    LoadedSettings loaded;
    ASSERT_TRUE(loaded.loaded);
    loaded.settings.setResolution(800, 600);
    loaded.settings.save();

    // Putting a new file in place of the link itself would leave a plain file here and the old
    // values in shared.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.getPath() / FILE_NAME));
    EXPECT_NE(dir.read("shared/Voidarc.ini").find("ResX: 800\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(dir.getPath() / "shared/Voidarc.ini").permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Settings, WithoutADisplayOnlyANamedHiddenDriverStarts)
{
    // A machine with a console display could start the direct-rendering driver.
    if (std::filesystem::exists("/dev/dri")) {
        GTEST_SKIP() << "a console display is reachable here";
    }
    // Unset and empty both count as no driver named; SDL's offscreen and dummy drivers need no
    // display.
    const struct {
        const char* driver;
        bool starts;
    } cases[] = {{nullptr, false}, {"", false}, {"offscreen", true}, {"dummy", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver == nullptr ? "no driver named" : c.driver);
        testsupport::ScratchDir dir;
        dir.write(FILE_NAME, "Fullscreen: 0\nResX: 320\nResY: 240\nMusic: 0\nSound: 0\nRendering: S\n");
        // Closes the ways to a real display: no X server is expected at this display number, and
        // without the other two variables no Wayland socket is found. On a desktop the unnamed
        // cases could otherwise start.
        testsupport::ScopedEnvironment environment{{"SDL_VIDEODRIVER", c.driver},
                                      {"DISPLAY", ":65000"},
                                      {"WAYLAND_DISPLAY", nullptr},
                                      {"XDG_RUNTIME_DIR", nullptr}};
        {
            // Lives in its own block so that the shutdown comes before the log is checked and the
            // video layer is closed.
            LoadedSettings loaded;
            EXPECT_EQ(loaded.loaded, c.starts);
            EXPECT_EQ(loaded.settings.getScreen() != nullptr, c.starts);
        }
        EXPECT_EQ(dir.logMessages(),
                  c.starts ? std::vector<std::string>{} : std::vector<std::string>{"ERROR: SDL failed to initialize."});
        // Later tests start the video layer on the driver the test run names.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
