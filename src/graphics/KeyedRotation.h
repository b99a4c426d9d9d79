// Smooth rotation of colour-keyed frames without a fringe of the key colour.
#pragma once

#include <SDL.h>

// Smoothing blends each pixel with its neighbours, so a keyed frame rotated as
// it is mixes the key colour into its edges and shows a coloured rim on screen.
// This rotates a copy whose keyed pixels are fully transparent instead, then
// turns coverage back into a hard key: pixels at least half covered keep their
// own colour, the rest become the key colour. Returns a new 32-bit surface of
// the turned frame's bounding box (no colour key set yet), or null.
SDL_Surface* rotateKeyedSmoothly(SDL_Surface* frame, SDL_Color key, int angleDegrees);
