// What every fuzz target needs before its first input: a dummy video mode (frames are
// converted to the screen's format) and an error log that cannot fill the disk.
#pragma once

#include <SDL.h>

#include <cstddef>

namespace fuzzplatform {

// Makes Error.log in the working directory a link to /dev/null when there is none:
// hours of fuzzing would log millions of distinct file names.
void quietErrorLog();

// Starts the video layer on SDL's dummy driver with a small software screen, which
// frames are converted to. Returns the screen; exits when it cannot start.
SDL_Surface* startVideo();

// Writes size bytes to the file name, replacing it; exits when it cannot.
void writeFile(const char* name, const unsigned char* data, std::size_t size);

} // namespace fuzzplatform
