// The lobby's phases and the screens that show them.
#include "menus/OnlineScreens.h"

#include "menus/ScreenState.h"

namespace online_screens {

// Turns a lobby phase into the code of the screen that shows it and keeps no state; a value
// outside the switch falls through to the main menu, just as IDLE does.
int
screenOf(LobbyPhase phase)
{
    switch (phase) {
    case LobbyPhase::IDLE:
        return SCREEN_MAIN_MENU;
    case LobbyPhase::MEETING:
        return SCREEN_ONLINE;
    case LobbyPhase::SHIPS:
        return SCREEN_SHIP_SELECT;
    case LobbyPhase::SECTOR:
        return SCREEN_LEVEL_SELECT;
    case LobbyPhase::STAGING:
        return SCREEN_STAGING;
    case LobbyPhase::STARTED:
        return SCREEN_START_MATCH;
    }
    return SCREEN_MAIN_MENU;
}

} // namespace online_screens
