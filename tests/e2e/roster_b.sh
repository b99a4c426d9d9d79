#!/usr/bin/env bash
# Four fights through the menus in one run of the game (Valkyrie, Discharge, Siege,
# Helix, Nightmare, Blade, Rogue and Hunter Killer), each in a sector of its own: both
# pilots hold thrust, turn and all three fire keys until both health bars have fallen,
# then leave with Escape. The game keeps running, quits with exit code 0 and logs
# nothing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
source "$(dirname "${BASH_SOURCE[0]}")/fight_series.bash"

# Player 1's ship, player 2's ship and the level index of each fight.
fight_series "$1" "$2" 1024 768 \
  9 10 4 \
  11 1 5 \
  3 0 5 \
  5 2 4
