// The game's two sound effects, synthesised from scratch.
#pragma once

#include "sound/StereoBuffer.h"

namespace datagen::sound {

// A short metallic knock with a thump under it: bolts leaving the gun, hits.
StereoBuffer renderBonk();
// A full explosion: a cracking noise burst, a low thump and a decaying rumble.
StereoBuffer renderExplosion();

} // namespace datagen::sound
