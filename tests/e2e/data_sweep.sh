#!/usr/bin/env bash
# Missing and damaged data: for each case one data file is removed, cut to its first
# half or replaced with garbage in a private copy of the data; the real game then goes
# from the splash through the menus into a fight in the Loren Galaxy, back to the main
# menu and quits. Every case must exit with code 0 and leave Error.log under
# MAX_LOG_LINES lines. Screens a damaged file leaves unrecognisable are waited for
# with a limit and then passed by; the table tells which screens were seen.
#
# By default a few representative cases run; VOIDARC_FULL_SWEEP=1 runs every
# animation file, the first and last picture each names, every background, track,
# effect and font and the icon, each damaged all three ways (hours in a sanitized
# build); VOIDARC_SWEEP_CASE="half Data/Music/Nebula.ogg" runs that case alone.
# Each case's steps and their times go to trace.txt in the artifacts folder.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

MAX_LOG_LINES=40
# Each key is held until the screen shows its effect; a screen a damaged file leaves
# unrecognisable never does, so there a key is given up after this long and the
# sweep goes on.
SWEEP_PRESS_LIMIT_S=8
# How long a case waits for the game's window before it counts as never shown.
WINDOW_WAIT_S=120
WIDTH=1024
HEIGHT=768
data="$(cd "$run_dir/Data" && pwd)"
mkdir -p "$artifacts"

if [ -n "${VOIDARC_SWEEP_CASE:-}" ]; then
  # One case alone, as the table names it ("half Data/Music/Nebula.ogg").
  CASES=("$VOIDARC_SWEEP_CASE")
elif [ "${VOIDARC_FULL_SWEEP:-0}" = "1" ]; then
  CASES=()
  add_all_ways() {
    local how
    for how in removed half garbage; do CASES+=("$how $1"); done
  }
  while read -r dat; do
    add_all_ways "$dat"
    # The first and the last picture the file names.
    count="$(awk 'NR == 1 { print $1 }' "$data/../$dat")"
    for line in $(printf '%s\n' 2 $((count + 1)) | sort -u); do
      picture="$(awk -v n="$line" 'NR == n { print $6 }' "$data/../$dat")"
      [ -n "$picture" ] && add_all_ways "$picture"
    done
  done < <(cd "$data/.." && find Data -name '*.dat' | sort)
  while read -r file; do
    add_all_ways "$file"
  done < <(cd "$data/.." && find Data/Backgrounds Data/Music Data/Sound Data/Font Data/Icon -type f \
             \( -name '*.jpg' -o -name '*.ogg' -o -name '*.wav' -o -name '*.TTF' -o -name '*.bmp' \) | sort)
else
  # One of each kind the game reads (the fight's ship and track), each way of damage
  # at least twice.
  CASES=(
    "garbage Data/Menu/Main/MainMenu.dat"
    "half Data/Ships/Helix/Helix.dat"
    "removed Data/Ships/Helix/Helix01.bmp"
    "garbage Data/Music/Nebula.ogg"
    "half Data/Sound/Explode.wav"
    "removed Data/Font/NASALIZA.TTF"
    "garbage Data/Icon/VoidarcIcon.bmp"
  )
fi

# A full health bar's last column, from the undamaged Helix file: shown while a fight runs.
fill_image="$data/../$(awk 'NR == 5 { print $6 }' "$data/Ships/Helix/Helix.dat")"
fill_end="$(e2e_pixel "$fill_image" 99 4)"

e2e_start_xvfb 1280x1024x24
trap e2e_cleanup_patiently EXIT

shot="$artifacts/screen.png"
window=""
# A screenshot of the game's window; false (not the sweep's end) when the window is gone.
shoot() {
  [ -n "$window" ] && timeout 20 import -window "$window" "$shot" 2>/dev/null
}
screen_lit() {
  shoot || return 1
  ! e2e_loading_bar_shown "$shot" "$WIDTH" "$HEIGHT" \
    && [ "$(convert "$shot" -format '%[fx:mean > 0.002]' info:)" = "1" ]
}
main_menu_shown() {
  shoot || return 1
  e2e_main_menu_shown "$shot" "$HEIGHT"
}
fight_shown() {
  shoot || return 1
  [ "$(e2e_pixel "$shot" 1013 752)" = "$fill_end" ]
}
fight_gone() {
  shoot || return 1
  [ "$(e2e_pixel "$shot" 1013 752)" != "$fill_end" ] && screen_lit
}
# From the splash or the intro to the main menu: both run out by themselves; only a
# screen that stays put gets a Return. True when the main menu was recognised.
to_main_menu() {
  local round
  for round in 1 2 3; do
    e2e_poll 10 main_menu_shown && return 0
    kill -0 "$E2E_GAME_PID" 2>/dev/null || return 1
    press Return e2e_window_changed
  done
  return 1
}
# Holds KEY until CHECK holds (see e2e_try_press) or the sweep's limit passes.
press() {
  if [ -z "$window" ]; then
    trace "$1 not pressed: no window"
    return 1
  fi
  E2E_PRESS_LIMIT_S="$SWEEP_PRESS_LIMIT_S" e2e_try_press "$@" || trace "$1 never showed: ${*:2}"
}
exited_within() {
  local deadline=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || return 0
    sleep 0.25
  done
  ! kill -0 "$E2E_GAME_PID" 2>/dev/null
}
alive() { kill -0 "$E2E_GAME_PID" 2>/dev/null; }

trace_file="$artifacts/trace.txt"
: > "$trace_file"
trace() {
  echo "$(date +%T) $*" >> "$trace_file"
}

# Plays one case; sets seen_menu, seen_fight, exit_code and log_lines.
play_case() {
  local how="$1" file="$2" scratch="$3"
  seen_menu=no
  seen_fight=no
  trace "$how $file: start"
  e2e_start_game "$scratch"
  # Like e2e_wait_window, but a game that dies first, or never shows a window, is a
  # result, not the sweep's end. A sanitized game on a busy machine can take a while.
  local deadline=$((SECONDS + WINDOW_WAIT_S))
  window=""
  E2E_WINDOW=""
  while alive && [ "$SECONDS" -lt "$deadline" ]; do
    window="$(xdotool search --name '^Voidarc$' 2>/dev/null | head -n 1 || true)"
    [ -z "$window" ] || break
    sleep 0.2
  done
  trace "window: ${window:-none}"
  if [ -n "$window" ]; then
    e2e_focus "$window"
    e2e_poll 60 screen_lit || true
  fi
  trace "menus lit or given up"
  if to_main_menu; then
    seen_menu=yes
  fi
  trace "main menu: $seen_menu"
  # Both pilots on Helix, the Loren Galaxy, staging, the fight.
  if alive; then
    press Return e2e_main_menu_left "$WIDTH" "$HEIGHT"
    press Left e2e_p1_ship_changed "$WIDTH" "$HEIGHT"
    press h e2e_p2_ship_changed "$WIDTH" "$HEIGHT"
    press Return e2e_ship_cell_changed "$WIDTH" "$HEIGHT" 1
    press x e2e_p2_ship_changed "$WIDTH" "$HEIGHT"
    local key
    for key in Down Down Down Return; do
      press "$key" e2e_level_panel_changed "$WIDTH" "$HEIGHT"
    done
    press Return e2e_window_changed
  fi
  trace "keys to the fight sent"
  if e2e_poll 45 fight_shown; then
    seen_fight=yes
    trace "fight shown"
    press Escape e2e_fight_left "$WIDTH" "$HEIGHT"
    e2e_poll 60 fight_gone || true
    trace "fight gone"
  elif alive; then
    press Escape e2e_window_changed
  fi
  # Back on the splash or the main menu's intro: to the main menu, whose Escape quits.
  if alive; then
    to_main_menu || true
  fi
  trace "quitting"
  local presses
  for presses in 1 2 3 4; do
    alive || break
    E2E_PRESS_LIMIT_S=10 e2e_try_press_to_quit Escape && break
  done
  # A screen that takes no Escape still takes the window manager's close request.
  if alive && [ -n "$window" ]; then
    e2e_close_request "$window"
    exited_within 20 || true
  fi
  if [ -z "$E2E_GAME_PID" ]; then
    # Escape ended it and its exit code was collected then.
    exit_code="$E2E_EXIT_CODE"
  elif alive; then
    kill -9 "$E2E_GAME_PID" 2>/dev/null || true
    wait "$E2E_GAME_PID" 2>/dev/null || true
    exit_code="hung"
  else
    exit_code=0
    wait "$E2E_GAME_PID" || exit_code=$?
  fi
  trace "exit: $exit_code"
  E2E_GAME_PID=""
  log_lines=0
  [ -f "$scratch/Error.log" ] && log_lines="$(wc -l < "$scratch/Error.log")"
  return 0
}

failures=()
table="$artifacts/table.txt"
printf '%-48s %-5s %-5s %-5s %s\n' "case" "menu" "fight" "exit" "log lines" | tee "$table"
number=0
for entry in "${CASES[@]}"; do
  read -r how file <<<"$entry"
  number=$((number + 1))
  [ -e "$data/../$file" ] || e2e_fail "no $file to damage"
  scratch="$(e2e_scratch_copy "$run_dir" "$artifacts/case-$number")"
  e2e_menu_settings "$scratch" "$WIDTH" "$HEIGHT"
  rm -f "$scratch/Error.log"
  e2e_private_data "$scratch"
  e2e_damage_file "$scratch/$file" "$how"

  play_case "$how" "$file" "$scratch"
  printf '%-48s %-5s %-5s %-5s %s\n' "$how $file" "$seen_menu" "$seen_fight" "$exit_code" "$log_lines" \
    | tee -a "$table"
  if [ "$exit_code" != "0" ] || [ "$log_lines" -ge "$MAX_LOG_LINES" ]; then
    failures+=("$how $file")
  else
    rm -rf "$artifacts/case-$number"
  fi
done

[ "${#failures[@]}" -eq 0 ] || e2e_fail "${#failures[@]} case(s) failed (kept in $artifacts): ${failures[*]}"
e2e_pass
