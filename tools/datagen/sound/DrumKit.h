// Starting patches for the drums every song uses; songs copy and retune them.
#pragma once

#include "sound/DrumInstrument.h"

namespace datagen::sound {

DrumPatch kickDrum();
DrumPatch snareDrum();
DrumPatch handClap();
DrumPatch closedHat();
DrumPatch openHat();
DrumPatch shaker();
DrumPatch tomDrum();
DrumPatch crashCymbal();
// Short metallic knock: rim shots, ticking machinery.
DrumPatch metalTick();

} // namespace datagen::sound
