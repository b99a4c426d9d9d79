/*
 * Checks where the game finds its data and where it keeps its settings, error log and replays: all
 * in the working folder, or spread over an install's share folder and the user's config and state
 * folders. Each test builds an Install, which also moves the process into an empty working folder,
 * and sets any environment it needs before calling locate(). What locate() gives is checked by
 * name, what prepare() does by the files, log entries and working folder it leaves.
 */
#include "platform/GamePaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/ErrorLog.h"
#include "support/ScopedEnvironment.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Counted from the folder of the executable: prefix/bin plus this gives prefix/share/voidarc.
constexpr const char* DATA_FROM_BINARY = "../share/voidarc";
constexpr const char* DEFAULT_SETTINGS = "Fullscreen: 0\nResX: 1024\nResY: 768\nMusic: 1\nSound: 1\nRendering: S\n";

// A scratch folder with an install in it (prefix/bin/voidarc, prefix/share/voidarc
// with Data/ and the default settings), a home and an empty working folder, which
// the test is moved into.
class Install {
public:
    // No executable is put into bin, so locate() has to work from its path alone. The work folder
    // must exist before the process can move into it.
    Install()
    {
        dir.write("prefix/share/voidarc/Voidarc.ini", DEFAULT_SETTINGS);
        fs::create_directories(share() / "Data");
        fs::create_directories(root() / "prefix/bin");
        fs::create_directories(home());
        fs::create_directories(root() / "work");
        fs::current_path(root() / "work");
    }

    const fs::path& root() const { return dir.getPath(); }
    fs::path share() const { return root() / "prefix/share/voidarc"; }
    fs::path executable() const { return root() / "prefix/bin/voidarc"; }
    fs::path home() const { return root() / "home"; }
    GamePaths locate() const { return GamePaths::locate(executable(), DATA_FROM_BINARY); }
    // Installed paths are absolute, so the root is taken off before the scratch folder reads the
    // file: root/home/.config/voidarc/Voidarc.ini becomes home/.config/voidarc/Voidarc.ini.
    std::string read(const fs::path& file) const { return dir.read(fs::relative(file, root()).string()); }

private:
    testsupport::ScratchDir dir;
};

// Sends the log where an install keeps it for one test, and back to Error.log after.
class InstalledLog {
public:
    // The log's name is shared by the whole process, so it must be set before the prepare() whose
    // errors a test reads, and put back for the tests that follow.
    explicit InstalledLog(const GamePaths& paths) { setErrorLogFile(paths.errorLogFile(), true); }
    ~InstalledLog() { setErrorLogFile("Error.log", false); }
    // A copy's destructor would send the log back to Error.log while the test still needs it.
    InstalledLog(const InstalledLog&) = delete;
    InstalledLog& operator=(const InstalledLog&) = delete;
};

mode_t
permissions(const fs::path& folder)
{
    // Zeroed so that a failed stat() gives 0, which cannot pass for the expected 0700.
    struct stat info {};
    stat(folder.c_str(), &info);
    // Drops the file type bits: a private folder's 040700 becomes 0700. The set-id and sticky bits
    // stay in, so a folder with one of them set would fail the comparison.
    return info.st_mode & 07777;
}

} // namespace

// Data in the working folder wins even though a complete install can be found from the executable,
// and prepare() then creates nothing and stays where it is.
TEST(GamePaths, AWorkingFolderWithDataKeepsEverythingThereUnderItsPlainNames)
{
    Install install;
    fs::create_directory("Data");
    const testsupport::ScopedEnvironment env{{"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", nullptr},
                                             {"XDG_STATE_HOME", nullptr}};
    const GamePaths paths = install.locate();

    EXPECT_FALSE(paths.isInstalled());
    EXPECT_EQ(paths.settingsFile(), "Voidarc.ini");
    EXPECT_EQ(paths.errorLogFile(), "Error.log");
    EXPECT_EQ(paths.replaysFolder(), fs::path("Replays"));
    EXPECT_TRUE(paths.getStateFolder().empty());

    const fs::path before = fs::current_path();
    EXPECT_TRUE(paths.prepare());
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_TRUE(fs::is_empty(install.home()));
    EXPECT_FALSE(fs::exists("Voidarc.ini"));
}

TEST(GamePaths, WithoutDataHereOrAnInstallTheWorkingFolderStillServes)
{
    Install install;
    // Leads to root/share/voidarc, which does not exist.
    const GamePaths paths = GamePaths::locate(install.root() / "elsewhere/voidarc", DATA_FROM_BINARY);
    EXPECT_FALSE(paths.isInstalled());
    EXPECT_EQ(paths.settingsFile(), "Voidarc.ini");
    EXPECT_FALSE(GamePaths::locate({}, DATA_FROM_BINARY).isInstalled());
}

TEST(GamePaths, AnInstallReadsItsShareFolderAndKeepsTheRestInTheXdgFolders)
{
    Install install;
    const fs::path config = install.root() / "config";
    const fs::path state = install.root() / "state";
    // HOME is set as well, so the results show that the XDG folders come before the ones under
    // home.
    const testsupport::ScopedEnvironment env{
        {"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", config.c_str()}, {"XDG_STATE_HOME", state.c_str()}};
    const GamePaths paths = install.locate();

    ASSERT_TRUE(paths.isInstalled());
    EXPECT_EQ(paths.getDataFolder(), install.share());
    EXPECT_EQ(paths.settingsFile(), (config / "voidarc/Voidarc.ini").string());
    EXPECT_EQ(paths.errorLogFile(), (state / "voidarc/Error.log").string());
    EXPECT_EQ(paths.replaysFolder(), state / "voidarc/Replays");
}

TEST(GamePaths, OnlyAbsoluteXdgFoldersWithoutControlCharactersCountElseTheHomeFallbacksServe)
{
    struct Case {
        const char* config;
        const char* state;
    };
    // Unset, empty, relative and holding control characters. Paths are written into log messages,
    // so a line break in one would start a line that reads like an entry of its own.
    for (const Case& c : {Case{nullptr, nullptr}, Case{"", ""}, Case{"relative/config", "./state"},
                          Case{"/tmp/config\n01/01/01 00:00:00 - forged", "/tmp/state\r"}}) {
        Install install;
        const testsupport::ScopedEnvironment env{
            {"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", c.config}, {"XDG_STATE_HOME", c.state}};
        const GamePaths paths = install.locate();
        const std::string shown = std::string(c.config != nullptr ? c.config : "unset");
        EXPECT_EQ(paths.getConfigFolder(), install.home() / ".config/voidarc") << shown;
        EXPECT_EQ(paths.getStateFolder(), install.home() / ".local/state/voidarc") << shown;
    }
}

TEST(GamePaths, PreparingAnInstallMakesPrivateFoldersAndTheDefaultSettingsAndEntersTheData)
{
    Install install;
    const testsupport::ScopedEnvironment env{
        {"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", nullptr}, {"XDG_STATE_HOME", nullptr}};
    const GamePaths paths = install.locate();
    ASSERT_TRUE(paths.isInstalled());

    ASSERT_TRUE(paths.prepare());
    EXPECT_EQ(fs::current_path(), install.share());
    EXPECT_EQ(install.read(paths.settingsFile()), DEFAULT_SETTINGS);
    // Home starts empty, so the parents are made on the way and must be private as well, not just
    // the last folder.
    for (const fs::path& folder : {install.home() / ".config", install.home() / ".config/voidarc",
                                   install.home() / ".local", install.home() / ".local/state/voidarc"}) {
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_EQ(permissions(folder), 0700u) << folder;
    }
    EXPECT_TRUE(fs::is_empty(install.root() / "work"));
}

TEST(GamePaths, APlayersOwnSettingsAreNeverReplaced)
{
    Install install;
    const testsupport::ScopedEnvironment env{
        {"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", nullptr}, {"XDG_STATE_HOME", nullptr}};
    // Differs from the defaults in every entry but Sound, so a copy over it would show.
    const std::string own = "Fullscreen: 1\nResX: 1440\nResY: 900\nMusic: 0\nSound: 1\nRendering: H\n";
    fs::create_directories(install.home() / ".config/voidarc");
    {
        std::ofstream(install.home() / ".config/voidarc/Voidarc.ini") << own;
    }
    const GamePaths paths = install.locate();
    ASSERT_TRUE(paths.prepare());
    EXPECT_EQ(install.read(paths.settingsFile()), own);
}

TEST(GamePaths, AFolderThatCannotBeMadeIsLoggedAndLeavesNoSettings)
{
    Install install;
    // A file where the config folder's parent should be: no folder can be made there.
    std::ofstream(install.root() / "blocked") << "a file\n";
    const fs::path config = install.root() / "blocked/config";
    const fs::path state = install.root() / "state";
    const testsupport::ScopedEnvironment env{
        {"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", config.c_str()}, {"XDG_STATE_HOME", state.c_str()}};
    const GamePaths paths = install.locate();
    const InstalledLog log(paths);

    // Failing to set up the settings does not make prepare() fail; the log is where it shows.
    EXPECT_TRUE(paths.prepare());
    EXPECT_FALSE(fs::exists(paths.settingsFile()));
    const std::string logged = install.read(paths.errorLogFile());
    EXPECT_NE(logged.find(" - ERROR: Could not create the folder " + (config / "voidarc").string() + " for the settings.\n"),
              std::string::npos)
        << logged;
}

TEST(GamePaths, MissingDefaultSettingsAreLoggedAndLeaveNoSettings)
{
    Install install;
    // Data stays in place, so the folder still counts as an install and only the copy fails.
    fs::remove(install.share() / "Voidarc.ini");
    const testsupport::ScopedEnvironment env{
        {"HOME", install.home().c_str()}, {"XDG_CONFIG_HOME", nullptr}, {"XDG_STATE_HOME", nullptr}};
    const GamePaths paths = install.locate();
    const InstalledLog log(paths);

    EXPECT_TRUE(paths.prepare());
    EXPECT_FALSE(fs::exists(paths.settingsFile()));
    const std::string logged = install.read(paths.errorLogFile());
    EXPECT_NE(logged.find(" - ERROR: Could not copy the default settings " + (install.share() / "Voidarc.ini").string()
                          + " to " + paths.settingsFile() + ".\n"),
              std::string::npos)
        << logged;
}
