// Held flags built from synthesized keyboard, joystick and window events.
#include "input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/KeyEvents.h"

namespace {

// The full range of the signed 16-bit value in an SDL axis event.
constexpr int AXIS_MIN = -32768;
constexpr int AXIS_MAX = 32767;

// Pairs a getter with a readable name, so a failed comparison prints which flags were held instead
// of a row of booleans.
struct NamedFlag {
    const char* name;
    bool (Input::*held)() const;
};

// Every flag except ready, so a test can say exactly which ones are set.
const std::vector<NamedFlag> FLAGS = {
    {"quit", &Input::isQuit},
    {"escape", &Input::isEscape},
    {"paused", &Input::isPaused},
    {"enter", &Input::isEnter},
    {"p1Up", &Input::isP1Up},
    {"p1Down", &Input::isP1Down},
    {"p1Left", &Input::isP1Left},
    {"p1Right", &Input::isP1Right},
    {"p1Primary", &Input::isP1Primary},
    {"p1Secondary", &Input::isP1Secondary},
    {"p1Special", &Input::isP1Special},
    {"p2Up", &Input::isP2Up},
    {"p2Down", &Input::isP2Down},
    {"p2Left", &Input::isP2Left},
    {"p2Right", &Input::isP2Right},
    {"p2Primary", &Input::isP2Primary},
    {"p2Secondary", &Input::isP2Secondary},
    {"p2Special", &Input::isP2Special},
};

using Names = std::vector<std::string>;

// Lists the held flags in the order of FLAGS, not in the order they were set. Expected lists must
// follow that order: p2Up comes before p2Primary, whichever was pressed first.
Names
heldFlags(const Input& input)
{
    Names held;
    for (const NamedFlag& flag : FLAGS) {
        if ((input.*flag.held)()) {
            held.push_back(flag.name);
        }
    }
    return held;
}

class InputTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // Starting SDL can queue events of its own. They are drained here, so a test's first poll
        // sees just what the test pushed.
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
    }

    void TearDown() override { SDL_Quit(); }

    // SDL 1.2 returns 0 once the event is queued and -1 if it could not be, for instance with a
    // full queue.
    static void push(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 0) << SDL_GetError(); }

    static void press(SDLKey sym) { ASSERT_TRUE(pushKey(sym, true)) << SDL_GetError(); }
    static void release(SDLKey sym) { ASSERT_TRUE(pushKey(sym, false)) << SDL_GetError(); }

    // The event is built by hand, so no joystick has to be attached. The device number picks the
    // pilot: 0 for the first, 1 for the second.
    static void button(Uint8 type, int device, int number)
    {
        SDL_Event event{};
        event.jbutton.type = type;
        event.jbutton.which = static_cast<Uint8>(device);
        event.jbutton.button = static_cast<Uint8>(number);
        event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }

    static void axis(int device, int number, int value)
    {
        SDL_Event event{};
        event.jaxis.type = SDL_JOYAXISMOTION;
        event.jaxis.which = static_cast<Uint8>(device);
        event.jaxis.axis = static_cast<Uint8>(number);
        event.jaxis.value = static_cast<Sint16>(value);
        push(event);
    }

    static void closeWindow()
    {
        SDL_Event event{};
        event.type = SDL_QUIT;
        push(event);
    }

    // Built along with the fixture, before SetUp starts SDL, and destroyed after TearDown has shut
    // it down. Its constructor and destructor must therefore do without SDL.
    Input input;
};

TEST_F(InputTest, StartsReadyWithNothingHeld)
{
    EXPECT_TRUE(input.isReady());
    EXPECT_EQ(heldFlags(input), Names{});
    // Polling an empty queue changes nothing.
    input.poll();
    EXPECT_TRUE(input.isReady());
    EXPECT_EQ(heldFlags(input), Names{});
}

TEST_F(InputTest, EachKeyHoldsOnlyItsOwnFlagUntilReleased)
{
    const struct {
        SDLKey sym;
        const char* flag;
    } cases[] = {
        {SDLK_UP, "p1Up"}, {SDLK_DOWN, "p1Down"}, {SDLK_LEFT, "p1Left"}, {SDLK_RIGHT, "p1Right"},
        {SDLK_PERIOD, "p1Primary"}, {SDLK_COMMA, "p1Secondary"}, {SDLK_m, "p1Special"},
        {SDLK_y, "p2Up"}, {SDLK_h, "p2Down"}, {SDLK_g, "p2Left"}, {SDLK_j, "p2Right"},
        {SDLK_c, "p2Primary"}, {SDLK_x, "p2Secondary"}, {SDLK_z, "p2Special"},
        {SDLK_ESCAPE, "escape"}, {SDLK_RETURN, "enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // A new object for each key, so a flag stuck from one case can't spoil the next.
        Input fresh;
        press(c.sym);
        fresh.poll();
        EXPECT_EQ(heldFlags(fresh), Names{c.flag});
        // No event arrives between these polls: a flag stays held until the release comes, without
        // key repeats.
        fresh.poll();
        EXPECT_EQ(heldFlags(fresh), Names{c.flag});
        release(c.sym);
        fresh.poll();
        EXPECT_EQ(heldFlags(fresh), Names{});
    }
}

TEST_F(InputTest, KeysOutsideBothBlocksHoldNothing)
{
    // The keypad's period is a key of its own and does not fire like SDLK_PERIOD does.
    for (SDLKey sym : {SDLK_a, SDLK_SPACE, SDLK_KP_PERIOD, SDLK_RSHIFT}) {
        press(sym);
    }
    input.poll();
    EXPECT_EQ(heldFlags(input), Names{});
}

TEST_F(InputTest, PressAndReleaseWithinOnePollLeavesFlagClear)
{
    press(SDLK_LEFT);
    release(SDLK_LEFT);
    // One poll works through the whole queue in order, so the release has the last word and the
    // short tap is not seen.
    input.poll();
    EXPECT_FALSE(input.isP1Left());
}

TEST_F(InputTest, ReadyReflectsFlagsLeftByThePreviousPoll)
{
    press(SDLK_RETURN);
    input.poll();
    // Ready is settled from the flags as they were before this poll's events, so it is still true
    // while enter is already held.
    EXPECT_TRUE(input.isReady());
    EXPECT_TRUE(input.isEnter());

    input.poll();
    EXPECT_FALSE(input.isReady());

    release(SDLK_RETURN);
    input.poll();
    // The release arrives in this poll, but enter was still held when it began. Ready needs one
    // more poll to come back.
    EXPECT_FALSE(input.isReady());
    EXPECT_FALSE(input.isEnter());

    input.poll();
    EXPECT_TRUE(input.isReady());
}

TEST_F(InputTest, EachPressOfPTogglesPauseAndReleaseChangesNothing)
{
    press(SDLK_p);
    input.poll();
    EXPECT_TRUE(input.isPaused());

    release(SDLK_p);
    input.poll();
    EXPECT_TRUE(input.isPaused());

    // The press flips the flag, so a second press is needed to leave the pause.
    press(SDLK_p);
    input.poll();
    EXPECT_FALSE(input.isPaused());

    release(SDLK_p);
    input.poll();
    EXPECT_FALSE(input.isPaused());
}

TEST_F(InputTest, CloseRequestStaysUntilReset)
{
    closeWindow();
    input.poll();
    EXPECT_TRUE(input.isQuit());

    // Other keys coming and going must not take back the request to close, and while it stands the
    // input never becomes ready.
    press(SDLK_ESCAPE);
    release(SDLK_ESCAPE);
    input.poll();
    input.poll();
    EXPECT_TRUE(input.isQuit());
    EXPECT_FALSE(input.isReady());

    input.reset();
    EXPECT_FALSE(input.isQuit());
}

TEST_F(InputTest, ResetClearsEveryFlagAndMakesReady)
{
    closeWindow();
    for (SDLKey sym : {SDLK_ESCAPE, SDLK_RETURN, SDLK_p, SDLK_UP, SDLK_z}) {
        press(sym);
    }
    button(SDL_JOYBUTTONDOWN, 1, 0);
    // The first poll takes in the events, the second sees the flags they left; ready turns false
    // only with the second.
    input.poll();
    input.poll();
    ASSERT_FALSE(input.isReady());

    input.reset();
    EXPECT_TRUE(input.isReady());
    EXPECT_EQ(heldFlags(input), Names{});

    // The keys were never released, yet nothing comes back: flags follow events, not the
    // keyboard's present state.
    input.poll();
    EXPECT_TRUE(input.isReady());
}

TEST_F(InputTest, JoystickButtonsHoldTheirPilotsWeaponFlags)
{
    const struct {
        int device;
        int number;
        const char* flag;
    } cases[] = {
        {0, 0, "p1Primary"}, {0, 1, "p1Secondary"}, {0, 5, "p1Special"},
        {1, 0, "p2Primary"}, {1, 1, "p2Secondary"}, {1, 5, "p2Special"},
    };
    // One object serves all cases, as each ends with its button released and an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        button(SDL_JOYBUTTONDOWN, c.device, c.number);
        input.poll();
        EXPECT_EQ(heldFlags(input), Names{c.flag});
        button(SDL_JOYBUTTONUP, c.device, c.number);
        input.poll();
        EXPECT_EQ(heldFlags(input), Names{});
    }
}

TEST_F(InputTest, UnboundJoystickButtonsHoldNothing)
{
    for (int number : {2, 3, 4, 6, 7}) {
        button(SDL_JOYBUTTONDOWN, 0, number);
        button(SDL_JOYBUTTONDOWN, 1, number);
    }
    input.poll();
    EXPECT_EQ(heldFlags(input), Names{});
}

TEST_F(InputTest, AxisHoldsADirectionOnlyBeyondTheDeadZone)
{
    const struct {
        int device;
        int number;
        const char* negative;
        const char* positive;
    } sticks[] = {
        {0, 0, "p1Left", "p1Right"},
        {0, 1, "p1Up", "p1Down"},
        {1, 0, "p2Left", "p2Right"},
        {1, 1, "p2Up", "p2Down"},
    };
    // Each case moves the stick to `before`, then to `value`.
    const struct {
        int before;
        int value;
        bool negative;
        bool positive;
    } moves[] = {
        {0, -3201, true, false},
        {0, 3201, false, true},
        {0, -3200, false, false},
        {0, 3200, false, false},
        {AXIS_MIN, -3200, true, false},
        {AXIS_MAX, 3200, false, true},
        {AXIS_MIN, 3199, false, false},
        {AXIS_MAX, -3199, false, false},
        {AXIS_MIN, AXIS_MAX, false, true},
        {AXIS_MAX, AXIS_MIN, true, false},
    };
    for (const auto& stick : sticks) {
        for (const auto& move : moves) {
            SCOPED_TRACE(std::string(stick.negative) + " from " + std::to_string(move.before) + " to "
                         + std::to_string(move.value));
            Input fresh;
            // Each move gets its own poll, so the second one acts on flags the first has left.
            // Going from one end straight to the other must also drop the opposite direction.
            axis(stick.device, stick.number, move.before);
            fresh.poll();
            axis(stick.device, stick.number, move.value);
            fresh.poll();
            Names expected;
            // The negative direction goes in first, matching the order of FLAGS.
            if (move.negative) {
                expected.push_back(stick.negative);
            }
            if (move.positive) {
                expected.push_back(stick.positive);
            }
            EXPECT_EQ(heldFlags(fresh), expected);
        }
    }
}

TEST_F(InputTest, CentredStickReleasesADirectionHeldOnTheKeyboard)
{
    press(SDLK_LEFT);
    input.poll();
    ASSERT_TRUE(input.isP1Left());

    // Keyboard and stick share one flag and the latest event decides, so a centred stick clears it
    // although the key is still down.
    axis(0, 0, 0);
    input.poll();
    EXPECT_FALSE(input.isP1Left());
}

TEST_F(InputTest, KeyReleaseClearsAFlagHeldByTheJoystick)
{
    button(SDL_JOYBUTTONDOWN, 1, 0);
    axis(1, 1, AXIS_MIN);
    input.poll();
    ASSERT_EQ(heldFlags(input), (Names{"p2Up", "p2Primary"}));

    // These keys were never pressed. Their release alone clears what the button and the stick
    // hold.
    release(SDLK_c);
    release(SDLK_y);
    input.poll();
    EXPECT_EQ(heldFlags(input), Names{});
}

TEST_F(InputTest, ThirdJoystickAndExtraAxesChangeNothing)
{
    // Flags are held beforehand, so a stray event that clears one would show just as well as one
    // that sets another.
    press(SDLK_LEFT);
    press(SDLK_g);
    input.poll();

    for (int device : {2, 3}) {
        button(SDL_JOYBUTTONDOWN, device, 0);
        axis(device, 0, AXIS_MAX);
        axis(device, 1, AXIS_MIN);
    }
    for (int device : {0, 1}) {
        axis(device, 2, AXIS_MAX);
        axis(device, 3, AXIS_MIN);
    }
    input.poll();
    EXPECT_EQ(heldFlags(input), (Names{"p1Left", "p2Left"}));
}

} // namespace

namespace {

// Sets the character apart from the key, which pushKey has no parameter for. A unicode value of 0
// stands for a press that comes without text from the platform.
void
pushTyped(SDLKey key, Uint16 unicode, SDLMod mod = KMOD_NONE)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.unicode = unicode;
    event.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

TEST_F(InputTest, EveryPressTypesItsCharacterInOrderWithOrWithoutThePlatformsText)
{
    // Text as the platform works it out, then keys that come without it.
    pushTyped(SDLK_1, '1');
    pushTyped(SDLK_a, 'a');
    // From here the character has to come from the key itself: the keypad's 9 gives a digit, and
    // shift turns the semicolon into a colon.
    pushTyped(SDLK_KP9, 0);
    pushTyped(SDLK_PERIOD, 0);
    pushTyped(SDLK_SEMICOLON, 0, KMOD_LSHIFT);
    pushTyped(SDLK_BACKSPACE, 0);
    pushTyped(SDLK_1, 0);
    // An arrow key has no character and adds nothing, so the ten presses give nine entries.
    pushTyped(SDLK_UP, 0);
    pushTyped(SDLK_RETURN, '\r');
    pushTyped(SDLK_ESCAPE, 0);
    // No key is released in between, and the second press of 1 still counts: typing goes by
    // presses, not by held flags.
    input.poll();
    EXPECT_EQ(std::string(input.getTyped()),
              std::string("1a9.:") + Input::BACKSPACE + "1" + Input::RETURN + Input::ESCAPE);
    // The next poll starts again, whether or not the keys were let go.
    input.poll();
    EXPECT_TRUE(input.getTyped().empty());
}

} // namespace
