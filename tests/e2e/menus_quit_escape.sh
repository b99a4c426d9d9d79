#!/usr/bin/env bash
# Escape on the splash screen opens the main menu, Escape during its intro only cuts
# the intro short (the labels appear, the game goes on), and Escape then quits with
# exit code 0.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

e2e_prepare_menus "$run_dir" "$artifacts"

# The splash picture's lower part (its title and motto) is lit; the main menu's intro
# leaves that part black, and once the intro is over the entries and labels show there.
splash_gone() {
  [ "$(e2e_area_mean "$1" 0 540 1024 150)" = "0" ] || e2e_main_menu_shown "$1" 768
}

splash_lit() {
  e2e_screenshot "$window" "$artifacts/splash-lit.png"
  ! splash_gone "$artifacts/splash-lit.png"
}

# The splash and the intro after it run out by themselves. A machine busy enough to
# let the splash go by unseen gets another start: an Escape meant for the splash would
# meet the main menu and quit.
SPLASH_ATTEMPTS=3
for attempt in $(seq 1 "$SPLASH_ATTEMPTS"); do
  e2e_start_game "$scratch"
  window="$(e2e_wait_window)"
  e2e_focus "$window"
  e2e_wait_menus "$window" 1024 768 "$artifacts/splash.png"
  e2e_poll 10 splash_lit && break
  [ "$attempt" -lt "$SPLASH_ATTEMPTS" ] || e2e_fail "the splash picture was never seen in $SPLASH_ATTEMPTS starts"
  kill "$E2E_GAME_PID"
  e2e_await_exit 30
done

# Escape while the splash shows opens the main menu, whose intro a second Escape cuts
# short. On a busy machine the splash may be over before the first Escape arrives; that
# Escape then meets the intro itself.
e2e_press_until Escape splash_gone
first="$artifacts/after-first-escape.png"
e2e_keep_shot "$first"
if ! e2e_main_menu_shown "$first" 768; then
  e2e_press_until Escape e2e_main_menu_shown 768
  e2e_keep_shot "$artifacts/after-second-escape.png"
fi

# The game goes on: with every key up, the band at the top keeps scrolling.
settled="$artifacts/after-escapes.png"
e2e_screenshot "$window" "$settled"
band_moved() {
  e2e_screenshot "$window" "$artifacts/band.png"
  [ "$(e2e_area_difference "$settled" 0 16 "$artifacts/band.png" 0 16 1024 200)" -gt 0 ]
}
e2e_poll 20 band_moved || e2e_fail "Escape on the splash screen or during the intro quit the game"

# After the intro Escape quits.
e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
e2e_pass
