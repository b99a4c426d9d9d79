#!/usr/bin/env bash
# Escape on the splash screen opens the main menu, Escape during its intro only cuts
# the intro short (the labels appear, the game goes on), and Escape then quits with
# exit code 0.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
e2e_menu_settings "$scratch" 1024 768
rm -f "$scratch/Error.log"

e2e_start_xvfb 1280x1024x24
trap e2e_cleanup_patiently EXIT
e2e_start_game "$scratch"
window="$(e2e_wait_window)"
e2e_focus "$window"

e2e_wait_menus "$window" 1024 768 "$artifacts/splash.png"

# Escape while the splash shows opens the main menu, whose intro a second Escape cuts
# short. On a busy machine the splash may be over before the first Escape arrives; that
# Escape then meets the intro itself.
e2e_keys Escape
first="$artifacts/after-first-escape.png"
e2e_screenshot "$window" "$first"
if ! e2e_main_menu_shown "$first" 768; then
  e2e_keys Escape
  e2e_screenshot "$window" "$artifacts/after-second-escape.png"
  e2e_main_menu_shown "$artifacts/after-second-escape.png" 768 || e2e_fail "Escape during the intro did not end it"
fi
sleep 0.5
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "Escape on the splash screen or during the intro quit the game"

# After the intro Escape quits.
e2e_keys Escape
e2e_await_exit 15
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
e2e_pass
