#!/usr/bin/env bash
# Installed into a scratch DESTDIR and started from another working folder with a
# fresh home, the game reaches its main menu and quits with exit code 0; its
# settings are then the default windowed ones, in the XDG config folder, and
# nothing was written in the working folder or in the install.
set -euo pipefail
build_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

mkdir -p "$artifacts"
destdir="$(install_into_scratch "$build_dir" "$artifacts")"
home="$artifacts/home-$$"
work="$artifacts/work-$$"
rm -rf "$home" "$work"
mkdir -p "$home" "$work"
listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
install_before="$(listing "$destdir")"

e2e_start_xvfb 1280x1024x24
trap e2e_cleanup_patiently EXIT

E2E_GAME_PROGRAM="$destdir/usr/bin/voidarc"
E2E_GAME_LOG="$home/.local/state/voidarc/Error.log"
e2e_start_game "$work" HOME="$home"
window="$(e2e_wait_window)"
e2e_focus "$window"
# The default settings open a 1024 x 768 window.
e2e_reach_main_menu "$window" 768 "$artifacts/main-menu.png"
e2e_expect "window size" "1024x768" "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')"
e2e_press_to_quit Escape
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
[ -f "$E2E_GAME_LOG" ] && cp "$E2E_GAME_LOG" "$artifacts/Error.log"

settings="$home/.config/voidarc/Voidarc.ini"
[ -f "$settings" ] || e2e_fail "no settings in the XDG config folder: $(cd "$home" && find . | tr '\n' ' ')"
cmp -s "$settings" "$destdir/usr/share/voidarc/Voidarc.ini" || e2e_fail "the first start's settings are not the defaults: $(cat "$settings")"
grep -qx 'Fullscreen: 0' "$settings" || e2e_fail "the default settings are not windowed"
[ -z "$(find "$work" -mindepth 1)" ] || e2e_fail "the game wrote in its working folder: $(cd "$work" && find . -mindepth 1)"
[ "$(listing "$destdir")" = "$install_before" ] || e2e_fail "the game changed its install"
# In the home: the settings, and at most the log.
unexpected="$(cd "$home" && find . -type f ! -path ./.config/voidarc/Voidarc.ini ! -path ./.local/state/voidarc/Error.log)"
[ -z "$unexpected" ] || e2e_fail "unexpected files in the home: $unexpected"
e2e_expect "config folder's permissions" "700" "$(stat -c %a "$home/.config/voidarc")"
e2e_expect "state folder's permissions" "700" "$(stat -c %a "$home/.local/state/voidarc")"

rm -rf "$destdir" "$home" "$work"
e2e_pass
