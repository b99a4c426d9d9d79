// The lines the online figures are measured on, and the tally of a row: round trips
// of 0 to 250 ms with 0 to 10 % loss, and what the sessions counted on them.
#pragma once

#include <algorithm>
#include <cstdio>

#include "net/RollbackSession.h"
#include "net/SimNetwork.h"

namespace figures {

constexpr double ROUND_TRIPS_MS[] = {0.0, 50.0, 150.0, 250.0};
constexpr double LOSSES[] = {0.0, 0.05, 0.10};
// Each packet is late by up to a tenth of the round trip more; one in a hundred is
// doubled and one in fifty held back 20 ms.
constexpr double JITTER_SHARE = 0.1;
constexpr double DUPLICATION = 0.01;
constexpr double REORDERING = 0.02;
constexpr double REORDER_DELAY_MS = 20.0;

inline LinkConditions
line(double roundTripMs, double loss)
{
    return {roundTripMs / 2.0, roundTripMs * JITTER_SHARE, loss, DUPLICATION, REORDERING, REORDER_DELAY_MS};
}

// A row of the table: every machine's counts over the row's runs.
struct Tally {
    long ticks = 0;
    long waits = 0;
    long slowdowns = 0;
    long rollbacks = 0;
    long rolledBack = 0;
    int largest = 0;
    double cpuSeconds = 0.0;

    void add(const SessionStats& stats)
    {
        ticks += stats.ticks;
        waits += stats.waits;
        slowdowns += stats.slowdowns;
        rollbacks += stats.rollbacks;
        rolledBack += stats.rolledBackFrames;
        largest = std::max(largest, stats.longestRollback);
    }

    static void printHeading()
    {
        std::printf("round trip | loss | ticks waited | ticks slowed | mean rollback | largest | CPU per tick\n");
    }

    void print(double roundTripMs, double loss) const
    {
        std::printf("%7.0f ms | %3.0f %% | %10.2f %% | %10.2f %% | %9.2f frames | %7d | %9.2f us\n", roundTripMs,
                    loss * 100.0, 100.0 * static_cast<double>(waits) / static_cast<double>(ticks),
                    100.0 * static_cast<double>(slowdowns) / static_cast<double>(ticks),
                    rollbacks > 0 ? static_cast<double>(rolledBack) / static_cast<double>(rollbacks) : 0.0, largest,
                    1e6 * cpuSeconds / static_cast<double>(ticks));
    }
};

} // namespace figures
