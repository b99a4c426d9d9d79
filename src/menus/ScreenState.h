// The screen codes a menu screen asks for; the entry loop switches screens by them.
#pragma once

enum ScreenState {
    SCREEN_MAIN_MENU = 0,
    SCREEN_INSTRUCTIONS = 1,
    SCREEN_OPTIONS = 2,
    SCREEN_CREDITS = 3,
    SCREEN_QUIT = 4,
    SCREEN_START_MATCH = 5,
    SCREEN_SHIP_SELECT = 6,
    SCREEN_LEVEL_SELECT = 7,
    SCREEN_SPLASH = 8,
    SCREEN_STAGING = 9,
    // Hosting or joining a duel over the network.
    SCREEN_ONLINE = 10,
};
