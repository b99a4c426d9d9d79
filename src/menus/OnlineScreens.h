// Which screen shows each step of choosing a fight online, so that every screen of
// the two machines follows its lobby alike.
#pragma once

#include "net/Lobby.h"

namespace online_screens {

// The screen code for phase: the main menu once the link has ended, the online
// screen while meeting, then ship selection, level selection, staging and the match.
int screenOf(LobbyPhase phase);

} // namespace online_screens
