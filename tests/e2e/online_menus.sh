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
# The seat each machine flies: the host player 1 (right half), the joiner player 2.
declare -A SEAT=([host]=1 [join]=2)
# The joiner's cursor goes right from Blade (cell 0) to Helix (cell 1), the host's down
# from Hunter Killer (cell 2) to Rogue (cell 5).
JOIN_MOVE=Right
JOIN_CELL=1
HOST_MOVE=Down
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
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return \
  e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[join]}"
e2e_wait_side host "$SCREEN_TIMEOUT_S" "$artifacts/host/ships.png" \
  e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[host]}"

# Each moves his own cursor; the other screen shows the same ship on that half, its
# portrait and its name.
# move_seen SIDE OTHER KEY NAME: KEY on SIDE, held until SIDE's own screen shows the
# portrait of its seat change; OTHER's screen then shows that portrait and that ship
# name too. The screenshots are named after NAME.
move_seen() {
  local side="$1" other="$2" key="$3" name="$4"
  local seat="${SEAT[$side]}"
  e2e_side_screenshot "$other" "$artifacts/$other/before-$name.png"
  e2e_use_side "$side"
  if [ "$seat" = 1 ]; then
    e2e_press_until "$key" e2e_p1_ship_changed "$WIDTH" "$HEIGHT"
  else
    e2e_press_until "$key" e2e_p2_ship_changed "$WIDTH" "$HEIGHT"
  fi
  e2e_keep_shot "$artifacts/$side/$name.png"
  # shellcheck disable=SC2046 # an area is four words
  e2e_side_follows "$other" "$artifacts/$other/before-$name.png" "$artifacts/$side/$name.png" \
    "$artifacts/$other/$name-portrait.png" "the $side's $name (portrait)" $(e2e_portrait_area "$WIDTH" "$HEIGHT" "$seat")
  # shellcheck disable=SC2046
  e2e_side_follows "$other" "$artifacts/$other/before-$name.png" "$artifacts/$side/$name.png" \
    "$artifacts/$other/$name-name.png" "the $side's $name (ship name)" \
    $(e2e_seat_row_area "$WIDTH" "$HEIGHT" "$seat" "$E2E_NAME_TOP_OFFSET")
}
move_seen join host "$JOIN_MOVE" join-move
move_seen host join "$HOST_MOVE" host-move

# The joiner hands his seat to the computer: "Computer" under his ship, on both screens.
# shellcheck disable=SC2046
computer_area=($(e2e_seat_row_area "$WIDTH" "$HEIGHT" "${SEAT[join]}" "$COMPUTER_TOP_OFFSET"))
e2e_side_screenshot host "$artifacts/host/before-join-computer.png"
e2e_use_side join
e2e_press_until period e2e_area_changed "${computer_area[@]}"
e2e_keep_shot "$artifacts/join/join-computer.png"
e2e_side_follows host "$artifacts/host/before-join-computer.png" "$artifacts/join/join-computer.png" \
  "$artifacts/host/join-computer.png" "the joiner's seat handed to the computer" "${computer_area[@]}"

# The joiner confirms: his ready mark on his ship's cell, on both screens.
# shellcheck disable=SC2046
cell_area=($(e2e_cell_middle_area "$WIDTH" "$HEIGHT" "$JOIN_CELL"))
e2e_side_screenshot host "$artifacts/host/before-join-ready.png"
e2e_use_side join
e2e_press_until Return e2e_ship_cell_changed "$WIDTH" "$HEIGHT" "$JOIN_CELL"
e2e_keep_shot "$artifacts/join/join-ready.png"
e2e_side_follows host "$artifacts/host/before-join-ready.png" "$artifacts/join/join-ready.png" \
  "$artifacts/host/join-ready.png" "the joiner's confirmation" "${cell_area[@]}"

# The host hands his seat over too; its computer confirms, and both go on to the level
# selection, the joiner's saying that the other player picks the sector.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until period e2e_sectors_shown "$WIDTH" "$HEIGHT"
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/sectors.png" e2e_sectors_shown "$WIDTH" "$HEIGHT"
done
host_watch="$(e2e_sector_watch_width "$artifacts/host/sectors.png" "$WIDTH" "$HEIGHT")"
join_watch="$(e2e_sector_watch_width "$artifacts/join/sectors.png" "$WIDTH" "$HEIGHT")"
[ "$join_watch" -gt 0 ] || e2e_fail "the joiner's level selection does not say who picks the sector"
[ "$host_watch" != "$join_watch" ] || e2e_fail "the host's level selection says the other player picks the sector"

# The host moves down a sector; the joiner's chart, name and description follow.
# shellcheck disable=SC2046
panel_area=($(e2e_level_panel_area "$WIDTH" "$HEIGHT"))
e2e_side_screenshot join "$artifacts/join/before-sector.png"
e2e_use_side host
e2e_press_until Down e2e_level_panel_changed "$WIDTH" "$HEIGHT"
e2e_keep_shot "$artifacts/host/sector.png"
e2e_side_follows join "$artifacts/join/before-sector.png" "$artifacts/host/sector.png" \
  "$artifacts/join/sector.png" "the host's sector" "${panel_area[@]}"

# The host picks it: both show the staging screen, the joiner's waiting for the host;
# the host starts the fight, and it shows on both.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_staging_shown "$WIDTH" "$HEIGHT"
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/staging.png" e2e_staging_shown "$WIDTH" "$HEIGHT"
done
host_prompt="$(e2e_staging_prompt_width "$artifacts/host/staging.png" "$WIDTH" "$HEIGHT")"
join_prompt="$(e2e_staging_prompt_width "$artifacts/join/staging.png" "$WIDTH" "$HEIGHT")"
[ "$join_prompt" -gt "$host_prompt" ] \
  || e2e_fail "the joiner's staging prompt ($join_prompt px) is not the longer wait for the host ($host_prompt px)"
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_no_longer e2e_staging_shown "$WIDTH" "$HEIGHT"
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/fight.png" e2e_fight_shown "$WIDTH" "$HEIGHT"
done

# The computers fight it out; each screen in turn until both have shown the result,
# which stays up only for the fight's closing seconds.
declare -A shown
deadline=$((SECONDS + DUEL_TIMEOUT_S))
while [ -z "${shown[host]:-}" ] || [ -z "${shown[join]:-}" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "both screens did not show a result within ${DUEL_TIMEOUT_S}s"
  e2e_sides_running || e2e_fail "a game stopped during the fight: $(e2e_sides_said)"
  for side in host join; do
    [ -z "${shown[$side]:-}" ] || continue
    e2e_use_side "$side"
    if e2e_shows e2e_result_shown "$WIDTH" "$HEIGHT"; then
      convert "$E2E_SHOT" "$artifacts/$side/result.png"
      shown[$side]=1
    fi
  done
  sleep 0.25
done

# Both come back to the ship selection, still connected, and say the same winner.
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/rematch.png" \
    e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[$side]}"
done
host_says="$(grep -o 'Player [12] wins!' "$artifacts/host/game.out" || true)"
join_says="$(grep -o 'Player [12] wins!' "$artifacts/join/game.out" || true)"
[ -n "$host_says" ] || e2e_fail "the host named no winner: $(cat "$artifacts/host/game.out")"
e2e_expect "the joiner's winner" "$host_says" "$join_says"

# The host leaves the duel from the ship selection: both end on the main menu, the
# joiner's with a notice of why the duel ended, the host's without one.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Escape \
  e2e_no_longer e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[host]}"
e2e_wait_side host "$SCREEN_TIMEOUT_S" "$artifacts/host/left.png" e2e_main_menu_shown "$HEIGHT"
e2e_expect "the width of the notice on the host's main menu" 0 \
  "$(e2e_main_menu_notice_width "$artifacts/host/left.png" "$WIDTH" "$HEIGHT")"
e2e_wait_side join "$SCREEN_TIMEOUT_S" "$artifacts/join/left.png" e2e_main_menu_notice_shown "$WIDTH" "$HEIGHT"
e2e_pass "both machines met through the menus, chose together, fought to \"$host_says\" and left to the main menu"
