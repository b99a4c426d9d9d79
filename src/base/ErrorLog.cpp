// Appends stamped problem reports to Error.log.
#include "base/ErrorLog.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <ctime>
#include <unordered_map>

namespace {

constexpr const char* LOG_FILE_NAME = "Error.log";
constexpr mode_t NEW_LOG_MODE = 0666;
constexpr const char* STAMP_FORMAT = "%m/%d/%y %H:%M:%S";
constexpr char SEPARATOR[] = " - ";
constexpr char LINE_END[] = "\n";
// Distinct messages remembered per run; past this, new ones are written without
// being remembered, so memory stays bounded even if every message differs.
constexpr std::size_t REMEMBERED_MESSAGES = 4096;

// Every message written in this run (true) or prepared and not yet written (false).
std::unordered_map<std::string, bool>&
knownMessages()
{
    static std::unordered_map<std::string, bool> messages;
    return messages;
}

void
remember(const std::string& message)
{
    std::unordered_map<std::string, bool>& messages = knownMessages();
    const auto known = messages.find(message);
    if (known != messages.end()) {
        known->second = true;
    } else if (messages.size() < REMEMBERED_MESSAGES) {
        messages.emplace(message, true);
    }
}

// The local date and time as the log stamps them; the length written.
std::size_t
stampNow(char* stamp, std::size_t size)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::strftime(stamp, size, STAMP_FORMAT, &local);
}

// Appends one stamped line without allocating: the pieces go to the file in one
// write, so the line lands whole even when another process appends as well.
bool
appendLine(const std::string& message)
{
    const int log = open(LOG_FILE_NAME, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, NEW_LOG_MODE);
    if (log < 0) {
        return false;
    }
    char stamp[32];
    const std::size_t stampLength = stampNow(stamp, sizeof stamp);
    iovec pieces[] = {
        {stamp, stampLength},
        {const_cast<char*>(SEPARATOR), sizeof SEPARATOR - 1},
        {const_cast<char*>(message.data()), message.size()},
        {const_cast<char*>(LINE_END), sizeof LINE_END - 1},
    };
    std::size_t length = 0;
    for (const iovec& piece : pieces) {
        length += piece.iov_len;
    }
    const ssize_t written = writev(log, pieces, sizeof pieces / sizeof pieces[0]);
    const bool closed = close(log) == 0;
    return written == static_cast<ssize_t>(length) && closed;
}

} // namespace

void
forgetLoggedErrors()
{
    knownMessages().clear();
}

bool
isErrorLogged(const std::string& message)
{
    const std::unordered_map<std::string, bool>& messages = knownMessages();
    const auto known = messages.find(message);
    return known != messages.end() && known->second;
}

void
prepareErrorLine(const std::string& message)
{
    std::unordered_map<std::string, bool>& messages = knownMessages();
    if (messages.size() < REMEMBERED_MESSAGES) {
        messages.emplace(message, false);
    }
    // The first conversion to local time reads the time zone, which allocates.
    char stamp[32];
    stampNow(stamp, sizeof stamp);
}

void
logError(const std::string& message)
{
    if (isErrorLogged(message)) {
        return;
    }
    // Only a message that reached the log counts as written.
    if (appendLine(message)) {
        remember(message);
    }
}
