// An online fight as this machine plays it: the match stepped by a rollback session
// over the link the lobby met the other machine on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "net/Link.h"
#include "net/Message.h"
#include "net/NetAddress.h"
#include "net/RollbackSession.h"

class AudioManager;
class Settings;

struct OnlineChoice {
    // Host: listens on address.port; join: calls address.
    bool hosting = true;
    NetAddress address;
    // This machine's seat is flown by the computer; its controls go over the
    // network like a person's.
    bool computerSeat = false;
    // Host: the input delay of its fights, in frames.
    int inputDelay = SessionOptions::DEFAULT_INPUT_DELAY;
};

namespace online {

// Plays one fight of the host's choices over link, this machine flying seat (by the
// computer when computerSeat), and records its settled frames into replaysFolder
// (none when empty). Returns how the session ended: NONE when the fight was played
// to its end and the link stays; anything else is shown for a moment first.
SessionEnd playFight(Settings& settings, AudioManager& audio, Link& link, const protocol::StartFight& start,
                     int seat, bool computerSeat, const std::filesystem::path& replaysFolder);

// What this game says first to another: its protocol, version and rule data.
protocol::Hello greeting();

// A digest of the rule data both machines must share: every ship's and hazard's
// animation file, byte for byte.
std::uint64_t rulesDigest();

} // namespace online
