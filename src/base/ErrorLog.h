// The game's one diagnostic channel: stamped lines appended to Error.log.
#pragma once

#include <string>

// Appends "MM/DD/YY HH:MM:SS - message" to the log, Error.log in the working
// directory unless setErrorLogFile named another file. A message already written in
// this run is not written again, so a broken file met on every frame leaves one line,
// not one per frame. A log that cannot be opened loses the message silently (or sends
// it to standard error, if asked); the caller carries on.
void logError(const std::string& message);

// Sends the log to file (a relative name is taken from the working directory at each
// call). With toStandardError, a line the file cannot take goes to standard error
// instead, and an empty file name sends every line there: an installed game whose
// state folder cannot be made still says why.
void setErrorLogFile(std::string file, bool toStandardError);

// Makes the later logging of message allocate nothing: its place among the messages
// written is made now. Whatever may have to be logged in the middle of play is
// prepared while loading.
void prepareErrorLine(const std::string& message);

// True when message was already written in this run; asking allocates nothing.
bool isErrorLogged(const std::string& message);

// Makes every message new again (a test that starts with a fresh log).
void forgetLoggedErrors();
