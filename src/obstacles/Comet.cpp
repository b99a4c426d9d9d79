// A fast comet of the northern edge, drawn turned along its path.
#include "obstacles/Comet.h"

Comet::Comet()
    : Drifter(drifters::COMET)
{
}

void
Comet::reset()
{
    Drifter::reset();
    angle = travelAngle;
}
