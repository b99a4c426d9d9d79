// The level table: each sector's backdrop, hazards and music, kept in one place.
#pragma once

#include <SDL.h>

class ObjectManager;
class Ship;
class SoundPlayer;
class SpriteBase;

class LevelCatalog final {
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

    using HazardBuilder = void (*)(const SectorContext&);

    struct Entry {
        const char* name;
        const char* backgroundFile;
        // Null for a sector without hazards.
        const char* hazardFile;
        const char* musicFile;
        // Creates, loads and registers the hazards; null while they cannot be built.
        HazardBuilder buildHazards;
    };

    static constexpr int LEVEL_COUNT = 6;

    // The row of a level index (0 to 5), or null outside the table.
    static const Entry* find(int index);
    // A sector can be played when it has no hazards or they can be built.
    static bool isPlayable(const Entry& entry);
};
