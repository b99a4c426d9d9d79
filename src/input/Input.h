// Held-key state of both pilots and the global keys, read from the event queue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <SDL.h>

class Input final {
private:
    // A pilot's controls in binding order; the value indexes the arrays below.
    enum Control { UP, DOWN, LEFT, RIGHT, PRIMARY, SECONDARY, SPECIAL, CONTROL_COUNT };

    using Flags = std::array<bool*, CONTROL_COUNT>;
    using Keys = std::array<std::int32_t, CONTROL_COUNT>;

public:
    // The most characters one poll keeps of what was typed.
    static constexpr std::size_t TYPED_LIMIT = 32;
    // Stand for Backspace, Return and Escape among the typed characters.
    static constexpr char BACKSPACE = '\b';
    static constexpr char RETURN = '\r';
    static constexpr char ESCAPE = '\x1b';

    Input();

    // Notes whether anything was held before, then consumes every pending event.
    void poll();
    // Clears every flag, including quit and paused, and makes the state ready again.
    void reset();

    bool isReady() const { return ready; }
    bool isQuit() const { return quit; }
    bool isEscape() const { return escape; }
    bool isPaused() const { return paused; }
    bool isEnter() const { return enter; }
    // The viewer's keys while a replay plays: Space holds and releases the showing,
    // the Right arrow runs it fast while held.
    bool isReplayHeld() const { return replayHeld; }
    bool isFastForward() const { return fastForward; }
    bool isP1Up() const { return p1Up; }
    bool isP1Down() const { return p1Down; }
    bool isP1Left() const { return p1Left; }
    bool isP1Right() const { return p1Right; }
    bool isP1Primary() const { return p1Primary; }
    bool isP1Secondary() const { return p1Secondary; }
    bool isP1Special() const { return p1Special; }
    bool isP2Up() const { return p2Up; }
    bool isP2Down() const { return p2Down; }
    bool isP2Left() const { return p2Left; }
    bool isP2Right() const { return p2Right; }
    bool isP2Primary() const { return p2Primary; }
    bool isP2Secondary() const { return p2Secondary; }
    bool isP2Special() const { return p2Special; }
    // What the last poll's key presses typed, in order: printable characters,
    // BACKSPACE, RETURN and ESCAPE, every press counted however fast the keys came.
    std::string_view getTyped() const { return std::string_view(typed.data(), typedCount); }

private:
    void keyPressed(std::int32_t key);
    void noteTyped(const SDL_keysym& key);
    void keyReleased(std::int32_t key);
    void buttonChanged(int device, int button, bool held);
    void axisMoved(int device, int axis, int value);
    bool anyHeld() const;
    // Pilot 0 is player 1, pilot 1 is player 2, matching the joystick device numbers.
    Flags flagsOf(int pilot);
    Keys keysOf(int pilot) const;

    std::array<char, TYPED_LIMIT> typed{};
    std::size_t typedCount = 0;
    bool ready = true;
    bool quit = false;
    bool escape = false;
    bool paused = false;
    bool enter = false;
    bool replayHeld = false;
    bool fastForward = false;
    bool p1Up = false;
    bool p1Down = false;
    bool p1Left = false;
    bool p1Right = false;
    bool p1Primary = false;
    bool p1Secondary = false;
    bool p1Special = false;
    std::int32_t p1UpKey;
    std::int32_t p1DownKey;
    std::int32_t p1LeftKey;
    std::int32_t p1RightKey;
    std::int32_t p1PrimaryKey;
    std::int32_t p1SecondaryKey;
    std::int32_t p1SpecialKey;
    bool p2Up = false;
    bool p2Down = false;
    bool p2Left = false;
    bool p2Right = false;
    bool p2Primary = false;
    bool p2Secondary = false;
    bool p2Special = false;
    std::int32_t p2UpKey;
    std::int32_t p2DownKey;
    std::int32_t p2LeftKey;
    std::int32_t p2RightKey;
    std::int32_t p2PrimaryKey;
    std::int32_t p2SecondaryKey;
    std::int32_t p2SpecialKey;
};
