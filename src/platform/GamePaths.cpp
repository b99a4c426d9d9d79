// Works out the runnable-folder or installed layout and gets an install ready.
#include "platform/GamePaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "base/ErrorLog.h"

namespace {

constexpr const char* DATA_FOLDER = "Data";
constexpr const char* APP_FOLDER = "voidarc";
constexpr const char* SELF_EXECUTABLE_LINK = "/proc/self/exe";
// The XDG base directories and their fallbacks under the home folder.
constexpr const char* CONFIG_VARIABLE = "XDG_CONFIG_HOME";
constexpr const char* STATE_VARIABLE = "XDG_STATE_HOME";
constexpr const char* HOME_VARIABLE = "HOME";
constexpr const char* CONFIG_FALLBACK = ".config";
constexpr const char* STATE_FALLBACK = ".local/state";
// Folders we create are the player's alone, as the XDG base directories ask.
constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
// getpwuid_r's buffer when the system gives no size hint.
constexpr std::size_t PASSWORD_BUFFER_BYTES = 16384;

bool
isFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool
hasControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
}

// The value of an environment variable when it is an absolute path; empty otherwise
// (unset, empty or relative values are to be ignored). A value with control
// characters is ignored too: the path would go into the log's lines as it is.
std::filesystem::path
absolutePathVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0' || hasControlCharacter(value)) {
        return {};
    }
    const std::filesystem::path path(value);
    return path.is_absolute() ? path.lexically_normal() : std::filesystem::path();
}

// $HOME when it is absolute, else the home folder of the user's account entry.
std::filesystem::path
homeFolder()
{
    std::filesystem::path home = absolutePathVariable(HOME_VARIABLE);
    if (!home.empty()) {
        return home;
    }
    const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : PASSWORD_BUFFER_BYTES);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr) {
        const std::filesystem::path fromAccount(found->pw_dir);
        if (fromAccount.is_absolute() && !hasControlCharacter(fromAccount.string())) {
            return fromAccount.lexically_normal();
        }
    }
    return {};
}

// The base folder named by variable, or fallback under home; empty when neither is usable.
std::filesystem::path
baseFolder(const char* variable, const std::filesystem::path& home, const char* fallback)
{
    std::filesystem::path base = absolutePathVariable(variable);
    if (base.empty() && !home.empty()) {
        base = home / fallback;
    }
    return base.empty() ? base : base / APP_FOLDER;
}

// Creates folder and any missing parents, each new one private. True when it is
// there afterwards.
bool
makeFolders(const std::filesystem::path& folder)
{
    if (isFolder(folder)) {
        return true;
    }
    std::filesystem::path partial;
    for (const std::filesystem::path& part : folder) {
        partial /= part;
        if (isFolder(partial)) {
            continue;
        }
        if (mkdir(partial.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return isFolder(folder);
}

bool
isWritableFolder(const std::filesystem::path& folder)
{
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

// Makes folder ready to write in; logs what it is for when it cannot be.
bool
prepareFolder(const std::filesystem::path& folder, const std::string& purpose)
{
    if (!makeFolders(folder)) {
        logError("ERROR: Could not create the folder " + folder.string() + " for " + purpose + ".");
        return false;
    }
    if (!isWritableFolder(folder)) {
        logError("ERROR: Could not write in the folder " + folder.string() + " for " + purpose + ".");
        return false;
    }
    return true;
}

// Gives the player the installed default settings when he has no settings file yet.
// An existing file is never replaced.
void
provideDefaultSettings(const std::filesystem::path& defaults, const std::filesystem::path& target)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        return;
    }
    if (!std::filesystem::copy_file(defaults, target, std::filesystem::copy_options::none, error)) {
        std::filesystem::remove(target, error);
        logError("ERROR: Could not copy the default settings " + defaults.string() + " to " + target.string() + ".");
    }
}

} // namespace

GamePaths
GamePaths::locate(const std::filesystem::path& executable, const std::string& dataFromExecutable)
{
    GamePaths paths;
    if (isFolder(DATA_FOLDER) || executable.empty()) {
        return paths;
    }
    const std::filesystem::path share = (executable.parent_path() / dataFromExecutable).lexically_normal();
    if (!share.is_absolute() || !isFolder(share / DATA_FOLDER)) {
        return paths;
    }
    paths.installed = true;
    paths.dataFolder = share;
    const std::filesystem::path home = homeFolder();
    paths.configFolder = baseFolder(CONFIG_VARIABLE, home, CONFIG_FALLBACK);
    paths.stateFolder = baseFolder(STATE_VARIABLE, home, STATE_FALLBACK);
    if (paths.configFolder.empty() || paths.stateFolder.empty()) {
        paths.homeProblem = "ERROR: No home folder for the settings, log and replays: set HOME, " + std::string(CONFIG_VARIABLE)
                            + " or " + STATE_VARIABLE + " to an absolute path.";
    }
    return paths;
}

std::filesystem::path
GamePaths::runningExecutable()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink(SELF_EXECUTABLE_LINK, error);
    return error ? std::filesystem::path() : self;
}

std::string
GamePaths::settingsFile() const
{
    if (!installed) {
        return SETTINGS_FILE;
    }
    return configFolder.empty() ? std::string() : (configFolder / SETTINGS_FILE).string();
}

std::string
GamePaths::errorLogFile() const
{
    if (!installed) {
        return ERROR_LOG_FILE;
    }
    return stateFolder.empty() ? std::string() : (stateFolder / ERROR_LOG_FILE).string();
}

std::filesystem::path
GamePaths::replaysFolder() const
{
    if (!installed) {
        return REPLAYS_FOLDER;
    }
    return stateFolder.empty() ? std::filesystem::path() : stateFolder / REPLAYS_FOLDER;
}

bool
GamePaths::prepare() const
{
    if (!installed) {
        return true;
    }
    if (!homeProblem.empty()) {
        logError(homeProblem);
    }
    if (!stateFolder.empty()) {
        prepareFolder(stateFolder, "the log and replays");
    }
    std::error_code error;
    std::filesystem::current_path(dataFolder, error);
    if (error) {
        logError("ERROR: Could not open the game's data folder " + dataFolder.string() + ".");
        return false;
    }
    if (!configFolder.empty() && prepareFolder(configFolder, "the settings")) {
        provideDefaultSettings(dataFolder / SETTINGS_FILE, configFolder / SETTINGS_FILE);
    }
    return true;
}
