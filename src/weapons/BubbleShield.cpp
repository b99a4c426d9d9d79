// TelKek's pulse shield: a bubble raised round the ship for a moment.
#include "weapons/BubbleShield.h"

#include "weapons/FieldTable.h"

BubbleShield::BubbleShield()
    : FieldWeapon(fields::BUBBLE_SHIELD)
{
}
