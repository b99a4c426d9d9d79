// TelKek's pulse-beam segment: one piece of the line of light laid along the nose.
#include "weapons/Laser.h"

#include "weapons/FieldTable.h"

Laser::Laser()
    : FieldWeapon(fields::LASER)
{
}
