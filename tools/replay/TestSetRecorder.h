// The test suite's recorded fights, played headless and recorded again: the same
// fights, with the same scripted pauses and frame times, give the same records
// while the rules stay the same.
#pragma once

#include <filesystem>

namespace testset {

// Plays every fight of the set and writes its record into folder (made when
// missing) under a fixed name. Prints one line per record; false when one could not
// be played or written.
bool recordAll(const std::filesystem::path& folder);

} // namespace testset
