// Reads and writes Voidarc.ini and starts the platform.
#include "platform/Settings.h"

#include <SDL_ttf.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <system_error>

#include "base/ErrorLog.h"
#include "platform/DisplayLoss.h"
#include "platform/PresentPath.h"

namespace {

constexpr const char* ICON_FILE = "Data/Icon/VoidarcIcon.bmp";
constexpr const char* WINDOW_TITLE = "Voidarc";
constexpr int BITS_PER_PIXEL = 32;
constexpr char HARDWARE_RENDERING = 'H';
// Written beside the settings file and renamed over it, so a failed save never
// leaves the game without a readable file.
constexpr const char* SAVE_SUFFIX = ".new";
// A window side outside this range is refused before any window opens: the video
// layer would try to allocate a screen of hundreds of gigabytes.
constexpr int MIN_SIDE_PX = 1;
constexpr int MAX_SIDE_PX = 16384;
// Drivers that draw into memory and show nothing. The video layer falls back to
// them when no display answers; they are used only when asked for by name.
constexpr const char* HIDDEN_VIDEO_DRIVERS[] = {"offscreen", "dummy"};
constexpr const char* VIDEO_DRIVER_VARIABLE = "SDL_VIDEODRIVER";

bool
isOpenableSize(int width, int height)
{
    return width >= MIN_SIDE_PX && width <= MAX_SIDE_PX && height >= MIN_SIDE_PX && height <= MAX_SIDE_PX;
}

// True when the video layer started without a display nobody asked it to do
// without: the game would run on with no window for the player to see.
bool
startedHiddenUnasked()
{
    const char* asked = std::getenv(VIDEO_DRIVER_VARIABLE);
    if (asked != nullptr && asked[0] != '\0') {
        return false;
    }
    char driver[32];
    if (SDL_VideoDriverName(driver, sizeof driver) == nullptr) {
        return false;
    }
    for (const char* hidden : HIDDEN_VIDEO_DRIVERS) {
        if (std::strcmp(driver, hidden) == 0) {
            return true;
        }
    }
    return false;
}

// The file a save really replaces: the target of a symbolic link (followed to its
// end), so the link itself stays a link; the name itself otherwise.
std::filesystem::path
saveTarget(const std::string& name)
{
    std::filesystem::path target = name;
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// Reads one entry: a key word, which is discarded, then its value. Returns
// false when the file ends or the value does not parse; the value is then
// left alone.
template <typename T>
bool
readEntry(std::istream& in, T& value)
{
    std::string key;
    T parsed{};
    if (!(in >> key >> parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

void
logCouldNotOpen(const std::string& name)
{
    logError("ERROR: Could not open " + name + ".");
}

} // namespace

Settings::~Settings()
{
    if (icon != nullptr) {
        SDL_FreeSurface(icon);
    }
    if (screen != nullptr) {
        // The display surface belongs to the video layer, which ignores this;
        // it is released when the layer shuts down.
        SDL_FreeSurface(screen);
    }
}

bool
Settings::load(const char* name)
{
    return read(name) && startPlatform();
}

bool
Settings::read(const char* name)
{
    fileName = name;
    std::ifstream in(fileName);
    if (!in) {
        logCouldNotOpen(fileName);
        return false;
    }
    readEntries(in);
    return true;
}

void
Settings::readEntries(std::istream& in)
{
    // Positional: the first entry that is missing or unreadable ends reading,
    // and it and every later value keep what they had. A key of any length is
    // read whole and dropped, so a long key never spills into its value.
    bool ok = readEntry(in, fullscreen);
    ok = ok && readEntry(in, resX);
    ok = ok && readEntry(in, resY);
    ok = ok && readEntry(in, musicOn);
    ok = ok && readEntry(in, soundOn);
    ok = ok && readEntry(in, rendering);
}

bool
Settings::startPlatform()
{
    setenv("SDL_VIDEO_WINDOW_POS", "center", 1);
    PresentPath::chooseWindowSurface();

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        logError("ERROR: SDL failed to initialize.");
        return false;
    }
    if (startedHiddenUnasked()) {
        SDL_Quit();
        logError("ERROR: SDL failed to initialize.");
        return false;
    }
    DisplayLoss::watch();

    Uint32 flags = SDL_HWPALETTE;
    flags |= rendering == HARDWARE_RENDERING ? SDL_HWSURFACE | SDL_DOUBLEBUF : SDL_SWSURFACE;
    if (fullscreen) {
        flags |= SDL_FULLSCREEN;
    }
    screen = isOpenableSize(resX, resY) ? SDL_SetVideoMode(resX, resY, BITS_PER_PIXEL, flags) : nullptr;

    if (icon != nullptr) {
        SDL_FreeSurface(icon);
    }
    icon = SDL_LoadBMP(ICON_FILE);
    if (icon != nullptr) {
        SDL_WM_SetIcon(icon, nullptr);
    }
    SDL_WM_SetCaption(WINDOW_TITLE, WINDOW_TITLE);
    SDL_ShowCursor(SDL_DISABLE);

    if (screen == nullptr) {
        logError("ERROR: SDL_SetVideoMode failed to work.");
        return false;
    }
    if (TTF_Init() != 0) {
        logError("ERROR: TTF_Init failed to work.");
        return false;
    }

    SDL_JoystickEventState(SDL_ENABLE);
    openJoysticks();
    std::atexit(SDL_Quit);
    return true;
}

void
Settings::openJoysticks()
{
    // Two pilots at most: with three or more devices we cannot tell whose is whose.
    switch (SDL_NumJoysticks()) {
    case 1:
        joystick1 = SDL_JoystickOpen(0);
        break;
    case 2:
        joystick2 = SDL_JoystickOpen(1);
        joystick1 = SDL_JoystickOpen(0);
        break;
    default:
        break;
    }
}

void
Settings::save()
{
    const std::filesystem::path target = saveTarget(fileName);
    const std::string temporary = target.string() + SAVE_SUFFIX;
    {
        std::ofstream out(temporary, std::ios::out | std::ios::trunc);
        if (!out) {
            logCouldNotOpen(fileName);
            return;
        }
        out << "Fullscreen: " << (fullscreen ? 1 : 0) << '\n'
            << "ResX: " << resX << '\n'
            << "ResY: " << resY << '\n'
            << "Music: " << (musicOn ? 1 : 0) << '\n'
            << "Sound: " << (soundOn ? 1 : 0) << '\n'
            << "Rendering: " << rendering << '\n';
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            logCouldNotOpen(fileName);
            return;
        }
    }
    // The new file takes the old one's permissions.
    struct stat old {};
    if (stat(target.c_str(), &old) == 0) {
        chmod(temporary.c_str(), old.st_mode & 07777);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        logCouldNotOpen(fileName);
    }
}

void
Settings::shutdown()
{
    TTF_Quit();
    // Close exactly what was opened: a device plugged in or out since start-up
    // must not make us close a joystick we never had.
    if (joystick2 != nullptr) {
        SDL_JoystickClose(joystick2);
        joystick2 = nullptr;
    }
    if (joystick1 != nullptr) {
        SDL_JoystickClose(joystick1);
        joystick1 = nullptr;
    }
}

void
Settings::setResolution(std::int32_t x, std::int32_t y)
{
    resX = x;
    resY = y;
}
