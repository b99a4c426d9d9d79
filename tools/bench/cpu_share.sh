#!/usr/bin/env bash
# The real game's share of one core, the whole process with all its threads, on a
# private virtual X server: the main menu, the ship selection and a Helix fight with
# both ships idle, each measured over MEASURE_S seconds of the paced game.
#
#   tools/bench/cpu_share.sh RUN_DIR [window|fullscreen] [WIDTHxHEIGHT] [VAR=value...]
#
# RUN_DIR is the runnable folder (build-rel/run). The X server's screen is 1440 x 900;
# the game runs at WIDTHxHEIGHT (1024x768 unless given), windowed or full screen. Extra
# VAR=value words go into the game's otherwise clean environment (to compare
# presentation paths, say). Prints one line per screen: the share in percent.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tests/e2e/lib.bash"

run_dir="$(cd "$1" && pwd)"
mode="${2:-window}"
size="${3:-1024x768}"
shift $(($# < 3 ? $# : 3))
width="${size%x*}"
height="${size#*x}"
MEASURE_S=4
fullscreen=0
[ "$mode" = fullscreen ] && fullscreen=1

artifacts="$(mktemp -d)"
E2E_PRESS_DIR="$artifacts/presses"
scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
printf 'Fullscreen: %d\nResX: %d\nResY: %d\nMusic: 0\nSound: 0\nRendering: S\n' \
  "$fullscreen" "$width" "$height" > "$scratch/Voidarc.ini"

e2e_start_xvfb 1440x900x24
trap 'e2e_cleanup_patiently; rm -rf "$artifacts"' EXIT
e2e_start_game "$scratch" "$@"
window="$(e2e_wait_window)"
if [ "$fullscreen" = 1 ]; then
  # There is no window manager on the private server to give a full-screen window
  # the whole screen; do what one does, and the picture is shown scaled to it.
  xdotool windowmove "$window" 0 0 windowsize "$window" $(xdotool getdisplaygeometry)
fi
e2e_focus "$window"

# Clock ticks of the whole process (every thread) over MEASURE_S seconds, as a
# share of one core.
share() {
  local ticks_per_s before after
  ticks_per_s="$(getconf CLK_TCK)"
  before="$(awk '{ print $14 + $15 }' "/proc/$E2E_GAME_PID/stat")"
  sleep "$MEASURE_S"
  after="$(awk '{ print $14 + $15 }' "/proc/$E2E_GAME_PID/stat")"
  awk -v t="$((after - before))" -v hz="$ticks_per_s" -v s="$MEASURE_S" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

# In a window each key is held until the screen shows its effect. Full screen at a size
# other than the desktop's shows the picture scaled, where the checks' places do not
# hold: there each key is held for a while instead.
go() {
  local key="$1"
  shift
  if [ "$fullscreen" = 0 ]; then
    e2e_press_until "$key" "$@"
  else
    xdotool keydown --window "$window" "$key"
    sleep 0.5
    xdotool keyup --window "$window" "$key"
    sleep 1
  fi
}

if [ "$fullscreen" = 0 ]; then
  e2e_wait_menus "$window" "$width" "$height" "$artifacts/splash.png"
  e2e_reach_main_menu "$window" "$height" "$artifacts/main-menu.png"
else
  sleep 5
  go Return
  sleep 5
fi
# The main menu opens with its title fading in over the scrolling band; after that
# only the band moves.
echo "main menu:       $(share) % (opening), $(share) % (after)"
go Return e2e_main_menu_left "$width" "$height"
sleep 1
echo "ship selection:  $(share) %"
# Both pilots on Helix, the Loren Galaxy, staging, the fight.
go Left e2e_p1_ship_changed "$width" "$height"
go j e2e_p2_ship_changed "$width" "$height"
go Return e2e_ship_cell_changed "$width" "$height" 1
go x e2e_p2_ship_changed "$width" "$height"
for key in Down Down Down Return; do
  go "$key" e2e_level_panel_changed "$width" "$height"
done
go Return e2e_window_changed
# Past the loading and the countdown.
sleep 6
echo "Helix fight:     $(share) %"
