// A fight built without a window from what a record names: the animation sets it is
// drawn from, the sector's backdrop and the fight itself, as the match builds them.
#pragma once

#include <SDL.h>

#include <array>

#include "audio/SoundPlayer.h"
#include "base/Player.h"
#include "graphics/Background.h"
#include "graphics/SpriteBase.h"
#include "match/Fight.h"
#include "replay/ReplayHeaders.h"

class FightStage final {
public:
    FightStage() = default;
    FightStage(const FightStage&) = delete;
    FightStage& operator=(const FightStage&) = delete;

    // Loads the sets in the screen's format (the data is read from the working
    // folder) and builds the fight. False, logged, when a set cannot be loaded or the
    // choices cannot be played.
    bool build(const Fight::Setup& choices, SDL_Surface* screen);

    Fight& getFight() { return fight; }
    // The sets the fight is drawn from, for the data digest.
    replay::FightSets getSets() const;

private:
    std::array<SpriteBase, players::COUNT> shipFrames;
    SpriteBase hazardFrames;
    bool hasHazards = false;
    bool sharesShipFrames = false;
    Background background;
    SoundPlayer effects;
    Fight fight;
};
