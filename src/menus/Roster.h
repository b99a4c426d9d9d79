// The names, weapon names, ratings and descriptions the menus show for every ship and sector.
#pragma once

#include <cstdint>

class Roster final {
public:
    static constexpr int SHIP_COUNT = 12;
    static constexpr int LEVEL_COUNT = 6;
    static constexpr int MAX_RATING = 5;

    // A ship as the selection screens present it; ratings run from 0 to MAX_RATING.
    struct ShipEntry {
        const char* name;
        const char* primaryWeapon;
        const char* secondaryWeapon;
        const char* specialWeapon;
        std::int32_t power;
        std::int32_t defense;
        std::int32_t speed;
        const char* description;
    };

    // A sector and its hazard as the selection screens present them.
    struct LevelEntry {
        const char* name;
        const char* hazard;
        const char* description;
        const char* hazardDescription;
    };

    // Indexes outside the roster are clamped into it.
    static const ShipEntry& ship(int index);
    static const LevelEntry& level(int index);

    Roster() = delete;
};
