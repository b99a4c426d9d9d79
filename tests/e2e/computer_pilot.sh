#!/usr/bin/env bash
# One person alone: on the ship selection he hands player 2's seat to the computer
# with C (the seat's half then says "Computer"), picks both ships, confirms with
# Return alone and picks a sector; in the fight only player 1's keys are ever
# pressed, and the fight runs to its result, after which the game goes back to the
# main menu by itself. Escape then quits with exit code 0 and nothing logged.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

WIDTH=1024
HEIGHT=768
# Player 1 flies Onslaught (cell 4: two steps right of his start, cell 2), the
# computer Valkyrie (cell 9: three rows down from player 2's start, cell 0), in the
# Loren Galaxy (three sectors down).
P1_KEYS_TO_SHIP=(Right Right)
P2_KEYS_TO_SHIP=(h h h)
SECTOR_KEYS=(Down Down Down)
# In the fight player 1 keeps turning and firing his primary.
P1_FIGHT_KEYS=(Left period)
# The result ("Player N wins!") is written across the middle in this colour for the
# closing time, so the fight's last screenshot shows it.
RESULT_COLOUR='#0096C8'
RESULT_MIN_WIDTH_PX=200
FIGHT_TIMEOUT_S=300

scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
printf 'Fullscreen: 0\nResX: %s\nResY: %s\nMusic: 0\nSound: 0\nRendering: S\n' "$WIDTH" "$HEIGHT" \
  > "$scratch/Voidarc.ini"
rm -f "$scratch/Error.log"

command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
e2e_start_xvfb 1280x1024x24
window=""
release_keys() {
  [ -z "$window" ] || xdotool keyup --window "$window" "${P1_FIGHT_KEYS[@]}" 2>/dev/null || true
}
trap 'release_keys; e2e_cleanup_patiently' EXIT
e2e_start_game "$scratch"
window="$(e2e_wait_window)"
e2e_focus "$window"
e2e_wait_menus "$window" "$WIDTH" "$HEIGHT" "$artifacts/splash.png"
e2e_reach_main_menu "$window" "$HEIGHT" "$artifacts/main-menu.png"

# Ship selection. Player 2's half is the left one; "Computer" goes under its ship
# name (centred on w/2 - 345, top at h/2 + 15).
e2e_press_until Return e2e_main_menu_left "$WIDTH" "$HEIGHT"
e2e_press_each e2e_p2_ship_changed "$WIDTH" "$HEIGHT" -- "${P2_KEYS_TO_SHIP[@]}"
person="$artifacts/seat-person.png"
e2e_screenshot "$window" "$person"
label_x=$((WIDTH / 2 - 345 - 80))
label_y=$((HEIGHT / 2 + 18))
e2e_press_until c e2e_area_changed "$label_x" "$label_y" 160 40 20
computer="$artifacts/seat-computer.png"
e2e_screenshot "$window" "$computer"
changed="$(e2e_area_difference "$person" "$label_x" "$label_y" "$computer" "$label_x" "$label_y" 160 40)"
[ "$changed" -gt 20 ] || e2e_fail "player 2's half shows nothing new under the ship name after C ($changed pixels)"
# Player 1's half is untouched.
changed="$(e2e_area_difference "$person" $((WIDTH / 2 + 260)) "$label_y" "$computer" $((WIDTH / 2 + 260)) "$label_y" 160 40)"
[ "$changed" = "0" ] || e2e_fail "player 1's half changed when player 2's seat was handed over"

# Player 1 picks his ship and confirms alone; the computer's seat follows.
e2e_press_each e2e_p1_ship_changed "$WIDTH" "$HEIGHT" -- "${P1_KEYS_TO_SHIP[@]}"
# Both seats are then confirmed: the level selection's chart takes player 2's half.
e2e_press_until Return e2e_p2_ship_changed "$WIDTH" "$HEIGHT"
e2e_press_each e2e_level_panel_changed "$WIDTH" "$HEIGHT" -- "${SECTOR_KEYS[@]}" Return
e2e_press_until Return e2e_window_changed

# The fight shows both health bars framed in the pilots' colours: player 1's in the
# bottom right corner, player 2's in the bottom left (the staging and loading screens
# before it show neither).
e2e_wait_fight "$window" "$WIDTH" "$HEIGHT" "$artifacts/fight-start.png"

# Only player 1's keys, held until the fight is over; nothing here presses Escape,
# so the main menu coming back is the fight's result.
e2e_fight_to_its_end "$window" "$WIDTH" "$HEIGHT" "$FIGHT_TIMEOUT_S" "$artifacts" "${P1_FIGHT_KEYS[@]}"
span="$(e2e_colour_span "$artifacts/last-fight.png" $((WIDTH / 2 - 400)) $((HEIGHT / 2 - 70)) 800 140 "$RESULT_COLOUR")"
[ "$span" != "none" ] || e2e_fail "the fight's last screenshot shows no result"
read -r left right _ _ <<<"$span"
[ $((right - left)) -ge "$RESULT_MIN_WIDTH_PX" ] || e2e_fail "the result is only $((right - left)) px wide"

back="$artifacts/back.png"
for tries in $(seq 1 240); do
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game stopped after the fight"
  e2e_screenshot "$window" "$back"
  e2e_main_menu_shown "$back" "$HEIGHT" && break
  [ "$tries" -lt 240 ] || e2e_fail "the main menu did not come back after the fight"
  sleep 0.25
done

e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
problems="$(e2e_logged_problems "$scratch/Error.log")"
[ -z "$problems" ] || e2e_fail "the game logged problems: $problems"
e2e_pass
