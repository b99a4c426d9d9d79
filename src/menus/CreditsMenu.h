// The credits page: who made the game, under five headings.
#pragma once

#include "menus/PageMenu.h"

class CreditsMenu final : public PageMenu {
public:
    CreditsMenu();
    ~CreditsMenu() = default;

    void load(SDL_Surface* mainScreen) override;
};
