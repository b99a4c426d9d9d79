// An online duel as this machine plays it: the call or the wait for a call, the
// first exchange, the host's choices, then the match stepped by a rollback session.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "net/NetAddress.h"

class AudioManager;
class Settings;

struct OnlineChoice {
    // Host: listens on address.port; join: calls address.
    bool hosting = true;
    NetAddress address;
    // This machine's seat is flown by the computer; its controls go over the
    // network like a person's.
    bool computerSeat = false;
};

namespace online {

// Plays one duel to its end and records its settled frames into replaysFolder (none
// when empty); false when it never started (refused, lost or left before the
// fight), with what happened shown, logged and written to standard error.
bool playDuel(Settings& settings, AudioManager& audio, const OnlineChoice& choice,
              const std::filesystem::path& replaysFolder);

// A digest of the rule data both machines must share: every ship's and hazard's
// animation file, byte for byte.
std::uint64_t rulesDigest();

} // namespace online
