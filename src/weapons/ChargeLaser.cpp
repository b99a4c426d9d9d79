// Discharge's Omega Laser segment: one piece of a charged beam laid along the nose.
#include "weapons/ChargeLaser.h"

#include "weapons/FieldTable.h"

ChargeLaser::ChargeLaser()
    : FieldWeapon(fields::CHARGE_LASER)
{
}
