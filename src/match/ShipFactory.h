// The match's column of the ship table: how each ship index is built.
#pragma once

#include <memory>

class Ship;

class ShipFactory final {
public:
    // A new ship of a ship index (a row of the content table), or null for an index
    // outside the table.
    static std::unique_ptr<Ship> build(int index);

    ShipFactory() = delete;
};
