// A fast comet of the northern edge, drawn turned along its path.
#pragma once

#include "obstacles/Drifter.h"

class Comet final : public Drifter {
public:
    Comet();

    // A new crossing; the picture turns to face along it.
    void reset() override;
};
