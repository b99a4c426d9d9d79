#!/usr/bin/env bash
# An online duel chosen through the menus alone, two games on this machine each in its
# own private X server. Both start as a player starts the game (splash, main menu);
# each goes up from Play to the Online entry and opens the online screen. One hosts
# ("Host a duel", on the default UDP port), the other goes down to "Join a duel",
# types 127.0.0.1 and calls. On the ship selection each player moves his own cursor
# with the arrow keys and the other screen shows the same ship on that half; the
# joiner hands his seat to the computer with Period (the host's screen says so) and
# confirms (the host's screen shows his ready mark); the host hands his seat over too,
# and its computer confirms. On the level selection the host moves down a sector and
# the joiner's screen follows; the host picks it, both show the staging screen, the
# host starts the fight, and the two computers fight it to a result on both screens.
# Both come back to the ship selection, and the host's Escape there takes both to the
# main menu, the joiner's saying why the duel ended.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

WIDTH=1024
HEIGHT=768
# The port "Host a duel" opens.
DEFAULT_PORT=47017
# How long each screen may take to show what it should on a busy machine.
SCREEN_TIMEOUT_S=240
DUEL_TIMEOUT_S=400
# How long to wait for another game on this machine to give the default port back.
PORT_WAIT_S=300
# The joiner's cursor goes right from Blade (cell 0) to Helix (cell 1), the host's down
# from Hunter Killer (cell 2) to Rogue (cell 5).
JOIN_CELL=1
# Each seat's "Computer" label, under its ship's name.
COMPUTER_TOP_OFFSET=30

mkdir -p "$artifacts"
command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
for side in host join; do
  e2e_prepare_side "$side" "$run_dir" "$artifacts" "$WIDTH" "$HEIGHT"
done

# Both start normally and reach the main menu, then go up from Play to Online.
for side in host join; do
  e2e_start_side "$side"
  e2e_wait_menus "$E2E_WINDOW" "$WIDTH" "$HEIGHT" "$artifacts/$side/splash.png"
  e2e_reach_main_menu "$E2E_WINDOW" "$HEIGHT" "$artifacts/$side/main-menu.png"
done
for side in host join; do
  e2e_use_side "$side"
  e2e_press_until Up e2e_main_menu_left "$WIDTH" "$HEIGHT"
  e2e_press_until Return e2e_online_rows_shown "$WIDTH" "$HEIGHT"
  e2e_keep_shot "$artifacts/$side/online.png"
done

# The host hosts on the default port, once no other game on this machine holds it.
deadline=$((SECONDS + PORT_WAIT_S))
while e2e_udp_port_taken "$DEFAULT_PORT"; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "UDP port $DEFAULT_PORT stayed taken by another program for ${PORT_WAIT_S}s"
  sleep 1
done
e2e_use_side host
e2e_press_until Return e2e_online_busy_on "$WIDTH" "$HEIGHT" 1
e2e_keep_shot "$artifacts/host/hosting.png"

# The joiner goes down to "Join a duel", types the address and calls.
e2e_use_side join
e2e_press_until Down e2e_area_changed $((WIDTH / 2 - 330)) $((HEIGHT / 2 - 230)) 60 200
e2e_press_until Return e2e_online_busy_on "$WIDTH" "$HEIGHT" 2
e2e_keep_shot "$artifacts/join/typing.png"
address_before="$(e2e_online_status_width "$artifacts/join/typing.png" "$WIDTH" "$HEIGHT" 2)"
[ "$address_before" -gt 0 ] || e2e_fail "the joiner's online screen shows no address line to type in"
xdotool type --delay 50 127.0.0.1
e2e_poll "$SCREEN_TIMEOUT_S" e2e_shows e2e_online_status_wider "$WIDTH" "$HEIGHT" 2 "$address_before" \
  || e2e_fail "the address typed did not show on the joiner's online screen"
e2e_keep_shot "$artifacts/join/typed.png"
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_own_ships_shown "$WIDTH" "$HEIGHT"
e2e_wait_side host "$SCREEN_TIMEOUT_S" "$artifacts/host/ships.png" e2e_own_ships_shown "$WIDTH" "$HEIGHT"

# Each moves his own cursor; the other screen shows the same ship on that half, its
# portrait and its name.
# shellcheck disable=SC2046 # each area is four words
e2e_press_seen join Right join-move e2e_p2_ship_changed "$WIDTH" "$HEIGHT" -- \
  $(e2e_portrait_area "$WIDTH" "$HEIGHT" 2) $(e2e_seat_row_area "$WIDTH" "$HEIGHT" 2 "$E2E_NAME_TOP_OFFSET")
# shellcheck disable=SC2046
e2e_press_seen host Down host-move e2e_p1_ship_changed "$WIDTH" "$HEIGHT" -- \
  $(e2e_portrait_area "$WIDTH" "$HEIGHT" 1) $(e2e_seat_row_area "$WIDTH" "$HEIGHT" 1 "$E2E_NAME_TOP_OFFSET")

# The joiner hands his seat to the computer ("Computer" under his ship) and confirms
# (his ready mark on his ship's cell); the host's screen shows both.
# shellcheck disable=SC2046
computer_area=($(e2e_seat_row_area "$WIDTH" "$HEIGHT" 2 "$COMPUTER_TOP_OFFSET"))
e2e_press_seen join period join-computer e2e_area_changed "${computer_area[@]}" -- "${computer_area[@]}"
# shellcheck disable=SC2046
e2e_press_seen join Return join-ready e2e_ship_cell_changed "$WIDTH" "$HEIGHT" "$JOIN_CELL" -- \
  $(e2e_cell_middle_area "$WIDTH" "$HEIGHT" "$JOIN_CELL")

# The host hands his seat over too; its computer confirms, and both go on to the level
# selection. The host moves down a sector; the joiner's chart, name and description
# follow. The host picks it, both go on to the staging screen, and the host starts the
# fight, which shows on both.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until period e2e_sectors_shown "$WIDTH" "$HEIGHT"
e2e_expect_sides_sectors "$SCREEN_TIMEOUT_S" "$WIDTH" "$HEIGHT"
# shellcheck disable=SC2046
e2e_press_seen host Down sector e2e_level_panel_changed "$WIDTH" "$HEIGHT" -- $(e2e_level_panel_area "$WIDTH" "$HEIGHT")
e2e_host_starts_fight "$SCREEN_TIMEOUT_S" "$WIDTH" "$HEIGHT"

# The computers fight it out to the same result on both screens; both come back to the
# ship selection, and the host leaves.
e2e_expect_sides_result "$DUEL_TIMEOUT_S" "$WIDTH" "$HEIGHT"
e2e_expect_sides_leave host "$SCREEN_TIMEOUT_S" "$WIDTH" "$HEIGHT"
e2e_pass "both machines met through the menus, chose together, fought to \"$E2E_WINNER\" and left to the main menu"
