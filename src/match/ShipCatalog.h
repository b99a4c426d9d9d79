// The ship table: each ship index's class and animation file, kept in one place.
#pragma once

#include <memory>

class Ship;

class ShipCatalog final {
public:
    using Factory = std::unique_ptr<Ship> (*)();

    struct Entry {
        const char* className;
        const char* animationFile;
        // Null while the class cannot be built yet.
        Factory create;
    };

    static constexpr int SHIP_COUNT = 12;

    // The row of a ship index (0 to 11), or null outside the table.
    static const Entry* find(int index);
};
