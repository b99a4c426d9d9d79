// Options screen: rows of choices, Save and Cancel.
#include "menus/OptionsMenu.h"

#include <array>

#include "audio/AudioManager.h"
#include "menus/ScreenState.h"
#include "platform/Settings.h"

namespace {

// Runs a six-row screen that edits its own copies of the settings. load reads the settings into
// those copies and lays out sprites and labels; each update then takes the keys, moves the markers
// to the current row and lets refresh push the copies into the value labels and the audio. Because
// refresh runs after the keys, backing out rereads the settings first and the same update puts the
// earlier music and sound back. Rows and resolution choices count from 1, so table lookups
// subtract one.
constexpr const char* ANIMATION_FILE = "Data/Menu/Options/OptionsMenu.dat";
constexpr int SPRITE_ENTRIES = 3;
constexpr int TEXT_ENTRIES = 11;

constexpr int BACKGROUND_ENTRY = 0;
constexpr int LEFT_MARKER_ENTRY = 1;
constexpr int RIGHT_MARKER_ENTRY = 2;
constexpr int BACKGROUND_FRAME = 1;
constexpr int MARKER_FRAME = 2;
constexpr int LEFT_MARKER_OFFSET_X_PX = -425;
constexpr int RIGHT_MARKER_OFFSET_X_PX = 400;
constexpr int FIRST_ROW_OFFSET_Y_PX = -210;
constexpr int ROW_PITCH_PX = 100;

constexpr int ROW_RESOLUTION = 1;
constexpr int ROW_FULLSCREEN = 2;
constexpr int ROW_MUSIC = 3;
constexpr int ROW_SOUND = 4;
constexpr int ROW_SAVE = 5;
constexpr int ROW_CANCEL = 6;
constexpr int ROW_COUNT = 6;

constexpr int CHOICE_ON = 1;
constexpr int CHOICE_OFF = 2;
constexpr int EFFECTS_ON_PERCENT = 15;
constexpr int EFFECTS_OFF_PERCENT = 0;

struct Resolution {
    const char* label;
    int width;
    int height;
};
// No two entries may share the same width plus height, because readChoices finds an entry by that
// sum. An entry's index is its choice number less one.
constexpr std::array<Resolution, OptionsMenu::RESOLUTION_COUNT> RESOLUTIONS{{
    {"1024x768", 1024, 768},
    {"1152x864", 1152, 864},
    {"1280x720", 1280, 720},
    {"1280x768", 1280, 768},
    {"1280x800", 1280, 800},
    {"1280x1024", 1280, 1024},
    {"1440x900", 1440, 900},
}};

constexpr int TITLE_LABEL = 0;
constexpr int RESOLUTION_VALUE_LABEL = 2;
constexpr int FULLSCREEN_VALUE_LABEL = 4;
constexpr int MUSIC_VALUE_LABEL = 6;
constexpr int SOUND_VALUE_LABEL = 8;
constexpr int SAVE_LABEL = 9;
constexpr int CANCEL_LABEL = 10;
constexpr int TITLE_TOP_PX = 15;
constexpr int CAPTION_RIGHT_OFFSET_X_PX = 125;
constexpr int VALUE_OFFSET_X_PX = 150;

// Captions on the left of the centre line (right-aligned) and values on its right.
struct Row {
    // The row's value label is captionLabel + 1, which is how load reaches it; the value label
    // constants used by refresh must agree with that.
    int captionLabel;
    const char* caption;
    int captionOffsetY;
    int valueOffsetY;
};
constexpr std::array<Row, 4> ROWS{{
    {1, "Resolution:", -250, -210},
    {3, "Fullscreen:", -150, -110},
    {5, "Music:", -50, -10},
    {7, "Sound FX:", 50, 90},
}};
constexpr int SAVE_OFFSET_Y_PX = 150;
constexpr int CANCEL_OFFSET_Y_PX = 250;

int
toggleOnOff(int choice)
{
    return choice == CHOICE_ON ? CHOICE_OFF : CHOICE_ON;
}

} // namespace

OptionsMenu::OptionsMenu()
    : BaseMenu(SPRITE_ENTRIES, TEXT_ENTRIES)
{
}

void
OptionsMenu::load(SDL_Surface* mainScreen, Settings* gameSettings, AudioManager* gameAudio)
{
    BaseMenu::load(mainScreen);
    settings = gameSettings;
    audio = gameAudio;
    // The choices have to be read before the refresh that ends load, since it shows them and
    // applies them to the audio.
    readChoices();

    bindSprites(frames, ANIMATION_FILE, {&background, &leftMarker, &rightMarker});
    const int halfW = getScreenWidth() / 2;
    const int halfH = getScreenHeight() / 2;
    setFixedFrame(BACKGROUND_ENTRY, BACKGROUND_FRAME);
    placeSprite(BACKGROUND_ENTRY, static_cast<float>(halfW), static_cast<float>(halfH));
    setFixedFrame(LEFT_MARKER_ENTRY, MARKER_FRAME);
    placeSprite(LEFT_MARKER_ENTRY, static_cast<float>(halfW + LEFT_MARKER_OFFSET_X_PX),
                static_cast<float>(halfH + FIRST_ROW_OFFSET_Y_PX));
    setFixedFrame(RIGHT_MARKER_ENTRY, MARKER_FRAME);
    placeSprite(RIGHT_MARKER_ENTRY, static_cast<float>(halfW + RIGHT_MARKER_OFFSET_X_PX),
                static_cast<float>(halfH + FIRST_ROW_OFFSET_Y_PX));

    setLabel(TITLE_LABEL, "Options", 0.0f, static_cast<float>(TITLE_TOP_PX), LARGE_FONT);
    centreLabelOnScreen(TITLE_LABEL);
    for (const Row& at : ROWS) {
        setLabel(at.captionLabel, at.caption, 0.0f, static_cast<float>(halfH + at.captionOffsetY), LARGE_FONT);
        rightAlignLabel(at.captionLabel, halfW + CAPTION_RIGHT_OFFSET_X_PX);
        // The value starts empty with its position and font fixed here; refresh later replaces
        // only the text.
        setLabel(at.captionLabel + 1, "", static_cast<float>(halfW + VALUE_OFFSET_X_PX),
                 static_cast<float>(halfH + at.valueOffsetY), MEDIUM_FONT);
    }
    setLabel(SAVE_LABEL, "Save", 0.0f, static_cast<float>(halfH + SAVE_OFFSET_Y_PX), LARGE_FONT);
    centreLabelOnScreen(SAVE_LABEL);
    setLabel(CANCEL_LABEL, "Cancel", 0.0f, static_cast<float>(halfH + CANCEL_OFFSET_Y_PX), LARGE_FONT);
    centreLabelOnScreen(CANCEL_LABEL);
    refresh();
}

void
OptionsMenu::update(float)
{
    readKeys();
    // Rows are evenly spaced: row 4 puts the markers at -210 + 100 * 3 = 90 pixels below the
    // centre, the same offset as the Sound FX value.
    const float markerY = static_cast<float>(getScreenHeight() / 2 + FIRST_ROW_OFFSET_Y_PX + ROW_PITCH_PX * (row - 1));
    spriteEntry(LEFT_MARKER_ENTRY).y = markerY;
    spriteEntry(RIGHT_MARKER_ENTRY).y = markerY;
    refresh();
}

void
OptionsMenu::readKeys()
{
    if (!pollKeys()) {
        return;
    }
    const Input& keys = getInput();
    // Back ends the turn before any other key is looked at, so a confirm polled along with it
    // cannot save.
    if (isBackPressed()) {
        readChoices();
        leave();
        return;
    }
    // The row moves before the sideways and confirm keys are read, so down and right in one turn
    // change the row just reached.
    if (keys.isP1Up()) {
        row = stepRow(row, -1, ROW_COUNT);
    }
    if (keys.isP1Down()) {
        row = stepRow(row, 1, ROW_COUNT);
    }
    if (keys.isP1Left()) {
        step(-1);
    }
    if (keys.isP1Right()) {
        step(1);
    }
    if (isConfirmPressed()) {
        activate();
    }
}

void
OptionsMenu::step(int direction)
{
    switch (row) {
    case ROW_RESOLUTION:
        resolutionChoice = stepRow(resolutionChoice, direction, RESOLUTION_COUNT);
        break;
    case ROW_FULLSCREEN:
        // A two-way choice flips whichever direction was pressed; only the resolution uses the
        // sign.
        fullscreenChoice = !fullscreenChoice;
        break;
    case ROW_MUSIC:
        musicChoice = toggleOnOff(musicChoice);
        break;
    case ROW_SOUND:
        soundChoice = toggleOnOff(soundChoice);
        break;
    default:
        break;
    }
}

void
OptionsMenu::activate()
{
    if (row == ROW_SAVE) {
        writeChoices();
        leave();
    } else if (row == ROW_CANCEL) {
        readChoices();
        leave();
    } else {
        // On a value row confirm does the same as the right key.
        step(1);
    }
}

void
OptionsMenu::readChoices()
{
    if (settings == nullptr) {
        return;
    }
    // A size that is not in the list keeps the choice shown.
    const int sum = settings->getResX() + settings->getResY();
    // For 1280x720 the sum 2000 matches only the third entry, so the choice becomes 3. The loop
    // runs on after a match, so of two entries with equal sums the later would win.
    for (std::size_t choice = 0; choice < RESOLUTIONS.size(); ++choice) {
        if (RESOLUTIONS[choice].width + RESOLUTIONS[choice].height == sum) {
            resolutionChoice = static_cast<int>(choice) + 1;
        }
    }
    fullscreenChoice = settings->isFullscreen();
    musicChoice = settings->isMusicOn() ? CHOICE_ON : CHOICE_OFF;
    soundChoice = settings->isSoundOn() ? CHOICE_ON : CHOICE_OFF;
}

void
OptionsMenu::writeChoices()
{
    if (settings == nullptr) {
        return;
    }
    const Resolution& chosen = RESOLUTIONS[static_cast<std::size_t>(resolutionChoice - 1)];
    settings->setResolution(chosen.width, chosen.height);
    settings->setFullscreen(fullscreenChoice);
    settings->setMusicOn(musicChoice == CHOICE_ON);
    settings->setSoundOn(soundChoice == CHOICE_ON);
    // Saving comes last so that it follows all four setters.
    settings->save();
}

void
OptionsMenu::refresh()
{
    textEntry(RESOLUTION_VALUE_LABEL).text = RESOLUTIONS[static_cast<std::size_t>(resolutionChoice - 1)].label;
    textEntry(FULLSCREEN_VALUE_LABEL).text = fullscreenChoice ? "Yes" : "No";
    const bool musicOn = musicChoice == CHOICE_ON;
    const bool soundOn = soundChoice == CHOICE_ON;
    textEntry(MUSIC_VALUE_LABEL).text = musicOn ? "On" : "Off";
    textEntry(SOUND_VALUE_LABEL).text = soundOn ? "On" : "Off";
    // Without audio the labels above are still brought up to date.
    if (audio == nullptr) {
        return;
    }
    if (musicOn) {
        audio->music.play();
    } else {
        audio->music.pause();
    }
    // Music is paused and resumed, while effects are silenced through their volume alone.
    audio->effects.setVolume(soundOn ? EFFECTS_ON_PERCENT : EFFECTS_OFF_PERCENT);
}

void
OptionsMenu::leave()
{
    setState(SCREEN_MAIN_MENU);
    // The next visit starts on the first row; the markers follow in the same update, which places
    // them after the keys.
    row = 1;
}
