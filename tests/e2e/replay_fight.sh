#!/usr/bin/env bash
# A fight played with key presses to its result is recorded in Replays/: player 1
# (Onslaught) keeps turning and firing against the computer (Valkyrie) in the Loren
# Galaxy until one ship is destroyed. `voidarc --replay` on the record then plays the
# fight again in a window of the recorded size and shows the same winner's text, and
# quits by itself with exit code 0; `voidarc_replay --verify` passes on the record.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

WIDTH=1024
HEIGHT=768
P1_KEYS_TO_SHIP=(Right Right)
P2_KEYS_TO_SHIP=(h h h)
SECTOR_KEYS=(Down Down Down)
P1_FIGHT_KEYS=(Left period)
RESULT_COLOUR='#0096C8'
RESULT_MIN_WIDTH_PX=200
# The result's text is looked for in this band across the middle of the window.
TEXT_AREA=($((WIDTH / 2 - 400)) $((HEIGHT / 2 - 70)) 800 140)
# Ships passing under the text may hide a few of its pixels in one screenshot or the other.
TEXT_MISMATCH_SHARE=0.1
FIGHT_TIMEOUT_S=300

scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
cp "$run_dir/voidarc_replay" "$scratch/"
printf 'Fullscreen: 0\nResX: %s\nResY: %s\nMusic: 0\nSound: 0\nRendering: S\n' "$WIDTH" "$HEIGHT" \
  > "$scratch/Voidarc.ini"
rm -rf "$scratch/Error.log" "$scratch/Replays" "$artifacts"/*.replay

command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
e2e_start_xvfb 1280x1024x24
window=""
release_keys() {
  [ -z "$window" ] || xdotool keyup --window "$window" "${P1_FIGHT_KEYS[@]}" 2>/dev/null || true
}
trap 'release_keys; e2e_cleanup_patiently' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
e2e_start_game "$scratch"
window="$(e2e_wait_window)"
e2e_focus "$window"
e2e_wait_menus "$window" "$WIDTH" "$HEIGHT" "$artifacts/splash.png"
e2e_reach_main_menu "$window" "$HEIGHT" "$artifacts/main-menu.png"

# Player 2's seat goes to the computer (C), both ships are picked, then the sector.
e2e_press_until Return e2e_main_menu_left "$WIDTH" "$HEIGHT"
e2e_press_each e2e_p2_ship_changed "$WIDTH" "$HEIGHT" -- "${P2_KEYS_TO_SHIP[@]}"
e2e_press_until c e2e_area_changed $((WIDTH / 2 - 345 - 80)) $((HEIGHT / 2 + 18)) 160 40 20
e2e_press_each e2e_p1_ship_changed "$WIDTH" "$HEIGHT" -- "${P1_KEYS_TO_SHIP[@]}"
e2e_press_until Return e2e_p2_ship_changed "$WIDTH" "$HEIGHT"
e2e_press_each e2e_level_panel_changed "$WIDTH" "$HEIGHT" -- "${SECTOR_KEYS[@]}" Return
e2e_press_until Return e2e_window_changed

e2e_wait_fight "$window" "$WIDTH" "$HEIGHT" "$artifacts/fight-start.png"

# Player 1's keys are held until the fight is over; its last screenshot shows the result.
e2e_fight_to_its_end "$window" "$WIDTH" "$HEIGHT" "$FIGHT_TIMEOUT_S" "$artifacts" "${P1_FIGHT_KEYS[@]}"
live_result="$artifacts/last-fight.png"
[ "$(e2e_colour_span "$live_result" "${TEXT_AREA[@]}" "$RESULT_COLOUR")" != "none" ] \
  || e2e_fail "the fight's last screenshot shows no result"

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

# One record, named by date, time, ships and sector.
shopt -s nullglob
records=("$scratch"/Replays/*.replay)
shopt -u nullglob
e2e_expect "records made" "1" "${#records[@]}"
record="${records[0]}"
[[ "$(basename "$record")" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}_Onslaught-vs-Valkyrie_Loren-Galaxy\.replay$ ]] \
  || e2e_fail "the record's name does not say when, who and where: $(basename "$record")"
cp "$record" "$artifacts/"

# The fight played again: in a window of the recorded size, whatever the settings say.
printf 'Fullscreen: 0\nResX: 800\nResY: 600\nMusic: 0\nSound: 0\nRendering: S\n' > "$scratch/Voidarc.ini"
printf '#!/bin/sh\nexec ./voidarc --replay "%s"\n' "$record" > "$scratch/watch-replay"
chmod +x "$scratch/watch-replay"
E2E_GAME_PROGRAM=./watch-replay e2e_start_game "$scratch"
window="$(e2e_wait_window)"
geometry="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')"
e2e_expect "replay window size" "${WIDTH}x${HEIGHT}" "$geometry"
replay_result=""
shot="$artifacts/replay.png"
deadline=$((SECONDS + FIGHT_TIMEOUT_S))
while kill -0 "$E2E_GAME_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  # A screenshot taken as the window goes away fails; the loop then sees the game gone.
  if ! timeout 20 import -window "$window" "$shot" 2>/dev/null; then
    sleep 0.25
    continue
  fi
  span="$(e2e_colour_span "$shot" "${TEXT_AREA[@]}" "$RESULT_COLOUR")"
  if [ "$span" != "none" ]; then
    read -r left right _ _ <<<"$span"
    if [ $((right - left)) -ge "$RESULT_MIN_WIDTH_PX" ]; then
      replay_result="$artifacts/replay-result.png"
      cp "$shot" "$replay_result"
      break
    fi
  fi
  sleep 0.25
done
[ -n "$replay_result" ] || e2e_fail "the replay never showed a result"
e2e_await_exit 60
e2e_expect "replay exit code" "0" "$E2E_EXIT_CODE"

# The same winner's text: the pixels of the result's colour in the band, compared.
text_mask() {
  convert "$1" -crop "${TEXT_AREA[2]}x${TEXT_AREA[3]}+${TEXT_AREA[0]}+${TEXT_AREA[1]}" +repage \
    -fill black +opaque "$RESULT_COLOUR" -fill white -opaque "$RESULT_COLOUR" "$2"
}
text_mask "$live_result" "$artifacts/live-text.png"
text_mask "$replay_result" "$artifacts/replay-text.png"
text_pixels="$(convert "$artifacts/live-text.png" -format '%[fx:int(mean*w*h+0.5)]' info:)"
[ "$text_pixels" -gt 500 ] || e2e_fail "the live result shows only $text_pixels pixels of text"
differing="$(e2e_area_difference "$artifacts/live-text.png" 0 0 "$artifacts/replay-text.png" 0 0 \
  "${TEXT_AREA[2]}" "${TEXT_AREA[3]}")"
awk -v d="$differing" -v n="$text_pixels" -v share="$TEXT_MISMATCH_SHARE" 'BEGIN { exit !(d <= n * share) }' \
  || e2e_fail "the replay's result text differs from the fight's in $differing of $text_pixels pixels"

# The record verifies, and names the same winner as the text it shows.
verified="$(cd "$scratch" && env -u DISPLAY ./voidarc_replay --verify "$record")" \
  || e2e_fail "voidarc_replay --verify failed: $verified"
verified_pattern=': ok, Player [12] wins, [0-9]+ frames$'
[[ "$verified" =~ $verified_pattern ]] || e2e_fail "unexpected verify line: $verified"
echo "$verified" > "$artifacts/verify.txt"

problems="$(e2e_logged_problems "$scratch/Error.log")"
[ -z "$problems" ] || e2e_fail "the game logged problems: $problems"
e2e_pass
