#!/usr/bin/env bash
# The window's close button (the window manager's WM_DELETE_WINDOW request) quits
# from the menus with exit code 0, as the main menu's quit entry does.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

e2e_open_menus "$run_dir" "$artifacts"
e2e_focus "$window"
xprop -id "$window" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW \
  || e2e_fail "the window does not take close requests: $(xprop -id "$window" WM_PROTOCOLS)"

main="$artifacts/main-menu.png"
e2e_wait_menus "$window" 1024 768 "$main"
e2e_reach_main_menu "$window" 768 "$main"
e2e_close_request "$window"
e2e_await_exit 15
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
e2e_pass
