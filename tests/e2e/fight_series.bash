# A series of fights through the menus in one run of the game, as two players would
# play them: each pilot picks his ship on the grid, player 1 picks the sector, and in
# the fight both pilots hold thrust, turn and all three fire keys until both health
# bars have fallen. Sourced by the roster_*.sh scripts after lib.bash.

FIGHT_P1_KEYS=(Up Left period comma m)
FIGHT_P2_KEYS=(y j c x z)
FIGHT_GRID_COLUMNS=3
FIGHT_P1_START_CELL=2
FIGHT_P2_START_CELL=0
# How long both bars may take to fall: pilots that only spin and fire may circle a
# while before either lands a hit, and a loaded machine shows fewer frames a second.
FIGHT_DAMAGE_LIMIT_S=90

fight_release_keys() {
  if [ -n "${FIGHT_WINDOW:-}" ]; then
    xdotool keyup --window "$FIGHT_WINDOW" "${FIGHT_P1_KEYS[@]}" "${FIGHT_P2_KEYS[@]}" 2>/dev/null || true
  fi
}

# Prints the grid keys that move a cursor from cell FROM to cell TO: whole rows
# first, then single steps. UP DOWN LEFT RIGHT name the pilot's own keys.
fight_grid_path() {
  local from="$1" to="$2" up="$3" down="$4" left="$5" right="$6"
  local keys=()
  while [ $((to - from)) -ge "$FIGHT_GRID_COLUMNS" ]; do keys+=("$down"); from=$((from + FIGHT_GRID_COLUMNS)); done
  while [ $((from - to)) -ge "$FIGHT_GRID_COLUMNS" ]; do keys+=("$up"); from=$((from - FIGHT_GRID_COLUMNS)); done
  while [ "$from" -lt "$to" ]; do keys+=("$right"); from=$((from + 1)); done
  while [ "$from" -gt "$to" ]; do keys+=("$left"); from=$((from - 1)); done
  echo "${keys[@]}"
}

# Both pilots' grid moves, one key at a time, each held until that pilot's half shows
# the next ship: the screen takes one press at a time, so keys of the two pilots
# pressed together could swallow each other. SHIP1 SHIP2 WIDTH HEIGHT.
fight_pick_ships() {
  local p1_keys p2_keys
  read -r -a p1_keys <<<"$(fight_grid_path "$FIGHT_P1_START_CELL" "$1" Up Down Left Right)"
  read -r -a p2_keys <<<"$(fight_grid_path "$FIGHT_P2_START_CELL" "$2" y h g j)"
  [ "${#p1_keys[@]}" -eq 0 ] || e2e_press_each e2e_p1_ship_changed "$3" "$4" -- "${p1_keys[@]}"
  [ "${#p2_keys[@]}" -eq 0 ] || e2e_press_each e2e_p2_ship_changed "$3" "$4" -- "${p2_keys[@]}"
}

fight_near() {
  local IFS=,
  local -a a=($1) b=($2)
  local i
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ "${d#-}" -le 12 ] || return 1
  done
}

# One fight: SHIP1 (player 1), SHIP2 (player 2), LEVEL; from the main menu back to it.
# WIDTH x HEIGHT is the window. Screenshots go to ARTIFACTS/fight-N-*.
fight_once() {
  local n="$1" ship1="$2" ship2="$3" level="$4" width="$5" height="$6" artifacts="$7"
  local shot ready tries i
  # A column near the right end of each full health fill (a hit of a few per cent
  # uncovers it): player 1 bottom right, player 2 bottom left.
  local p1_fill=($((width - 16)) $((height - 16))) p2_fill=(104 $((height - 16)))

  e2e_press_until Return e2e_main_menu_left "$width" "$height"
  fight_pick_ships "$ship1" "$ship2" "$width" "$height"
  # Player 1's ready mark over his cell; player 2's confirmation leaves for the level
  # selection, whose chart takes his half; the chart and text show each sector.
  e2e_press_until Return e2e_ship_cell_changed "$width" "$height" "$ship1"
  e2e_press_until x e2e_p2_ship_changed "$width" "$height"
  for ((i = 0; i < level; i++)); do e2e_press_until Down e2e_level_panel_changed "$width" "$height"; done
  e2e_press_until Return e2e_level_panel_changed "$width" "$height"
  # The staging screen holds still until Return starts loading the fight.
  e2e_press_until Return e2e_window_changed

  # The fight has begun once the sector shows under the health bars (the staging
  # screen is black there) and they stay put while the countdown runs out.
  ready="$artifacts/fight-$n-ready.png"
  for tries in $(seq 1 80); do
    sleep 0.25
    e2e_screenshot "$FIGHT_WINDOW" "$ready"
    [ "$(e2e_area_mean "$ready" $((width / 2 - 100)) $((height - 30)) 200 30)" != "0" ] && break
    [ "$tries" -lt 80 ] || e2e_fail "fight $n ($ship1 vs $ship2 in sector $level) did not start"
  done
  sleep 3
  e2e_screenshot "$FIGHT_WINDOW" "$ready"
  local p1_full p2_full
  p1_full="$(e2e_pixel "$ready" "${p1_fill[@]}")"
  p2_full="$(e2e_pixel "$ready" "${p2_fill[@]}")"

  xdotool keydown --window "$FIGHT_WINDOW" "${FIGHT_P1_KEYS[@]}" "${FIGHT_P2_KEYS[@]}"
  local damaged="" deadline=$((SECONDS + FIGHT_DAMAGE_LIMIT_S))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.5
    shot="$artifacts/fight-$n-play.png"
    e2e_screenshot "$FIGHT_WINDOW" "$shot"
    if ! fight_near "$(e2e_pixel "$shot" "${p1_fill[@]}")" "$p1_full" \
      && ! fight_near "$(e2e_pixel "$shot" "${p2_fill[@]}")" "$p2_full"; then
      damaged="$shot"
      break
    fi
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game stopped during fight $n"
  done
  fight_release_keys
  [ -n "$damaged" ] || e2e_fail "fight $n ($ship1 vs $ship2 in sector $level): both health bars did not fall in ${FIGHT_DAMAGE_LIMIT_S} s"
  cp "$damaged" "$artifacts/fight-$n-damaged.png"

  # Escape leaves the fight; the menus are rebuilt and the main menu comes back.
  e2e_press_until Escape e2e_fight_left "$width" "$height"
  e2e_wait_menus "$FIGHT_WINDOW" "$width" "$height" "$artifacts/fight-$n-back.png"
  e2e_reach_main_menu "$FIGHT_WINDOW" "$height" "$artifacts/fight-$n-back.png"
}

# Runs the fights given as "SHIP1 SHIP2 LEVEL" words in a WIDTH x HEIGHT window of
# the game in RUN_DIR, then quits; nothing may have been logged but the effects a
# busy fight skips (e2e_logged_problems).
fight_series() {
  local run_dir="$1" artifacts="$2" width="$3" height="$4"
  shift 4
  command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
  E2E_PRESS_DIR="$artifacts/presses"
  local scratch
  scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
  printf 'Fullscreen: 0\nResX: %s\nResY: %s\nMusic: 0\nSound: 0\nRendering: S\n' "$width" "$height" \
    > "$scratch/Voidarc.ini"
  rm -f "$scratch/Error.log"

  e2e_start_xvfb 1280x1024x24
  trap 'fight_release_keys; e2e_cleanup_patiently' EXIT
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  e2e_start_game "$scratch"
  FIGHT_WINDOW="$(e2e_wait_window)"
  e2e_focus "$FIGHT_WINDOW"
  e2e_wait_menus "$FIGHT_WINDOW" "$width" "$height" "$artifacts/splash.png"
  e2e_reach_main_menu "$FIGHT_WINDOW" "$height" "$artifacts/main-menu.png"

  local n=0
  while [ "$#" -ge 3 ]; do
    n=$((n + 1))
    fight_once "$n" "$1" "$2" "$3" "$width" "$height" "$artifacts"
    local problems
    problems="$(e2e_logged_problems "$scratch/Error.log")"
    [ -z "$problems" ] || e2e_fail "fight $n ($1 vs $2 in sector $3) logged: $problems"
    shift 3
  done

  e2e_press_to_quit Escape
  e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
  problems="$(e2e_logged_problems "$scratch/Error.log")"
  [ -z "$problems" ] || e2e_fail "the game logged problems: $problems"
  e2e_pass
}
