// Credits page: headings in the large font, credit lines in the medium font.
#include "menus/CreditsMenu.h"

#include <array>

namespace {

constexpr const char* ANIMATION_FILE = "Data/Menu/Credits/CreditsMenu.dat";
constexpr int TEXT_ENTRIES = 11;

struct Credit {
    const char* text;
    int font;
    int topOffsetY;
};

// Game Design and Music carry two lines, Programming and Graphics one, and
// Special Thanks closes the page.
constexpr std::array<Credit, TEXT_ENTRIES> CREDITS{{
    {"Game Design", BaseMenu::LARGE_FONT, -369},
    {"Programming", BaseMenu::LARGE_FONT, -224},
    {"Graphics", BaseMenu::LARGE_FONT, -104},
    {"Music", BaseMenu::LARGE_FONT, 16},
    {"Special Thanks", BaseMenu::LARGE_FONT, 161},
    {"The Voidarc contributors", BaseMenu::MEDIUM_FONT, -294},
    {"Balance testing by the Voidarc contributors", BaseMenu::MEDIUM_FONT, -269},
    {"The Voidarc contributors", BaseMenu::MEDIUM_FONT, -149},
    {"The Voidarc art generator", BaseMenu::MEDIUM_FONT, -29},
    {"The Voidarc music synthesizer", BaseMenu::MEDIUM_FONT, 91},
    {"The Voidarc sound synthesizer", BaseMenu::MEDIUM_FONT, 116},
}};

} // namespace

CreditsMenu::CreditsMenu()
    : PageMenu(TEXT_ENTRIES, ANIMATION_FILE)
{
}

void
CreditsMenu::load(SDL_Surface* mainScreen)
{
    PageMenu::load(mainScreen);
    const int halfH = getScreenHeight() / 2;
    for (int entry = 0; entry < TEXT_ENTRIES; ++entry) {
        const Credit& credit = CREDITS[static_cast<std::size_t>(entry)];
        setLabel(entry, credit.text, 0.0f, static_cast<float>(halfH + credit.topOffsetY), credit.font);
        centreLabelOnScreen(entry);
    }
}
