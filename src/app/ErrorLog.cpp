// Appends stamped problem reports to Error.log.
#include "app/ErrorLog.h"

#include <ctime>
#include <fstream>

namespace {
constexpr const char* LOG_FILE_NAME = "Error.log";
}

void
logError(std::string message)
{
    std::ofstream log(LOG_FILE_NAME, std::ios::out | std::ios::app);
    if (!log) {
        return;
    }

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%y %H:%M:%S", &local);

    // Each call opens, writes and closes, so the line is on disk before we return.
    log << stamp << " - " << message << '\n';
}
