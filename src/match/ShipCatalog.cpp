// The ship table.
#include "match/ShipCatalog.h"

#include "ships/Helix.h"

namespace {

// Maps a ship index to a constant row with a class name, an animation file and a function that
// builds the ship. make gives a class a plain function of the table's pointer type, and find
// checks the index before handing out a row. Only Helix has a builder here, so a caller must test
// create for null before calling it.
template <typename ShipType>
std::unique_ptr<Ship>
make()
{
    return std::make_unique<ShipType>();
}

// A row's position is its ship index, so index 1 is Helix. With the size fixed, a row missing at
// the end would be filled with nulls and still compile.
constexpr ShipCatalog::Entry SHIPS[ShipCatalog::SHIP_COUNT] = {
    {"Blade", "Data/Ships/Blade/Blade.dat", nullptr},
    {"Helix", "Data/Ships/Helix/Helix.dat", &make<Helix>},
    {"HunterKiller", "Data/Ships/HunterKiller/HunterKiller.dat", nullptr},
    {"Nightmare", "Data/Ships/Nightmare/Nightmare.dat", nullptr},
    {"Onslaught", "Data/Ships/Onslaught/Onslaught.dat", nullptr},
    {"Rogue", "Data/Ships/Rogue/Rogue.dat", nullptr},
    {"Scimitar", "Data/Ships/Scimitar/Scimitar.dat", nullptr},
    {"TelKek", "Data/Ships/TelKek/TelKek.dat", nullptr},
    {"Torch", "Data/Ships/Torch/Torch.dat", nullptr},
    {"Valkyrie", "Data/Ships/Valkyrie/Valkyrie.dat", nullptr},
    {"Discharge", "Data/Ships/Discharge/Discharge.dat", nullptr},
    {"Siege", "Data/Ships/Siege/Siege.dat", nullptr},
};

} // namespace

const ShipCatalog::Entry*
ShipCatalog::find(int index)
{
    if (index < 0 || index >= SHIP_COUNT) {
        return nullptr;
    }
    return &SHIPS[index];
}
