// The tally of a duel run, as text and as an SVG heat map.
#include "DuelTable.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SHIPS = content::SHIP_COUNT;
constexpr double MS_PER_S = 1000.0;
constexpr double PERCENT = 100.0;

// The heat map: cells of CELL_PX, the names in a margin on the left and on top.
constexpr int CELL_PX = 56;
constexpr int LEFT_MARGIN_PX = 130;
constexpr int TOP_MARGIN_PX = 150;
// Used twice in the width: once between the grid and the overall column, once as the right-hand
// margin after it.
constexpr int OVERALL_GAP_PX = 16;
constexpr int FOOTER_PX = 70;
constexpr int TITLE_Y_PX = 28;
constexpr int NAME_FONT_PX = 13;
constexpr int VALUE_FONT_PX = 14;
// The text table: ship names padded to NAME_CHARS, column heads cut to HEAD_CHARS.
constexpr std::size_t NAME_CHARS = 14;
constexpr std::size_t HEAD_CHARS = 5;
// The heat scale: a rate of 0 is LOST_TINT (red), 0.5 white, 1 WON_RED / WON_GREEN
// with full blue.
constexpr double EVEN_RATE = 0.5;
constexpr int FULL_CHANNEL = 255;
constexpr int LOST_TINT = 80;
constexpr int WON_RED = 60;
constexpr int WON_GREEN = 120;

// The pattern must take exactly one double. Output beyond 63 characters is cut by snprintf instead
// of overrunning the buffer.
std::string
format(const char* pattern, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// Red for a lost pairing, white for an even one, blue for a won one.
std::string
heatColour(double rate)
{
    // A negative rate is the "no fight" marker of rate() and overallRate(). It has to be caught
    // before the clamp, which would turn -1 into 0 and paint an unplayed pairing as a total loss.
    if (rate < 0.0) {
        return "#dddddd";
    }
    const double t = std::clamp(rate, 0.0, 1.0);
    int red = FULL_CHANNEL;
    int green = FULL_CHANNEL;
    int blue = FULL_CHANNEL;
    if (t < EVEN_RATE) {
        // Green and blue rise together from LOST_TINT to full while red stays full. A rate of 0.25
        // gives k = 0.5 and 80 + 175 * 0.5 = 167 after truncation, so #ffa7a7.
        const double k = t / EVEN_RATE;
        green = static_cast<int>(LOST_TINT + (FULL_CHANNEL - LOST_TINT) * k);
        blue = green;
    } else {
        // At exactly 0.5, k is 0 and the colour is white, which is also where the red branch ends,
        // so the scale has no jump. A rate of 0.75 gives red 157 and green 187, so #9dbbff.
        const double k = (t - EVEN_RATE) / EVEN_RATE;
        red = static_cast<int>(FULL_CHANNEL - (FULL_CHANNEL - WON_RED) * k);
        green = static_cast<int>(FULL_CHANNEL - (FULL_CHANNEL - WON_GREEN) * k);
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", red, green, blue);
    return buffer;
}

// Works on one source character at a time, so the ampersands it adds are not escaped again. Text
// that is already escaped would be: "&lt;" becomes "&amp;lt;".
std::string
escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

void
DuelTable::add(int rowShip, int columnShip, bool rowWon, bool cappedFight, int frames)
{
    // A refused pair returns before any counter changes, which keeps the number of entries in
    // frameCounts equal to the sum of all cells in fights.
    if (!content::isShipIndex(rowShip) || !content::isShipIndex(columnShip)) {
        return;
    }
    // Only the row ship's cell is counted. The mirrored cell stays as it is, so the rates of a
    // pairing seen from both sides need not add up to 1.
    ++fights[static_cast<std::size_t>(rowShip)][static_cast<std::size_t>(columnShip)];
    if (rowWon) {
        ++wins[static_cast<std::size_t>(rowShip)][static_cast<std::size_t>(columnShip)];
    }
    frameCounts.push_back(frames);
    if (cappedFight) {
        ++capped;
    }
}

double
DuelTable::rate(int row, int column) const
{
    // Unlike add(), this does not check the indices: both must lie in 0..SHIPS-1.
    const int count = fights[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    // The cast comes before the division; dividing the two ints would give 0 for every rate below
    // 1.
    return count == 0 ? -1.0 : static_cast<double>(wins[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]) / count;
}

double
DuelTable::overallRate(int ship) const
{
    // Pools the fights instead of averaging the cell rates, so a pairing fought more often weighs
    // more: 1 win of 1 and 0 wins of 3 give 0.25, not 0.5.
    int won = 0;
    int fought = 0;
    for (int column = 0; column < SHIPS; ++column) {
        if (column != ship) {
            won += wins[static_cast<std::size_t>(ship)][static_cast<std::size_t>(column)];
            fought += fights[static_cast<std::size_t>(ship)][static_cast<std::size_t>(column)];
        }
    }
    // A table of one ship against itself only still has a rate.
    if (fought == 0) {
        won = wins[static_cast<std::size_t>(ship)][static_cast<std::size_t>(ship)];
        fought = fights[static_cast<std::size_t>(ship)][static_cast<std::size_t>(ship)];
    }
    return fought == 0 ? -1.0 : static_cast<double>(won) / fought;
}

double
DuelTable::medianSeconds(float frameMs) const
{
    // Without this return, the even-size branch below would read sorted[middle - 1] from an empty
    // vector.
    if (frameCounts.empty()) {
        return 0.0;
    }
    // Sorts a copy, because the method is const and frameCounts keeps the order in which fights
    // were added.
    std::vector<int> sorted = frameCounts;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // For lengths 100, 300, 200 and 600, middle is 2 and the median is (200 + 300) / 2 = 250
    // frames, or 4 s at 16 ms a frame.
    const double frames =
        sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
    return frames * frameMs / MS_PER_S;
}

double
DuelTable::cappedShare() const
{
    return frameCounts.empty() ? 0.0 : static_cast<double>(capped) / static_cast<double>(frameCounts.size());
}

std::string
DuelTable::text(const std::string& title, float frameMs) const
{
    std::string out = title + "\nWin rate of the row ship against the column ship, in percent.\n\n";
    out += std::string(NAME_CHARS, ' ');
    for (int column = 0; column < SHIPS; ++column) {
        std::string name = content::ship(column).displayName;
        // resize both cuts a long name and pads a short one. With the space in front, each head is
        // 6 characters wide, the same as the " %5.0f" and "     -" cells below it.
        name.resize(HEAD_CHARS, ' ');
        out += " " + name;
    }
    out += "  overall\n";
    for (int row = 0; row < SHIPS; ++row) {
        std::string name = content::ship(row).displayName;
        name.resize(NAME_CHARS, ' ');
        out += name;
        for (int column = 0; column < SHIPS; ++column) {
            const double value = rate(row, column);
            out += value < 0.0 ? "     -" : format(" %5.0f", value * PERCENT);
        }
        const double overall = overallRate(row);
        // Both forms are 9 characters wide, matching the "  overall" head; a change to one width
        // needs the others changed too.
        out += overall < 0.0 ? "        -\n" : format("  %7.1f\n", overall * PERCENT);
    }
    out += "\n" + std::to_string(fightCount()) + " fights; median length "
           + format("%.1f s", medianSeconds(frameMs)) + "; ran to the cap: "
           + format("%.1f %%", cappedShare() * PERCENT) + "\n";
    return out;
}

std::string
DuelTable::svg(const std::string& title, float frameMs) const
{
    const int gridPx = CELL_PX * SHIPS;
    const int width = LEFT_MARGIN_PX + gridPx + OVERALL_GAP_PX + CELL_PX + OVERALL_GAP_PX;
    const int height = TOP_MARGIN_PX + gridPx + FOOTER_PX;
    std::string out = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='"
                      + std::to_string(height) + "' viewBox='0 0 " + std::to_string(width) + " "
                      + std::to_string(height) + "' font-family='sans-serif'>\n";
    // An SVG has no background of its own, so this goes first and everything later is painted over
    // it.
    out += "<rect width='100%' height='100%' fill='white'/>\n";
    out += "<text x='" + std::to_string(LEFT_MARGIN_PX) + "' y='" + std::to_string(TITLE_Y_PX)
           + "' font-size='18' font-weight='bold'>" + escapeXml(title) + "</text>\n";
    out += "<text x='" + std::to_string(LEFT_MARGIN_PX) + "' y='" + std::to_string(TITLE_Y_PX + 20)
           + "' font-size='12'>Win rate (%) of the row ship against the column ship</text>\n";
    for (int i = 0; i < SHIPS; ++i) {
        const std::string name = escapeXml(content::ship(i).displayName);
        // The y of SVG text is its baseline. A third of the font size below the cell's middle
        // makes the name look centred: the first row gives 150 + 28 + 4 = 182.
        const int rowY = TOP_MARGIN_PX + i * CELL_PX + CELL_PX / 2 + NAME_FONT_PX / 3;
        out += "<text x='" + std::to_string(LEFT_MARGIN_PX - 8) + "' y='" + std::to_string(rowY) + "' font-size='"
               + std::to_string(NAME_FONT_PX) + "' text-anchor='end'>" + name + "</text>\n";
        const int columnX = LEFT_MARGIN_PX + i * CELL_PX + CELL_PX / 2;
        // The translate puts the origin at the start of the name, so the rotation pivots there and
        // the name rises to the right, away from the grid.
        out += "<text transform='translate(" + std::to_string(columnX + NAME_FONT_PX / 3) + ","
               + std::to_string(TOP_MARGIN_PX - 8) + ") rotate(-60)' font-size='" + std::to_string(NAME_FONT_PX)
               + "'>" + name + "</text>\n";
    }
    // x and y are the cell's top left corner. The square is appended before its label, since later
    // SVG elements cover earlier ones.
    const auto cell = [&](int x, int y, double value) {
        out += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(CELL_PX)
               + "' height='" + std::to_string(CELL_PX) + "' fill='" + heatColour(value)
               + "' stroke='white' stroke-width='1'/>\n";
        const std::string label = value < 0.0 ? "-" : format("%.0f", value * PERCENT);
        out += "<text x='" + std::to_string(x + CELL_PX / 2) + "' y='"
               + std::to_string(y + CELL_PX / 2 + VALUE_FONT_PX / 3) + "' font-size='"
               + std::to_string(VALUE_FONT_PX) + "' text-anchor='middle'>" + label + "</text>\n";
    };
    for (int row = 0; row < SHIPS; ++row) {
        for (int column = 0; column < SHIPS; ++column) {
            cell(LEFT_MARGIN_PX + column * CELL_PX, TOP_MARGIN_PX + row * CELL_PX, rate(row, column));
        }
        // The overall rate reuses the cell drawing, one gap to the right of the grid, so it shares
        // the colour scale and the "-" for no fights.
        cell(LEFT_MARGIN_PX + gridPx + OVERALL_GAP_PX, TOP_MARGIN_PX + row * CELL_PX, overallRate(row));
    }
    out += "<text transform='translate(" + std::to_string(LEFT_MARGIN_PX + gridPx + OVERALL_GAP_PX + CELL_PX / 2 + 4)
           + "," + std::to_string(TOP_MARGIN_PX - 8) + ") rotate(-60)' font-size='" + std::to_string(NAME_FONT_PX)
           + "' font-weight='bold'>overall</text>\n";
    // The baseline sits 30 pixels below the grid, inside the FOOTER_PX strip that the height
    // reserves.
    out += "<text x='" + std::to_string(LEFT_MARGIN_PX) + "' y='" + std::to_string(TOP_MARGIN_PX + gridPx + 30)
           + "' font-size='13'>" + std::to_string(fightCount()) + " fights; median length "
           + format("%.1f s", medianSeconds(frameMs)) + "; ran to the three-minute cap: "
           + format("%.1f %%", cappedShare() * PERCENT) + "</text>\n";
    out += "</svg>\n";
    return out;
}
