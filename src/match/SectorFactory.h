// The match's column of the sector table: how each sector's hazards are built.
#pragma once

#include <SDL.h>

class ObjectManager;
class Ship;
class SoundPlayer;
class SpriteBase;

class SectorFactory final {
public:
    // What a sector's hazards are built from. Every hazard is loaded with frames,
    // the background, the effects player and owner 0, then registered.
    struct SectorContext {
        ObjectManager& registry;
        SpriteBase& frames;
        SDL_Surface* background;
        SoundPlayer* effects;
        // Player 1's and player 2's ships, for hazards that follow or move them.
        Ship& firstShip;
        Ship& secondShip;
        // The screen resolution of the settings.
        int width;
        int height;
    };

    // Creates, loads and registers the hazards of a level index (a row of the content
    // table); nothing for a sector without hazards or an index outside the table.
    static void buildHazards(int index, const SectorContext& context);

    SectorFactory() = delete;
};
