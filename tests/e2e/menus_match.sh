#!/usr/bin/env bash
# The whole path to a fight and back: the main menu's first entry, both pilots moving
# and confirming on the ship selection (player 1 with the arrows and Return, player 2
# with Y, G, H, J and X), a sector on the level selection, the staging screen, the
# countdown with both ships at their start places and both health bars, and Escape
# back to the main menu (not the splash), from which Escape quits with exit code 0.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

e2e_open_menus "$run_dir" "$artifacts"
e2e_focus "$window"

# The centre of the white (small font) or, for the staging names, white-cored text in
# an area, as an integer x.
text_centre() {
  local span
  span="$(e2e_colour_span "$@" '#FFFFFF')"
  [ "$span" != "none" ] || { echo none; return; }
  read -r left right _ _ <<<"$span"
  echo $(((left + right) / 2))
}
# A fight between two Helix ships shows both full health bars: the whole 100 x 10
# fill image (frame 4 of the ship's file) at (10, 748) and at (914, 748).
fill_image="$scratch/$(awk 'NR == 5 { print $6 }' "$scratch/Data/Ships/Helix/Helix.dat")"
[ -f "$fill_image" ] || e2e_fail "no health fill image $fill_image"
fight_shown() {
  [ "$(e2e_area_difference "$1" 10 748 "$fill_image" 0 0 100 10)" = "0" ] \
    && [ "$(e2e_area_difference "$1" 914 748 "$fill_image" 0 0 100 10)" = "0" ]
}
expect_centred() {
  local what="$1" expected="$2" actual="$3"
  [ "$actual" != "none" ] && [ $((actual - expected)) -ge -3 ] && [ $((actual - expected)) -le 3 ] \
    || e2e_fail "$what is not centred on x $expected (centre $actual)"
}

e2e_wait_menus "$window" 1024 768 "$artifacts/splash.png"
e2e_reach_main_menu "$window" 768 "$artifacts/main-menu.png"

# Ship selection: player 1 (right half) starts on Hunter Killer, player 2 (left) on Blade.
# Player 1's names are looked for right of the grid, whose icons' flames have white cores.
e2e_press_until Return e2e_main_menu_left 1024 768
ships="$artifacts/ship-select.png"
e2e_screenshot "$window" "$ships"
expect_centred "player 1's ship name" 852 "$(text_centre "$ships" 660 399 340 16)"
expect_centred "player 2's ship name" 167 "$(text_centre "$ships" 0 399 400 16)"

# Player 1: Down, Up, Right, Left, Left ends on Helix (cell 1); player 2: H, J, Y,
# G, J ends on Helix too. Helix is wider than Blade: the names' extents change.
e2e_press_each e2e_p1_ship_changed 1024 768 -- Down Up Right Left Left
e2e_press_each e2e_p2_ship_changed 1024 768 -- h j y g j
moved="$artifacts/ship-select-moved.png"
e2e_screenshot "$window" "$moved"
read -r before_left _ _ _ <<<"$(e2e_colour_span "$ships" 660 399 340 16 '#FFFFFF')"
read -r p1_left p1_right _ _ <<<"$(e2e_colour_span "$moved" 660 399 340 16 '#FFFFFF')"
read -r p2_left p2_right _ _ <<<"$(e2e_colour_span "$moved" 0 399 400 16 '#FFFFFF')"
[ "$before_left" != "$p1_left" ] || e2e_fail "player 1's ship name did not change"
expect_centred "player 1's new ship name" 852 $(((p1_left + p1_right) / 2))
# The same name on both halves, 685 pixels apart (centres w/2 + 340 and w/2 - 345).
e2e_expect "the two names' spans" "$((p2_left + 685)) $((p2_right + 685))" "$p1_left $p1_right"

e2e_press_until Return e2e_ship_cell_changed 1024 768 1
e2e_keep_shot "$artifacts/player1-ready.png"
# Player 2's confirmation leaves for the level selection, whose chart takes his half.
e2e_press_until x e2e_p2_ship_changed 1024 768

# Level selection, three sectors down: Loren Galaxy, centred on w/2 - 345.
e2e_press_each e2e_level_panel_changed 1024 768 -- Down Down Down
levels="$artifacts/level-select.png"
e2e_screenshot "$window" "$levels"
expect_centred "the sector name" 167 "$(text_centre "$levels" 0 399 400 16)"

# Staging: the sector's name under "Approaching", centred on the screen.
e2e_press_until Return e2e_level_panel_changed 1024 768
staging="$artifacts/staging.png"
e2e_screenshot "$window" "$staging"
expect_centred "the staging sector name" 512 "$(text_centre "$staging" 300 624 424 30)"
expect_centred "the staging prompt" 512 "$(text_centre "$staging" 300 664 424 16)"

# The fight: both health bars appear; while the countdown shows, the middle of the
# screen differs from what it shows once the countdown is over; both ships are the
# same Helix, at (256, 384) and (768, 384).
# The staging screen holds still until Return starts loading the fight.
e2e_press_until Return e2e_window_changed
# Screenshots follow each other quickly until the first one with both bars' last
# fill columns, which is taken while the countdown runs.
fill_end="$(e2e_pixel "$fill_image" 99 4)"
# The countdown lasts only a few seconds: uncompressed screenshots keep the loop quick.
match="$artifacts/countdown.miff"
for tries in $(seq 1 300); do
  e2e_screenshot "$window" "$match"
  [ "$(convert "$match" -format '%[fx:int(255*p{109,752}.r)],%[fx:int(255*p{109,752}.g)],%[fx:int(255*p{109,752}.b)] %[fx:int(255*p{1013,752}.r)],%[fx:int(255*p{1013,752}.g)],%[fx:int(255*p{1013,752}.b)]' info:)" \
    = "$fill_end $fill_end" ] && break
done
[ "$tries" -lt 300 ] || e2e_fail "the fight did not start (no health bars)"
convert "$match" "$artifacts/countdown.png"
fight_shown "$match" || e2e_fail "the health bars are not both full at their places"
later="$artifacts/fight.png"
previous="$artifacts/fight-previous.png"
# The countdown changes the middle of the screen every frame (turning, sliding, then
# fading); once it is gone, with no keys held, the middle holds still.
countdown_gone() {
  [ -f "$later" ] && cp "$later" "$previous"
  e2e_screenshot "$window" "$later"
  [ -f "$previous" ] \
    && [ "$(e2e_area_difference "$previous" 412 334 "$later" 412 334 200 100)" -eq 0 ] \
    && [ "$(e2e_area_difference "$match" 412 334 "$later" 412 334 200 100)" -gt 500 ]
}
rm -f "$later" "$previous"
e2e_poll 15 countdown_gone || e2e_fail "no countdown in the middle of the screen at the start of the fight"
e2e_expect "ship at player 2's start place" "0" "$(e2e_area_difference "$later" 252 380 "$later" 764 380 9 9)"
[ "$(e2e_area_difference "$later" 764 380 "$later" 764 180 9 9)" -gt 0 ] \
  || e2e_fail "player 1's start place shows only empty space"
fight_shown "$later" || e2e_fail "the health bars are not both full at their places"

# Escape ends the fight; the menus are built again and open on the main menu, whose
# intro a further Escape cuts short (on the splash it would open the intro instead).
e2e_press_until Escape e2e_fight_left 1024 768
back="$artifacts/back.png"
for tries in $(seq 1 150); do
  e2e_screenshot "$window" "$back"
  # Neither the fight (player 1's full bar) nor the loading bar, and not all black.
  read -r bar_end lit <<<"$(convert "$back" -format '%[fx:int(255*p{1013,752}.r)],%[fx:int(255*p{1013,752}.g)],%[fx:int(255*p{1013,752}.b)] %[fx:mean > 0.002]' info:)"
  if [ "$bar_end" != "$fill_end" ] && [ "$lit" = "1" ] && ! e2e_loading_bar_shown "$back" 1024 768; then
    break
  fi
  sleep 0.05
done
[ "$tries" -lt 150 ] || e2e_fail "the menus did not come back after the fight"
if ! e2e_main_menu_shown "$back" 768; then
  e2e_press_until Escape e2e_main_menu_shown 768
  e2e_keep_shot "$back"
fi
e2e_main_menu_shown "$back" 768 || e2e_fail "the fight did not return to the main menu"
e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
e2e_pass
