// Plays a record again without a window and compares the fight's digests with the
// recorded ones: what the record says happened is what the rules make happen.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "replay/ReplayRecord.h"

class ReplayVerifier final {
public:
    enum class Outcome { MATCHES, DIFFERS, REFUSED };

    struct Result {
        Outcome outcome = Outcome::REFUSED;
        // The frames stepped (all of them when it matches), or the first frame (from
        // 1) whose digest differs.
        std::uint32_t frame = 0;
        // The slot of the destroyed ship, Fight::NO_SHIP when the players left first.
        int destroyedShip = -1;
        // Why a record was refused.
        std::string problem;
    };

    // Steps every frame of record through the match's timeline, frames converted to
    // screen's format. The data is read from the working folder.
    static Result verify(const replay::ReplayRecord& record, SDL_Surface* screen);
    // One line for a file: "<file>: ok, Player 2 wins, 3120 frames" or
    // "<file>: differs at frame 1200" or "<file>: refused: ...".
    static std::string describe(const std::string& file, const Result& result);
};
