// Building a fight from a record's choices, without a window.
#include "replay/FightStage.h"

#include "content/SectorTable.h"
#include "content/ShipTable.h"

// Loads the frame sets and background that a set of choices calls for, then hands the fight
// pointers to them. getSets names the same frame sets again from the two flags set here, so it is
// meaningful only after a successful build.
bool
FightStage::build(const Fight::Setup& choices, SDL_Surface* screen)
{
    // Refused before the choices are used to look up ship and sector rows.
    if (!Fight::isPlayable(choices.level, choices.ships[players::SLOT_ONE], choices.ships[players::SLOT_TWO])) {
        return false;
    }
    // As in the match, two pilots of one ship share its set.
    sharesShipFrames = choices.ships[players::SLOT_ONE] == choices.ships[players::SLOT_TWO];
    bool loaded = shipFrames[players::SLOT_ONE].load(content::ship(choices.ships[players::SLOT_ONE]).animationFile, screen);
    if (!sharesShipFrames) {
        // The load stands before the && so that it runs even when slot one's failed, and either
        // failure still counts.
        loaded = shipFrames[players::SLOT_TWO].load(content::ship(choices.ships[players::SLOT_TWO]).animationFile, screen)
                 && loaded;
    }
    const content::SectorRow& sector = content::sector(choices.level);
    if (sector.hazardFile != nullptr) {
        hasHazards = true;
        loaded = hazardFrames.load(sector.hazardFile, screen) && loaded;
    }
    // A failed frame set short-circuits this, so the background is not loaded and the fight is not
    // set up.
    if (!loaded || !background.load(sector.backgroundFile, choices.areaWidth, choices.areaHeight, screen)) {
        return false;
    }
    Fight::Assets assets;
    assets.shipFrames = {&shipFrames[players::SLOT_ONE], sharesShipFrames ? &shipFrames[players::SLOT_ONE]
                                                                          : &shipFrames[players::SLOT_TWO]};
    assets.hazardFrames = hasHazards ? &hazardFrames : nullptr;
    assets.background = background.getImage();
    assets.effects = &effects;
    return fight.setup(choices, assets);
}

// The pointers lead into this stage's own members, so they must not outlive it.
replay::FightSets
FightStage::getSets() const
{
    replay::FightSets sets;
    sets.ships = {&shipFrames[players::SLOT_ONE],
                  sharesShipFrames ? &shipFrames[players::SLOT_ONE] : &shipFrames[players::SLOT_TWO]};
    sets.hazards = hasHazards ? &hazardFrames : nullptr;
    return sets;
}
