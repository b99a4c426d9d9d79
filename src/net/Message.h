// The messages two machines exchange, as plain values; net/Protocol turns them into
// packets and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Player.h"
#include "input/Pilot.h"

namespace protocol {

// Raised whenever a message's layout or meaning changes; the hello's layout never does.
constexpr std::uint16_t VERSION = 2;
// No message is longer; a longer packet is refused unread.
constexpr std::size_t MAX_PACKET_BYTES = 512;
// The most frames of one seat's controls a packet carries.
constexpr int MAX_INPUT_FRAMES = 64;
// The most frame digests a packet carries.
constexpr int MAX_DIGESTS = 16;
constexpr std::size_t MAX_VERSION_CHARS = 32;
// Frame numbers stay below this (about 200 days at 60 frames a second), so sums of
// a frame and a count never overflow.
constexpr std::uint32_t FRAME_LIMIT = 1u << 30;
// A play area side outside this range is refused.
constexpr int MIN_AREA_SIDE = 64;
constexpr int MAX_AREA_SIDE = 8192;
// The longest input delay a fight may be started with, in frames.
constexpr int MAX_INPUT_DELAY = 8;

enum class MessageType : std::uint8_t {
    HELLO = 1,
    HELLO_REPLY,
    SHIP_CURSOR,
    SHIP_CONFIRMED,
    COMPUTER_SEAT,
    SECTOR_CHOSEN,
    START_FIGHT,
    INPUT,
    DIGESTS,
    LEAVE,
    KEEP_ALIVE,
    // The host's carousel rests on a sector; it has not chosen yet.
    SECTOR_POINTED,
    // The size of the sender's window, which the fight's play area takes.
    PLAY_AREA,
};
constexpr std::uint8_t FIRST_TYPE = static_cast<std::uint8_t>(MessageType::HELLO);
constexpr std::uint8_t LAST_TYPE = static_cast<std::uint8_t>(MessageType::PLAY_AREA);

// What a machine says first: the other compares it with its own.
struct Hello {
    std::uint16_t protocolVersion = VERSION;
    std::string gameVersion;
    // A digest of the data files the rules read.
    std::uint64_t rulesDigest = 0;
};

// One seat's frame as it travels: the six controls and the person's commands,
// packed in one byte.
struct SeatFrame {
    PilotControls controls;
    // P was pressed on this frame: the fight's pause turns over.
    bool pausePressed = false;
    // The player left on this frame.
    bool leave = false;

    bool operator==(const SeatFrame& other) const
    {
        return controls == other.controls && pausePressed == other.pausePressed && leave == other.leave;
    }
    bool operator!=(const SeatFrame& other) const { return !(*this == other); }
};

// The sender's seat's controls not yet acknowledged, and how far the sender has got.
struct InputBatch {
    // The frame the sender steps next.
    std::uint32_t senderFrame = 0;
    // How many of the receiver's frames the sender holds, from frame 0 on without a gap.
    std::uint32_t received = 0;
    std::uint32_t firstFrame = 0;
    std::uint8_t count = 0;
    std::array<SeatFrame, MAX_INPUT_FRAMES> frames{};
};

// Digests of the sender's confirmed frames firstFrame, firstFrame + 1 ...
struct DigestBatch {
    std::uint32_t firstFrame = 0;
    std::uint8_t count = 0;
    std::array<std::uint64_t, MAX_DIGESTS> digests{};
};

// The host's choices, from which both machines build the same fight.
struct StartFight {
    std::uint32_t seed = 0;
    std::array<std::uint8_t, players::COUNT> ships{};
    std::uint8_t sector = 0;
    std::uint16_t areaWidth = 0;
    std::uint16_t areaHeight = 0;
    std::uint8_t inputDelay = 0;
};

// One message; only the fields of its type mean anything.
struct Message {
    MessageType type = MessageType::KEEP_ALIVE;
    // HELLO and HELLO_REPLY: the sender's own versions.
    Hello hello;
    // HELLO_REPLY: whether the sender takes the game on.
    bool accepted = false;
    // SHIP_CURSOR and SHIP_CONFIRMED: a ship index.
    std::uint8_t ship = 0;
    // COMPUTER_SEAT: the sender's seat is now flown by the computer.
    bool computerSeat = false;
    // SECTOR_CHOSEN and SECTOR_POINTED: a sector index.
    std::uint8_t sector = 0;
    // PLAY_AREA: the sender's window.
    std::uint16_t areaWidth = 0;
    std::uint16_t areaHeight = 0;
    StartFight start;
    InputBatch input;
    DigestBatch digests;
    // LEAVE: the sender's last frame.
    std::uint32_t frame = 0;
};

} // namespace protocol
