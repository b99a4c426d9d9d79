#!/usr/bin/env bash
# The options screen: a new resolution and sound switched off, then Save, leave
# exactly the six lines of the new settings in Voidarc.ini; changes left through
# Cancel or Escape leave the file untouched; the next start opens the window at the
# saved size.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

e2e_open_menus "$run_dir" "$artifacts"
ini="$scratch/Voidarc.ini"
e2e_focus "$window"
e2e_wait_menus "$window" 1024 768 "$artifacts/splash.png"
e2e_reach_main_menu "$window" 768 "$artifacts/main-menu.png"

# The third entry. "Options" is centred at the top in the large font's blue. The
# options screen holds still: each key there shows as some change of the window.
e2e_press_each e2e_main_menu_left 1024 768 -- Down Down Return
options="$artifacts/options.png"
e2e_screenshot "$window" "$options"
span="$(e2e_colour_span "$options" 0 15 1024 100 '#0096C8')"
[ "$span" != "none" ] || e2e_fail "no title on the options screen"
read -r left right top _ <<<"$span"
[ $(((left + right) / 2 - 512)) -ge -4 ] && [ $(((left + right) / 2 - 512)) -le 4 ] && [ "$top" -ge 15 ] \
  || e2e_fail "the title is not centred at the top: $span"

# Resolution one step right (1152x864); Sound FX (fourth row) off; Save (fifth row).
e2e_press_each e2e_window_changed -- Right Down Down Down Left
e2e_screenshot "$window" "$artifacts/options-changed.png"
e2e_expect "settings file before Save" "$(printf 'Fullscreen: 0\nResX: 1024\nResY: 768\nMusic: 1\nSound: 1\nRendering: S')" "$(cat "$ini")"
e2e_press_until Down e2e_window_changed
e2e_press_until Return e2e_main_menu_shown 768
saved="$(printf 'Fullscreen: 0\nResX: 1152\nResY: 864\nMusic: 1\nSound: 0\nRendering: S')"
e2e_expect "settings file after Save" "$saved" "$(cat "$ini")"
[ "$(wc -l < "$ini")" -eq 6 ] || e2e_fail "the settings file does not hold six lines"
e2e_screenshot "$window" "$artifacts/after-save.png"
e2e_main_menu_shown "$artifacts/after-save.png" 768 || e2e_fail "Save did not return to the main menu"
cp "$ini" "$artifacts/saved.ini"

# Back in (the main menu keeps its highlight): a change, then Cancel (Up wraps to it).
e2e_press_until Return e2e_main_menu_left 1024 768
e2e_press_each e2e_window_changed -- Right Down Right Up Up
e2e_press_until Return e2e_main_menu_shown 768
e2e_screenshot "$window" "$artifacts/after-cancel.png"
e2e_main_menu_shown "$artifacts/after-cancel.png" 768 || e2e_fail "Cancel did not return to the main menu"
cmp -s "$ini" "$artifacts/saved.ini" || e2e_fail "Cancel changed the settings file: $(cat "$ini")"

# And a change left with Escape.
e2e_press_until Return e2e_main_menu_left 1024 768
e2e_press_each e2e_window_changed -- Left Down Down Right
e2e_press_until Escape e2e_main_menu_shown 768
e2e_screenshot "$window" "$artifacts/after-escape.png"
e2e_main_menu_shown "$artifacts/after-escape.png" 768 || e2e_fail "Escape did not return to the main menu"
cmp -s "$ini" "$artifacts/saved.ini" || e2e_fail "Escape changed the settings file: $(cat "$ini")"

e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"

# The saved resolution takes effect at the next start: the window and the loading
# bar are 1152 x 864.
e2e_start_game "$scratch"
window="$(e2e_wait_window)"
e2e_focus "$window"
geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
e2e_expect "window size at the next start" "1152x864" "$geometry"
e2e_wait_menus "$window" 1152 864 "$artifacts/restart.png"
e2e_reach_main_menu "$window" 864 "$artifacts/restart-main-menu.png"
e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
e2e_expect "settings file after the restart" "$saved" "$(cat "$ini")"
e2e_pass
