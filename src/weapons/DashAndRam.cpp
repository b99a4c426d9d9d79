// A blade left behind a dash: Blade's and Scimitar's trail of steel.
#include "weapons/DashAndRam.h"

#include "weapons/FieldTable.h"

DashAndRam::DashAndRam()
    : FieldWeapon(fields::DASH_AND_RAM)
{
}
