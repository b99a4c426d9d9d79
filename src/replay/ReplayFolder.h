// The folder the game keeps its records in: each match written whole under a name
// saying when, who and where, and only the newest kept.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "replay/ReplayRecord.h"

class ReplayFolder final {
public:
    static constexpr std::size_t KEPT_RECORDS = 50;
    static constexpr const char* EXTENSION = ".replay";

    explicit ReplayFolder(std::filesystem::path where)
        : folder(std::move(where))
    {
    }

    // Writes record under its name (a number added when the name is taken), through a
    // temporary file in the same folder, so the name only ever shows a whole record;
    // then removes all but the newest KEPT_RECORDS records. The folder is made when
    // missing. A failure is logged and gives an empty path; the game goes on.
    std::filesystem::path write(const replay::ReplayRecord& record) const;

    // "2024-05-01_14-03-22_Helix-vs-Onslaught_Loren-Galaxy": the local date and time,
    // both ships and the sector, in letters, digits and dashes only.
    static std::string baseName(const replay::ReplayHeader& header);
    // Whether a file name is one of the names write gives.
    static bool isRecordName(const std::string& name);

private:
    void removeOldest() const;

    std::filesystem::path folder;
};
