// Appends stamped problem reports to Error.log.
#include "base/ErrorLog.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <ctime>
#include <unordered_map>
#include <utility>

namespace {

constexpr const char* DEFAULT_LOG_FILE = "Error.log";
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

struct LogTarget {
    std::string file = DEFAULT_LOG_FILE;
    bool toStandardError = false;
};

LogTarget&
logTarget()
{
    static LogTarget target;
    return target;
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

// Writes one stamped line to the open file descriptor log without allocating: the
// pieces go in one write, so the line lands whole even when another process appends
// as well.
bool
writeLine(int log, const std::string& message)
{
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
    return writev(log, pieces, sizeof pieces / sizeof pieces[0]) == static_cast<ssize_t>(length);
}

// Appends the line to the log file, or to standard error when the target says so
// and the file cannot take it.
bool
appendLine(const std::string& message)
{
    const LogTarget& target = logTarget();
    if (!target.file.empty()) {
        const int log = open(target.file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, NEW_LOG_MODE);
        if (log >= 0) {
            const bool written = writeLine(log, message);
            const bool closed = close(log) == 0;
            if (written && closed) {
                return true;
            }
        }
    }
    return target.toStandardError && writeLine(STDERR_FILENO, message);
}

} // namespace

void
setErrorLogFile(std::string file, bool toStandardError)
{
    logTarget() = LogTarget{std::move(file), toStandardError};
}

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
