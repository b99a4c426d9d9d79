// The tally of a duel run: wins of every row ship against every column ship, fight
// lengths and fights that ran to the cap; printed as a table and drawn as an SVG
// heat map.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/ShipTable.h"

class DuelTable final {
public:
    // One fight seen from the row ship's side: the ship the table's row is about
    // (the computer's in a run against the chaser) and its opponent.
    void add(int rowShip, int columnShip, bool rowWon, bool capped, int frames);

    // Wins of row against column over their fights, 0..1 (-1 with no fight).
    double rate(int row, int column) const;
    // A ship's share of won fights, mirror fights left out.
    double overallRate(int ship) const;
    // Median length of every fight in seconds of game time.
    double medianSeconds(float frameMs) const;
    double cappedShare() const;
    int fightCount() const { return static_cast<int>(frameCounts.size()); }

    // The table with one row per ship and its overall rate, then the summary lines.
    std::string text(const std::string& title, float frameMs) const;
    // A self-contained SVG heat map of the same table.
    std::string svg(const std::string& title, float frameMs) const;

private:
    using Grid = std::array<std::array<int, content::SHIP_COUNT>, content::SHIP_COUNT>;

    Grid wins{};
    Grid fights{};
    std::vector<int> frameCounts;
    int capped = 0;
};
