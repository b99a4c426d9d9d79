// Writing records into the replays folder and keeping it small.
#include "replay/ReplayFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

#include "base/ErrorLog.h"
#include "content/SectorTable.h"
#include "content/ShipTable.h"
#include "replay/ReplayCodec.h"

namespace {

// "YYYY-MM-DD_HH-MM-SS"
constexpr std::size_t STAMP_LENGTH = 19;
// Gives 19 characters for a four-digit year, which STAMP_LENGTH and the positions in
// isStampCharacter depend on.
constexpr const char* STAMP_FORMAT = "%Y-%m-%d_%H-%M-%S";
// Starts with a dot, where a record's name has a digit, so isRecordName rejects it and a
// half-written file is never counted or removed as a record.
constexpr const char* TEMPORARY_PREFIX = ".writing-";
// A name taken in the same second gets "_2", "_3"... up to this.
constexpr int MOST_SAME_NAMES = 100;

// Letters and digits kept, every other run of characters one dash.
std::string
safeName(const char* text)
{
    // A dash is added only after a kept character, so none leads and none repeat: " Loren
    // Galaxy!" becomes "Loren-Galaxy-" and loses its last dash below.
    std::string safe;
    for (const char* c = text; *c != '\0'; ++c) {
        // The cast is needed because isalnum is undefined for negative characters. The 0x80 test
        // keeps names to ASCII even where the locale counts other bytes as letters.
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0 && static_cast<unsigned char>(*c) < 0x80) {
            safe += *c;
        } else if (!safe.empty() && safe.back() != '-') {
            safe += '-';
        }
    }
    while (!safe.empty() && safe.back() == '-') {
        safe.pop_back();
    }
    return safe;
}

bool
isStampCharacter(char c, std::size_t at)
{
    // Dashes at 4, 7, 13 and 16, the underscore at 10, digits elsewhere.
    if (at == 4 || at == 7 || at == 13 || at == 16) {
        return c == '-';
    }
    if (at == 10) {
        return c == '_';
    }
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Flushes before looking at the stream, so an error that shows only when the buffer is written out
// still counts. A file that could not be opened also gives false.
bool
writeWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

std::string
ReplayFolder::baseName(const replay::ReplayHeader& header)
{
    const std::time_t when = static_cast<std::time_t>(header.date);
    std::tm local{};
    // Stays in place when the date cannot be turned into local time. It has the same shape as a
    // real stamp, so isRecordName still accepts the name.
    char stamp[STAMP_LENGTH + 1] = "0000-00-00_00-00-00";
    if (localtime_r(&when, &local) != nullptr) {
        std::strftime(stamp, sizeof stamp, STAMP_FORMAT, &local);
    }
    return std::string(stamp) + "_" + safeName(content::ship(header.ships[0]).displayName) + "-vs-"
           + safeName(content::ship(header.ships[1]).displayName) + "_" + safeName(content::sector(header.level).name);
}

// Decides what removeOldest may delete, so it has to accept the names write makes while leaving
// other files alone. A change to baseName must be matched here.
bool
ReplayFolder::isRecordName(const std::string& name)
{
    const std::string extension = EXTENSION;
    // The size test comes first so that the subtraction in compare cannot wrap. With a
    // 19-character stamp, the underscore and ".replay", a name needs at least 28 characters, one
    // of them between underscore and extension.
    if (name.size() <= STAMP_LENGTH + 1 + extension.size()
        || name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return false;
    }
    for (std::size_t at = 0; at < STAMP_LENGTH; ++at) {
        if (!isStampCharacter(name[at], at)) {
            return false;
        }
    }
    if (name[STAMP_LENGTH] != '_') {
        return false;
    }
    return std::all_of(name.begin() + STAMP_LENGTH + 1, name.end() - static_cast<std::ptrdiff_t>(extension.size()),
                       [](char c) {
                           return (std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80)
                                  || c == '-' || c == '_';
                       });
}

std::filesystem::path
ReplayFolder::write(const replay::ReplayRecord& record) const
{
    std::error_code error;
    // The error is not looked at here: if the folder is still missing, writing the temporary file
    // fails and is reported there.
    std::filesystem::create_directories(folder, error);
    const std::string base = baseName(record.header);
    std::filesystem::path target = folder / (base + EXTENSION);
    for (int same = 2; std::filesystem::exists(target, error) && same <= MOST_SAME_NAMES; ++same) {
        target = folder / (base + "_" + std::to_string(same) + EXTENSION);
    }
    // The process number keeps two games running at once from writing to the same temporary file.
    const std::filesystem::path temporary = folder / (TEMPORARY_PREFIX + std::to_string(getpid()) + EXTENSION);
    // Named by the folder, not the file: a folder that cannot be written is one line
    // however many matches are played.
    const std::string failure = "ERROR: Could not write replays into the folder " + folder.string() + ".";
    if (!writeWhole(temporary, ReplayCodec::encode(record))) {
        std::filesystem::remove(temporary, error);
        logError(failure);
        return {};
    }
    // Both paths are in one folder, so this is a plain rename with no copying, and the target name
    // appears only once the data is complete.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        logError(failure);
        return {};
    }
    // Runs after the rename, so the new record counts among those kept.
    removeOldest();
    return target;
}

void
ReplayFolder::removeOldest() const
{
    std::error_code error;
    std::vector<std::string> names;
    // Names are gathered first and files removed afterwards, so the folder does not change while
    // it is being walked. The error code keeps an unreadable folder from throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (isRecordName(name) && entry->is_regular_file(error)) {
            names.push_back(name);
        }
    }
    if (names.size() <= KEPT_RECORDS) {
        return;
    }
    // The names start with the date and time, so the oldest sort first.
    std::sort(names.begin(), names.end());
    // Adding to i avoids subtracting from an unsigned size. With 53 names, i runs over 0, 1 and 2,
    // and the newest 50 remain.
    for (std::size_t i = 0; i + KEPT_RECORDS < names.size(); ++i) {
        // A file that cannot be removed is logged and the loop goes on to the next.
        if (!std::filesystem::remove(folder / names[i], error)) {
            logError("ERROR: Could not remove the old replay " + (folder / names[i]).string() + ".");
        }
    }
}
