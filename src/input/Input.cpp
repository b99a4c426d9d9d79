// Turns keyboard, joystick and window events into the held flags.
#include "input/Input.h"

#include <SDL.h>

namespace {

// Drains the SDL event queue once per poll and folds the events into flags that last between
// polls, so callers read state and not events. Keyboard and joystick write the same pilot flags,
// and the latest event decides. The handlers reach those flags through flagsOf and keysOf, whose
// arrays share the Control order. Typed characters are gathered beside the flags and last only
// until the next poll.
constexpr int PILOT_COUNT = 2;
constexpr int HORIZONTAL_AXIS = 0;
constexpr int VERTICAL_AXIS = 1;
// Axis values within this distance of the centre count as released, so a
// stick resting slightly off centre does not steer.
constexpr int AXIS_DEAD_ZONE = 3200;
constexpr int PRIMARY_BUTTON = 0;
constexpr int SECONDARY_BUTTON = 1;
constexpr int SPECIAL_BUTTON = 5;

} // namespace

// The Right arrow is both player 1's right and the replay's fast-forward key, so one press sets
// both flags.
Input::Input()
    : p1UpKey(SDLK_UP)
    , p1DownKey(SDLK_DOWN)
    , p1LeftKey(SDLK_LEFT)
    , p1RightKey(SDLK_RIGHT)
    , p1PrimaryKey(SDLK_PERIOD)
    , p1SecondaryKey(SDLK_COMMA)
    , p1SpecialKey(SDLK_m)
    , p2UpKey(SDLK_y)
    , p2DownKey(SDLK_h)
    , p2LeftKey(SDLK_g)
    , p2RightKey(SDLK_j)
    , p2PrimaryKey(SDLK_c)
    , p2SecondaryKey(SDLK_x)
    , p2SpecialKey(SDLK_z)
{
}

void
Input::poll()
{
    // Taken before any event is read, so ready describes the state the previous poll left: a key
    // pressed during this poll clears it only at the next one.
    ready = !anyHeld();
    typedCount = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_KEYDOWN:
            keyPressed(event.key.keysym.sym);
            noteTyped(event.key.keysym);
            break;
        case SDL_KEYUP:
            keyReleased(event.key.keysym.sym);
            break;
        case SDL_JOYBUTTONDOWN:
            buttonChanged(event.jbutton.which, event.jbutton.button, true);
            break;
        case SDL_JOYBUTTONUP:
            buttonChanged(event.jbutton.which, event.jbutton.button, false);
            break;
        case SDL_JOYAXISMOTION:
            axisMoved(event.jaxis.which, event.jaxis.axis, event.jaxis.value);
            break;
        default:
            break;
        }
    }
}

void
Input::reset()
{
    quit = false;
    escape = false;
    paused = false;
    enter = false;
    replayHeld = false;
    fastForward = false;
    for (int pilot = 0; pilot < PILOT_COUNT; ++pilot) {
        for (bool* flag : flagsOf(pilot)) {
            *flag = false;
        }
    }
    ready = true;
}

void
Input::keyPressed(std::int32_t key)
{
    if (key == SDLK_ESCAPE) {
        escape = true;
    }
    if (key == SDLK_RETURN) {
        enter = true;
    }
    // P and Space flip their flags on each press, so keyReleased leaves both alone. A paused game
    // counts as held in anyHeld until P is pressed again or reset runs.
    if (key == SDLK_p) {
        paused = !paused;
    }
    if (key == SDLK_SPACE) {
        replayHeld = !replayHeld;
    }
    if (key == SDLK_RIGHT) {
        fastForward = true;
    }
    for (int pilot = 0; pilot < PILOT_COUNT; ++pilot) {
        const Flags flags = flagsOf(pilot);
        const Keys keys = keysOf(pilot);
        for (int control = 0; control < CONTROL_COUNT; ++control) {
            if (!*flags[control] && keys[control] == key) {
                *flags[control] = true;
            }
        }
    }
}

void
Input::noteTyped(const SDL_keysym& key)
{
    char typedChar = '\0';
    if (key.sym == SDLK_BACKSPACE) {
        typedChar = BACKSPACE;
    } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        typedChar = RETURN;
    } else if (key.sym == SDLK_ESCAPE) {
        typedChar = ESCAPE;
    } else if (key.unicode >= static_cast<Uint16>(' ') && key.unicode <= static_cast<Uint16>('~')) {
        typedChar = static_cast<char>(key.unicode);
    } else if (key.sym >= SDLK_0 && key.sym <= SDLK_9) {
        // Without the text the platform worked out, a digit key and the keys an
        // address needs still type what they show.
        typedChar = static_cast<char>('0' + (key.sym - SDLK_0));
    } else if (key.sym >= SDLK_KP0 && key.sym <= SDLK_KP9) {
        typedChar = static_cast<char>('0' + (key.sym - SDLK_KP0));
    } else if (key.sym == SDLK_PERIOD || key.sym == SDLK_KP_PERIOD) {
        typedChar = '.';
    } else if (key.sym == SDLK_COLON || (key.sym == SDLK_SEMICOLON && (key.mod & KMOD_SHIFT) != 0)) {
        typedChar = ':';
    }
    // Presses beyond TYPED_LIMIT in one poll are dropped; the earlier ones keep their order.
    if (typedChar != '\0' && typedCount < typed.size()) {
        typed[typedCount++] = typedChar;
    }
}

void
Input::keyReleased(std::int32_t key)
{
    if (key == SDLK_ESCAPE) {
        escape = false;
    }
    if (key == SDLK_RETURN) {
        enter = false;
    }
    if (key == SDLK_RIGHT) {
        fastForward = false;
    }
    for (int pilot = 0; pilot < PILOT_COUNT; ++pilot) {
        const Flags flags = flagsOf(pilot);
        const Keys keys = keysOf(pilot);
        for (int control = 0; control < CONTROL_COUNT; ++control) {
            if (keys[control] == key) {
                *flags[control] = false;
            }
        }
    }
}

void
Input::buttonChanged(int device, int button, bool held)
{
    // flagsOf takes any number but 0 as player 2, so a third joystick has to be turned away here.
    if (device < 0 || device >= PILOT_COUNT) {
        return;
    }
    const Flags flags = flagsOf(device);
    switch (button) {
    case PRIMARY_BUTTON:
        *flags[PRIMARY] = held;
        break;
    case SECONDARY_BUTTON:
        *flags[SECONDARY] = held;
        break;
    case SPECIAL_BUTTON:
        *flags[SPECIAL] = held;
        break;
    default:
        break;
    }
}

void
Input::axisMoved(int device, int axis, int value)
{
    if (device < 0 || device >= PILOT_COUNT) {
        return;
    }
    const Flags flags = flagsOf(device);
    bool* negative = nullptr;
    bool* positive = nullptr;
    if (axis == HORIZONTAL_AXIS) {
        negative = flags[LEFT];
        positive = flags[RIGHT];
    } else if (axis == VERTICAL_AXIS) {
        negative = flags[UP];
        positive = flags[DOWN];
    } else {
        return;
    }
    // A value exactly on the dead-zone edge leaves that side as it was.
    if (value < -AXIS_DEAD_ZONE) {
        *negative = true;
    } else if (value > -AXIS_DEAD_ZONE) {
        *negative = false;
    }
    // Both sides are tested on every event, so a stick thrown straight across needs just one:
    // after -20000, a value of 20000 clears the negative flag above and sets the positive one
    // here. A value of 0 clears both.
    if (value > AXIS_DEAD_ZONE) {
        *positive = true;
    } else if (value < AXIS_DEAD_ZONE) {
        *positive = false;
    }
}

bool
Input::anyHeld() const
{
    // replayHeld and fastForward are left out, so neither keeps the state from being ready.
    return quit || escape || paused || enter
        || p1Up || p1Down || p1Left || p1Right || p1Primary || p1Secondary || p1Special
        || p2Up || p2Down || p2Left || p2Right || p2Primary || p2Secondary || p2Special;
}

// The entries must follow the Control order, since callers index them by it. They point into this
// object, so writing through them changes the flags themselves.
Input::Flags
Input::flagsOf(int pilot)
{
    if (pilot == 0) {
        return {&p1Up, &p1Down, &p1Left, &p1Right, &p1Primary, &p1Secondary, &p1Special};
    }
    return {&p2Up, &p2Down, &p2Left, &p2Right, &p2Primary, &p2Secondary, &p2Special};
}

// Must keep the same order as flagsOf; swapping two entries in only one of them would make a key
// drive the wrong control.
Input::Keys
Input::keysOf(int pilot) const
{
    if (pilot == 0) {
        return {p1UpKey, p1DownKey, p1LeftKey, p1RightKey, p1PrimaryKey, p1SecondaryKey, p1SpecialKey};
    }
    return {p2UpKey, p2DownKey, p2LeftKey, p2RightKey, p2PrimaryKey, p2SecondaryKey, p2SpecialKey};
}
