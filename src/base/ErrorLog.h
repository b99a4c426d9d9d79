// The game's one diagnostic channel: stamped lines appended to Error.log.
#pragma once

#include <string>

// Appends "MM/DD/YY HH:MM:SS - message" to Error.log in the working directory.
// A message already written in this run is not written again, so a broken file met
// on every frame leaves one line, not one per frame. A log that cannot be opened
// loses the message silently; the caller carries on.
void logError(const std::string& message);

// Makes the later logging of message allocate nothing: its place among the messages
// written is made now. Whatever may have to be logged in the middle of play is
// prepared while loading.
void prepareErrorLine(const std::string& message);

// True when message was already written in this run; asking allocates nothing.
bool isErrorLogged(const std::string& message);

// Makes every message new again (a test that starts with a fresh log).
void forgetLoggedErrors();
