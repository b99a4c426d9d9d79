// Appends stamped problem reports to Error.log.
#include "base/ErrorLog.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <unordered_set>
#include <utility>

namespace {

constexpr const char* DEFAULT_LOG_FILE = "Error.log";
// Distinct messages remembered per run; past this, new ones are written without
// being remembered, so memory stays bounded even if every message differs.
constexpr std::size_t REMEMBERED_MESSAGES = 4096;

std::unordered_set<std::string>&
loggedMessages()
{
    static std::unordered_set<std::string> messages;
    return messages;
}

void
remember(const std::string& message)
{
    std::unordered_set<std::string>& messages = loggedMessages();
    if (messages.size() < REMEMBERED_MESSAGES) {
        messages.insert(message);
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

} // namespace

void
setErrorLogFile(std::string file, bool toStandardError)
{
    logTarget() = LogTarget{std::move(file), toStandardError};
}

void
forgetLoggedErrors()
{
    loggedMessages().clear();
}

bool
isErrorLogged(const std::string& message)
{
    return loggedMessages().count(message) != 0;
}

void
logError(std::string message)
{
    if (isErrorLogged(message)) {
        return;
    }
    const LogTarget& target = logTarget();
    std::ofstream log;
    if (!target.file.empty()) {
        log.open(target.file, std::ios::out | std::ios::app);
    }
    if (!log.is_open() && !target.toStandardError) {
        return;
    }

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%y %H:%M:%S", &local);

    if (!log.is_open()) {
        std::fprintf(stderr, "%s - %s\n", stamp, message.c_str());
        remember(message);
        return;
    }
    // Each call opens, writes and closes, so the line is on disk before we return.
    log << stamp << " - " << message << '\n';
    // Only a message that reached the log counts as written.
    if (log) {
        remember(message);
    }
}
