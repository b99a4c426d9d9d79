// Discharge's spinning blade: a straight shot released in a ring.
#include "weapons/SeekBlade.h"

#include "weapons/StraightShotTable.h"

SeekBlade::SeekBlade()
    : Weapon(straight_shots::SEEK_BLADE)
{
}
