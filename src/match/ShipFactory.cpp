// The match's column of the ship table.
#include "match/ShipFactory.h"

#include <iterator>

#include "content/ShipTable.h"
#include "ships/Blade.h"
#include "ships/Discharge.h"
#include "ships/Helix.h"
#include "ships/HunterKiller.h"
#include "ships/Nightmare.h"
#include "ships/Onslaught.h"
#include "ships/Rogue.h"
#include "ships/Scimitar.h"
#include "ships/Siege.h"
#include "ships/TelKek.h"
#include "ships/Torch.h"
#include "ships/Valkyrie.h"

namespace {

using Factory = std::unique_ptr<Ship> (*)();

// Gives each ship class a function of one common pointer type, so that a table can hold them all;
// the new object is returned as a Ship that the caller owns.
template <typename ShipType>
std::unique_ptr<Ship>
make()
{
    return std::make_unique<ShipType>();
}

// By ship index.
constexpr Factory FACTORIES[] = {
    &make<Blade>,        &make<Helix>,    &make<HunterKiller>, &make<Nightmare>,
    &make<Onslaught>,    &make<Rogue>,    &make<Scimitar>,     &make<TelKek>,
    &make<Torch>,        &make<Valkyrie>, &make<Discharge>,    &make<Siege>,
};
// The table takes its length from its list, so a missing or extra row stops the build here. The
// order of the rows is not checked.
static_assert(std::size(FACTORIES) == content::SHIP_COUNT, "one factory per row of the ship table");

} // namespace

std::unique_ptr<Ship>
ShipFactory::build(int index)
{
    // The index is tested first, so the table is never read out of range.
    return content::isShipIndex(index) ? FACTORIES[index]() : nullptr;
}
