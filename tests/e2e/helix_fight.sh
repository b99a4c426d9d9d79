#!/usr/bin/env bash
# Helix against Helix from the keyboard: through the menus to the Loren Galaxy, after
# the countdown both ships sit at their start places with full health bars; held keys
# make them fly, trace each other and fire until both bars show damage; Escape returns
# to the menus and quits from there with exit code 0.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
printf 'Fullscreen: 0\nResX: 1024\nResY: 768\nMusic: 0\nSound: 0\nRendering: S\n' > "$scratch/Voidarc.ini"
rm -f "$scratch/Error.log"

P1_KEYS=(Up Left period comma m)
P2_KEYS=(y j c x z)
release_keys() {
  if [ -n "${window:-}" ]; then
    xdotool keyup --window "$window" "${P1_KEYS[@]}" "${P2_KEYS[@]}" 2>/dev/null || true
  fi
}

e2e_start_xvfb 1280x1024x24
trap 'release_keys; e2e_cleanup_patiently' EXIT
# The X11 and software GL libraries behind the window keep allocations to the end of
# the process; leak checking belongs to the unit tests, the exit code to the game.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
e2e_start_game "$scratch"
window="$(e2e_wait_window)"
e2e_focus "$window"

# Main menu, Play; both pilots move to Helix (the second ship of the grid) and
# confirm; three sectors down is the Loren Galaxy; staging; the fight.
e2e_wait_menus "$window" 1024 768 "$artifacts/splash.png"
e2e_reach_main_menu "$window" 768 "$artifacts/main-menu.png"
e2e_press_until Return e2e_main_menu_left 1024 768
e2e_press_each e2e_p1_ship_changed 1024 768 -- Down Up Right Left Left
e2e_press_each e2e_p2_ship_changed 1024 768 -- h j y g j
e2e_press_until Return e2e_ship_cell_changed 1024 768 1
e2e_press_until x e2e_p2_ship_changed 1024 768
e2e_press_each e2e_level_panel_changed 1024 768 -- Down Down Down Return
e2e_press_until Return e2e_window_changed

helix_frame_image() {
  awk -v n="$1" 'NR == n + 1 { print $6 }' "$scratch/Data/Ships/Helix/Helix.dat"
}
fill_image="$scratch/$(helix_frame_image 4)"
[ -f "$fill_image" ] || e2e_fail "no health fill image $fill_image"

# The last column of each health fill (player 1 at the bottom right, player 2 at the
# bottom left) shows the fill image's last column while the health is full.
P1_FILL_END=(1013 752)
P2_FILL_END=(109 752)
full_colour="$(e2e_pixel "$fill_image" 99 4)"

near() {
  local IFS=,
  local -a a=($1) b=($2)
  local i
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ "${d#-}" -le 12 ] || return 1
  done
}

# RMSE (0 to 1) between a square of the screenshot centred at (x, y), 50 px unless
# a size is given, and the same area of the sector picture scaled to the window.
background="$artifacts/background.png"
convert "$scratch/Data/Backgrounds/Nebula.jpg" -resize '1024x768!' "$background"
difference() {
  local shot="$1" x="$2" y="$3" w="${4:-50}" h="${5:-50}" area
  area="${w}x${h}+$((x - w / 2))+$((y - h / 2))"
  convert "$shot" -crop "$area" +repage "$artifacts/crop-a.png"
  convert "$background" -crop "$area" +repage "$artifacts/crop-b.png"
  # compare exits with 1 when the pictures differ, which is no failure here.
  { compare -metric RMSE "$artifacts/crop-a.png" "$artifacts/crop-b.png" null: 2>&1 || true; } \
    | sed -E 's/.*\((.*)\).*/\1/'
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Ready once the sector is drawn with player 1's ship on it and the countdown, which
# covers the middle of the screen for 2.5 s after loading, has gone.
ready="$artifacts/ready.png"
for tries in $(seq 1 60); do
  sleep 0.25
  e2e_screenshot "$window" "$ready"
  above "$(difference "$ready" 768 384)" 0.1 && above 0.03 "$(difference "$ready" 512 384 400 240)" && break
  [ "$tries" -lt 60 ] || e2e_fail "no ship on a clear sector after 15 s"
done
d="$(difference "$ready" 256 384)"
above "$d" 0.1 || e2e_fail "no ship at player 2's start place: it matches the background (RMSE $d)"
d="$(difference "$ready" 600 100)"
above 0.03 "$d" || e2e_fail "empty space at (600, 100) differs from the background (RMSE $d)"
near "$(e2e_pixel "$ready" "${P1_FILL_END[@]}")" "$full_colour" || e2e_fail "player 1's health bar is not full"
near "$(e2e_pixel "$ready" "${P2_FILL_END[@]}")" "$full_colour" || e2e_fail "player 2's health bar is not full"

# Both pilots thrust, turn and fire everything; Thermal Tracing turns their noses
# and shots on each other, so each bar loses its last column within a few seconds.
xdotool keydown --window "$window" "${P1_KEYS[@]}" "${P2_KEYS[@]}"
damaged=""
for shot in 1 2 3 4 5 6 7 8 9 10 11 12; do
  sleep 0.5
  fight="$artifacts/fight-$shot.png"
  e2e_screenshot "$window" "$fight"
  if ! near "$(e2e_pixel "$fight" "${P1_FILL_END[@]}")" "$full_colour" \
    && ! near "$(e2e_pixel "$fight" "${P2_FILL_END[@]}")" "$full_colour"; then
    damaged="$fight"
    break
  fi
done
release_keys
[ -n "$damaged" ] || e2e_fail "the ships fired for 6 s without both health bars showing damage"

# Escape leaves the fight for the main menu, where Escape cuts the intro short and
# a second one quits.
e2e_press_until Escape e2e_fight_left 1024 768
e2e_wait_menus "$window" 1024 768 "$artifacts/back.png"
e2e_reach_main_menu "$window" 768 "$artifacts/back.png"
e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
problems="$(e2e_logged_problems "$scratch/Error.log")"
[ -z "$problems" ] || e2e_fail "the match logged problems: $problems"
e2e_pass
