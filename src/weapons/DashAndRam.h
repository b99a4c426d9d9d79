// A blade left behind a dash: Blade's and Scimitar's trail of steel.
#pragma once

#include "weapons/FieldWeapon.h"

// Laid where the ship has just passed and left there; it vanishes a tenth of a
// second later unless it cuts into the opponent first, and then it explodes.
class DashAndRam final : public FieldWeapon {
public:
    DashAndRam();
};
