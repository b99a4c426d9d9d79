#!/usr/bin/env bash
# Text that fits, at 1024 x 768 and at 1440 x 900: the game records every text it draws
# (its box on the screen and the text, through VOIDARC_TEXT_BOXES), and on every screen
# (loading, splash, main menu, instructions, options, credits, the ship selection with
# several ships, the level selection with several sectors, staging, the loading before
# a fight, a fight with its pause word) no two boxes drawn on the same screen overlap
# and every box lies inside the window. Each screen's boxes and screenshot are kept in
# the artefacts folder, one subfolder per size.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

# Times a drawn text must be seen after the record was emptied before the record is
# known to hold a whole frame of the screen: a text drawn m times a frame (at most
# twice, one per pilot) may show m times in the frame cut by the emptying, so 2m + 1.
readonly WHOLE_FRAME_SIGHTINGS=5

# boxes_check FILE WIDTH HEIGHT: the record's boxes ("left top width height text", one
# per draw; a label drawn again in the same place counts once) must lie inside the
# window and must not overlap one another. Prints each fault; false when there is one.
boxes_check() {
  awk -v width="$2" -v height="$3" '
    seen[$0]++ { next }
    {
      n++
      x[n] = $1; y[n] = $2; w[n] = $3; h[n] = $4
      label = $0
      sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", label)
      text[n] = label
    }
    END {
      faults = 0
      for (i = 1; i <= n; i++) {
        if (x[i] < 0 || y[i] < 0 || x[i] + w[i] > width || y[i] + h[i] > height) {
          printf "outside the %dx%d window: \"%s\" at %d,%d size %dx%d\n", width, height, text[i], x[i], y[i], w[i], h[i]
          faults++
        }
        for (j = i + 1; j <= n; j++) {
          if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i]) {
            printf "overlap: \"%s\" at %d,%d size %dx%d and \"%s\" at %d,%d size %dx%d\n", \
              text[i], x[i], y[i], w[i], h[i], text[j], x[j], y[j], w[j], h[j]
            faults++
          }
        }
      }
      exit faults > 0
    }' "$1"
}

# The check itself must tell a clean screen from a crowded one before it judges the game.
self_test() {
  local fixtures="$artifacts/check-fixtures"
  mkdir -p "$fixtures"
  # Two lines stacked exactly one line apart, one of them drawn twice: clean.
  printf '10 10 50 15 Power:\n10 25 50 15 Defense:\n10 10 50 15 Power:\n' > "$fixtures/clean"
  # Corners apart but the boxes crossing; a box past the right edge; two texts in one box.
  printf '10 10 50 15 Game Design\n40 24 50 15 The team\n' > "$fixtures/overlap"
  printf '990 10 50 15 Loading...\n' > "$fixtures/outside"
  printf '10 10 50 15 Helix\n10 10 50 15 Siege\n' > "$fixtures/same-box"
  boxes_check "$fixtures/clean" 1024 768 >/dev/null || e2e_fail "the box check rejects a clean screen"
  local crowded
  for crowded in overlap outside same-box; do
    ! boxes_check "$fixtures/$crowded" 1024 768 >/dev/null || e2e_fail "the box check misses the $crowded fixture"
  done
}

# How often TEXT was drawn, as a whole label, in the record FILE.
drawn_count() {
  awk -v wanted="$2" '{ label = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", label); if (label == wanted) n++ }
    END { print n + 0 }' "$1"
}

# Waits until TEXT has been drawn at least COUNT times into the record.
wait_drawn() {
  local text="$1" count="$2" tries
  for tries in $(seq 1 600); do
    [ "$(drawn_count "$boxes" "$text")" -ge "$count" ] && return 0
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game exited while waiting for \"$text\""
    sleep 0.05
  done
  e2e_fail "\"$text\" was not drawn $count times (screen $screen_dir)"
}

# A check: TEXT has been drawn into the record (the screenshot is not needed).
drawn_once() {
  [ "$(drawn_count "$boxes" "$2")" -ge 1 ]
}

# A check: both ships have left their start places (a quarter of the window in from
# each side, half-way down) or turned there.
ships_moved() {
  e2e_area_changed "$1" $((width / 4 - 30)) $((height / 2 - 30)) 60 60 \
    && e2e_area_changed "$1" $((width * 3 / 4 - 30)) $((height / 2 - 30)) 60 60
}

# The screen that draws TEXT, as NAME: once TEXT shows, the record is emptied and
# refilled with at least one whole frame, then kept with a screenshot and checked.
check_screen() {
  local name="$1" text="$2"
  wait_drawn "$text" 1
  : > "$boxes"
  wait_drawn "$text" "$WHOLE_FRAME_SIGHTINGS"
  cp "$boxes" "$screen_dir/$name.boxes"
  e2e_screenshot "$window" "$screen_dir/$name.png"
  boxes_check "$screen_dir/$name.boxes" "$width" "$height" >"$screen_dir/$name.faults" \
    || e2e_fail "$name at ${width}x$height: $(cat "$screen_dir/$name.faults")"
}

# Starts the game with the record of drawn texts switched on.
start_recording_game() {
  e2e_start_game "$1" VOIDARC_TEXT_BOXES="$boxes"
}

# True when the screenshot shows the splash or the main menu's intro: neither the
# loading bar nor the main menu's labels.
splash_shown() {
  ! e2e_loading_bar_shown "$1" "$width" "$height" && ! e2e_main_menu_shown "$1" "$height"
}

# True when the middle of the screenshot (a quarter of the window each way) shows
# the bare sector picture: the countdown has gone.
middle_matches_sector() {
  local area="$((width / 4))x$((height / 4))+$((width * 3 / 8))+$((height * 3 / 8))" rmse
  convert "$1" -crop "$area" +repage "$screen_dir/crop-a.png"
  convert "$screen_dir/sector.png" -crop "$area" +repage "$screen_dir/crop-b.png"
  # compare exits with 1 when the pictures differ, which is no failure here.
  rmse="$({ compare -metric RMSE "$screen_dir/crop-a.png" "$screen_dir/crop-b.png" null: 2>&1 || true; } \
    | sed -E 's/.*\((.*)\).*/\1/')"
  awk -v rmse="$rmse" 'BEGIN { exit !(rmse < 0.03) }'
}

walk_screens() {
  width="$1"
  height="$2"
  screen_dir="$artifacts/${width}x$height"
  rm -rf "$screen_dir"
  mkdir -p "$screen_dir"
  local scratch shot tries brightest=-1 mean
  scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
  e2e_menu_settings "$scratch" "$width" "$height"
  boxes="$screen_dir/record"
  : > "$boxes"

  e2e_start_xvfb 1600x1000x24
  trap e2e_cleanup_patiently EXIT
  start_recording_game "$scratch"
  window="$(e2e_wait_window)"
  e2e_focus "$window"

  # Loading the menus: everything drawn before the splash belongs to the loading screen.
  shot="$screen_dir/scratch.png"
  for tries in $(seq 1 200); do
    e2e_screenshot "$window" "$shot"
    if e2e_loading_bar_shown "$shot" "$width" "$height"; then
      cp "$shot" "$screen_dir/01-loading.png"
      break
    fi
    [ "$(convert "$shot" -format '%[fx:mean > 0.002]' info:)" = "1" ] && break
    sleep 0.05
  done
  e2e_wait_menus "$window" "$width" "$height" "$shot"
  wait_drawn "Loading..." 1
  cp "$boxes" "$screen_dir/01-loading.boxes"
  boxes_check "$screen_dir/01-loading.boxes" "$width" "$height" >"$screen_dir/01-loading.faults" \
    || e2e_fail "loading at ${width}x$height: $(cat "$screen_dir/01-loading.faults")"

  # The splash draws no text; its brightest moment is kept.
  for tries in $(seq 1 40); do
    e2e_screenshot "$window" "$shot"
    splash_shown "$shot" || break
    mean="$(convert "$shot" -format '%[fx:int(1000*mean)]' info:)"
    if [ "$mean" -gt "$brightest" ]; then
      brightest="$mean"
      cp "$shot" "$screen_dir/02-splash.png"
    fi
  done

  e2e_reach_main_menu "$window" "$height" "$shot"
  check_screen 03-main-menu "Version: 1.2.3"
  # Entries top to bottom: play, instructions, options, credits, quit, online.
  e2e_press_each e2e_main_menu_left "$width" "$height" -- Down Return
  check_screen 04-instructions "Instructions"
  e2e_press_until Escape e2e_main_menu_shown "$height"
  e2e_press_each e2e_main_menu_left "$width" "$height" -- Down Return
  check_screen 05-options "Options"
  e2e_press_until Escape e2e_main_menu_shown "$height"
  e2e_press_each e2e_main_menu_left "$width" "$height" -- Down Return
  check_screen 06-credits "Game Design"
  e2e_press_until Escape e2e_main_menu_shown "$height"
  # From credits past quit and online, round to play.
  e2e_press_each e2e_main_menu_left "$width" "$height" -- Down Down Down Return

  # The ship selection: player 1 (right) starts on Hunter Killer, player 2 (left) on
  # Blade; then Helix on both sides, then Tel'Kek and Discharge, then Siege on both.
  check_screen 07-ships-hunter-killer-blade "Hunter Killer"
  e2e_press_until Left e2e_p1_ship_changed "$width" "$height"
  e2e_press_until j e2e_p2_ship_changed "$width" "$height"
  check_screen 08-ships-helix-helix "Helix"
  e2e_press_each e2e_p1_ship_changed "$width" "$height" -- Down Down
  e2e_press_each e2e_p2_ship_changed "$width" "$height" -- h h h
  check_screen 09-ships-telkek-discharge "Tel'Kek"
  e2e_press_each e2e_p1_ship_changed "$width" "$height" -- Down Right
  e2e_press_until j e2e_p2_ship_changed "$width" "$height"
  check_screen 10-ships-siege-siege "Siege"
  # Player 1 confirms Siege (cell 11) and his ready mark shows over it; player 2's
  # confirmation leaves for the level selection, whose chart takes his half.
  e2e_press_until Return e2e_ship_cell_changed "$width" "$height" 11
  e2e_press_until x e2e_p2_ship_changed "$width" "$height"

  # The level selection: the first sector, then up through the last three.
  check_screen 11-levels-gaea "Gaea Asteroid Belt"
  e2e_press_until Up e2e_level_panel_changed "$width" "$height"
  check_screen 12-levels-sector-x1 "Sector X1-AV8"
  e2e_press_until Up e2e_level_panel_changed "$width" "$height"
  check_screen 13-levels-northern-edge "Northern Edge"
  e2e_press_until Up e2e_level_panel_changed "$width" "$height"
  check_screen 14-levels-loren "Loren Galaxy"
  e2e_press_until Return e2e_level_panel_changed "$width" "$height"
  check_screen 15-staging "Approaching"

  # The loading word is drawn over the staging screen's last frame: both together.
  cp "$boxes" "$screen_dir/16-loading-match.boxes"
  : > "$boxes"
  e2e_press_until Return drawn_once "Loading..."
  e2e_screenshot "$window" "$screen_dir/16-loading-match.png"
  cat "$boxes" >> "$screen_dir/16-loading-match.boxes"
  boxes_check "$screen_dir/16-loading-match.boxes" "$width" "$height" >"$screen_dir/16-loading-match.faults" \
    || e2e_fail "loading a fight at ${width}x$height: $(cat "$screen_dir/16-loading-match.faults")"

  # A mirror fight (Siege against Siege) in the Loren Galaxy. Once the countdown has
  # left the middle of the sector, both pilots thrust and turn until both ships have
  # moved, then the pause word shows.
  convert "$scratch/Data/Backgrounds/Nebula.jpg" -resize "${width}x$height!" "$screen_dir/sector.png"
  for tries in $(seq 1 120); do
    e2e_screenshot "$window" "$shot"
    middle_matches_sector "$shot" && break
    [ "$tries" -lt 120 ] || e2e_fail "the countdown did not leave the middle of the sector"
    sleep 0.1
  done
  e2e_press_until "Up Left y j" ships_moved
  e2e_keep_shot "$screen_dir/17-fight.png"
  e2e_press_until p drawn_once "Paused"
  check_screen 18-fight-paused "Paused"
  # The paused fight holds still; it moves again once p is pressed a second time.
  e2e_press_until p e2e_window_changed
  e2e_press_until Escape e2e_fight_left "$width" "$height"
  e2e_reach_main_menu "$window" "$height" "$shot"
  e2e_press_to_quit Escape
  e2e_expect "exit code at ${width}x$height" 0 "$E2E_EXIT_CODE"
  rm -f "$shot" "$screen_dir/crop-a.png" "$screen_dir/crop-b.png" "$screen_dir/sector.png"
  rm -rf "$scratch"
  e2e_cleanup_patiently
  trap - EXIT
}

mkdir -p "$artifacts"
self_test
walk_screens 1024 768
walk_screens 1440 900
e2e_pass
