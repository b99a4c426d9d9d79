// The game and data a record was made with.
#include "replay/ReplayHeaders.h"

#include <SDL.h>

#include "base/StateDigest.h"
#include "graphics/SpriteBase.h"
#include "match/Match.h"

// The build names the game's version.
#ifndef VOIDARC_VERSION
#define VOIDARC_VERSION "unknown"
#endif

namespace replay {

namespace {

// Feeds a set's timing and picture sizes to the digest. The order and types of the values are part
// of the result, so changing them makes existing records look as if they came from other data.
void
addSet(StateDigest& digest, const SpriteBase* set)
{
    // Added before anything else, so a missing set and a set with no frames feed different values.
    digest.add(set != nullptr);
    if (set == nullptr) {
        return;
    }
    digest.add(static_cast<std::int32_t>(set->getFrameCount()));
    // Frames are numbered from 1, so the last one is getFrameCount() itself.
    for (int frame = 1; frame <= set->getFrameCount(); ++frame) {
        const SDL_Surface* image = set->getImage(frame);
        digest.add(static_cast<std::int32_t>(set->getDelay(frame)));
        // A frame without a picture counts as 0 x 0.
        digest.add(static_cast<std::int32_t>(image != nullptr ? image->w : 0));
        digest.add(static_cast<std::int32_t>(image != nullptr ? image->h : 0));
    }
}

} // namespace

// The pointers refer to sets obtained from the match and are not owned here, so they must not be
// used once those sets are gone.
FightSets
setsOf(const Match& match)
{
    FightSets sets;
    sets.ships = {&match.getShipFrames(players::SLOT_ONE), &match.getShipFrames(players::SLOT_TWO)};
    sets.hazards = match.getHazardFrames();
    return sets;
}

const char*
gameVersion()
{
    return VOIDARC_VERSION;
}

// Ships go in by seat, then the hazards, so the sets given at playback must be in the same seats
// as when recording.
std::uint64_t
dataDigest(const FightSets& sets)
{
    StateDigest digest;
    for (const SpriteBase* ship : sets.ships) {
        addSet(digest, ship);
    }
    addSet(digest, sets.hazards);
    return digest.value();
}

ReplayHeader
describe(const Fight::Setup& choices, const std::array<PilotKind, players::COUNT>& pilots, const FightSets& sets,
         std::int64_t date)
{
    ReplayHeader header;
    header.gameVersion = gameVersion();
    header.dataDigest = dataDigest(sets);
    header.seed = choices.seed;
    header.level = choices.level;
    header.ships = {choices.ships[0], choices.ships[1]};
    header.pilots = pilots;
    header.areaWidth = choices.areaWidth;
    header.areaHeight = choices.areaHeight;
    header.date = date;
    return header;
}

// The version is compared first, so a record from another version is explained that way even when
// its data differs too. Both must match exactly.
std::string
whyIncompatible(const ReplayHeader& header, std::uint64_t loadedDataDigest)
{
    if (header.gameVersion != gameVersion()) {
        return "it was recorded by Voidarc " + header.gameVersion + " and this is Voidarc " + gameVersion();
    }
    if (header.dataDigest != loadedDataDigest) {
        return "it was recorded with other data (the frames of its ships or hazards differ from this game's)";
    }
    return {};
}

} // namespace replay
