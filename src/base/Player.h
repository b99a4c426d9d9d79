// Who owns what. A player number is 1 or 2 and is stored in every ship and in what
// it launches (0 for hazards and explosions); a slot is the registry's index of that
// player's ship, 0 or 1. These helpers are the one place the two meet.
#pragma once

namespace players {

constexpr int NOBODY = 0;
constexpr int PLAYER_ONE = 1;
constexpr int PLAYER_TWO = 2;
constexpr int COUNT = 2;

constexpr int SLOT_ONE = 0;
constexpr int SLOT_TWO = 1;

constexpr int slotOf(int player) { return player - PLAYER_ONE; }
constexpr int playerOf(int slot) { return slot + PLAYER_ONE; }
constexpr bool isPlayer(int player) { return player == PLAYER_ONE || player == PLAYER_TWO; }
// The other pilot's slot.
constexpr int opponentSlot(int slot) { return SLOT_TWO - slot; }

} // namespace players
