// The game's one diagnostic channel: stamped lines appended to Error.log.
#pragma once

#include <string>

// Appends "MM/DD/YY HH:MM:SS - message" to Error.log in the working directory.
// A log that cannot be opened loses the message silently; the caller carries on.
void logError(std::string message);
