// What a record's header says about the game and data it was made with, and whether
// this game can play it again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/Player.h"
#include "input/Pilot.h"
#include "match/Fight.h"
#include "replay/ReplayRecord.h"

class Match;
class SpriteBase;

namespace replay {

// The animation sets a fight is drawn from: both seats' ships (the same set twice
// when both fly one ship) and the sector's hazards (null without).
struct FightSets {
    std::array<const SpriteBase*, players::COUNT> ships{};
    const SpriteBase* hazards = nullptr;
};

// The sets a set-up match draws its fight from.
FightSets setsOf(const Match& match);
// This game's version, as `voidarc --version` gives it.
const char* gameVersion();
// A digest of what the rules read of the sets, as loaded: per set its frame count and
// each frame's delay, width and height. The pictures' colours play no part.
std::uint64_t dataDigest(const FightSets& sets);
// The header of a fight built from choices with sets, its seats flown by pilots,
// played at date (seconds since 1970).
ReplayHeader describe(const Fight::Setup& choices, const std::array<PilotKind, players::COUNT>& pilots,
                      const FightSets& sets, std::int64_t date);
// Why this game cannot play a record with header again when its sets give
// dataDigest: another game version or other data. Empty when it can.
std::string whyIncompatible(const ReplayHeader& header, std::uint64_t loadedDataDigest);

} // namespace replay
