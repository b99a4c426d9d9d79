// The instructions page: a short introduction and both pilots' controls.
#pragma once

#include "menus/PageMenu.h"

class InstructionsMenu final : public PageMenu {
public:
    InstructionsMenu();
    ~InstructionsMenu() = default;

    void load(SDL_Surface* mainScreen) override;
};
