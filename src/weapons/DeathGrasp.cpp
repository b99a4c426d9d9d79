// HunterKiller's Death Grasp: a heavy claw that closes just ahead of the ship.
#include "weapons/DeathGrasp.h"

#include "weapons/FieldTable.h"

DeathGrasp::DeathGrasp()
    : FieldWeapon(fields::DEATH_GRASP)
{
}
