#!/usr/bin/env bash
# Two games on this machine, each in its own private X server, fight one online duel
# over the loopback address: one hosts (voidarc --host PORT), the other joins
# (voidarc --join 127.0.0.1:PORT), and on each the computer flies that machine's
# seat. Both show the ship selection, the host flying player 1 ("You" on the right
# half) and the joiner player 2; the host's Return confirms its seat and the joiner's
# computer confirms itself; both show the level selection (the joiner's saying that
# the other player picks the sector), then the staging screen (the joiner's waiting
# for the host), and the host's Return starts the fight. Both screens show the same
# result, both games say the same winner, both come back to the ship selection for a
# rematch, and the joiner's Escape there takes both to the main menu. Both record the
# fight: `voidarc_replay --verify` passes on each record and says the same of both.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

WIDTH=800
HEIGHT=600
# How long each screen may take to show what it should on a busy machine.
SCREEN_TIMEOUT_S=240
DUEL_TIMEOUT_S=400
# A port of its own, apart from the default one another game on this machine may use.
PORT=$((47100 + $$ % 800))
# The seat each machine flies: the host player 1, the joiner player 2.
declare -A SEAT=([host]=1 [join]=2)

mkdir -p "$artifacts"
command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
# The replay checker runs here directly; leak checking stays with the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for side in host join; do
  e2e_prepare_side "$side" "$run_dir" "$artifacts" "$WIDTH" "$HEIGHT"
done
e2e_start_side host --host "$PORT" --computer
e2e_start_side join --join "127.0.0.1:$PORT" --computer

# The two machines meet: both show the ship selection, each with "You" on its own seat.
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/ships.png" \
    e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[$side]}"
done

# The host confirms; the joiner's computer seat confirms itself once it hears so.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_sectors_shown "$WIDTH" "$HEIGHT"
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/sectors.png" e2e_sectors_shown "$WIDTH" "$HEIGHT"
done
host_watch="$(e2e_sector_watch_width "$artifacts/host/sectors.png" "$WIDTH" "$HEIGHT")"
join_watch="$(e2e_sector_watch_width "$artifacts/join/sectors.png" "$WIDTH" "$HEIGHT")"
[ "$join_watch" -gt 0 ] || e2e_fail "the joiner's level selection does not say who picks the sector"
[ "$host_watch" != "$join_watch" ] || e2e_fail "the host's level selection says the other player picks the sector"

# The host picks the sector shown; both show the staging screen, the joiner's prompt
# (the wait for the host) longer than the host's.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_staging_shown "$WIDTH" "$HEIGHT"
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/staging.png" e2e_staging_shown "$WIDTH" "$HEIGHT"
done
host_prompt="$(e2e_staging_prompt_width "$artifacts/host/staging.png" "$WIDTH" "$HEIGHT")"
join_prompt="$(e2e_staging_prompt_width "$artifacts/join/staging.png" "$WIDTH" "$HEIGHT")"
[ "$join_prompt" -gt "$host_prompt" ] \
  || e2e_fail "the joiner's staging prompt ($join_prompt px) is not the longer wait for the host ($host_prompt px)"

# The host starts the fight; it shows on both.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_no_longer e2e_staging_shown "$WIDTH" "$HEIGHT"
e2e_wait_side host "$SCREEN_TIMEOUT_S" "$artifacts/host/fight.png" e2e_fight_shown "$WIDTH" "$HEIGHT"
e2e_wait_side join "$SCREEN_TIMEOUT_S" "$artifacts/join/fight.png" e2e_fight_shown "$WIDTH" "$HEIGHT"

# Each screen in turn, until both have shown a result: it stays up only for the
# fight's closing seconds.
declare -A shown
deadline=$((SECONDS + DUEL_TIMEOUT_S))
while [ -z "${shown[host]:-}" ] || [ -z "${shown[join]:-}" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "both screens did not show a result within ${DUEL_TIMEOUT_S}s"
  e2e_sides_running || e2e_fail "a game stopped during the fight: $(e2e_sides_said)"
  for side in host join; do
    [ -z "${shown[$side]:-}" ] || continue
    e2e_use_side "$side"
    if e2e_shows e2e_result_shown "$WIDTH" "$HEIGHT"; then
      convert "$E2E_SHOT" "$artifacts/$side/result.png"
      shown[$side]=1
    fi
  done
  sleep 0.25
done

# Both come back to the ship selection, still connected, and say the same winner.
for side in host join; do
  e2e_wait_side "$side" "$SCREEN_TIMEOUT_S" "$artifacts/$side/rematch.png" \
    e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[$side]}"
done
host_says="$(grep -o 'Player [12] wins!' "$artifacts/host/game.out" || true)"
join_says="$(grep -o 'Player [12] wins!' "$artifacts/join/game.out" || true)"
[ -n "$host_says" ] || e2e_fail "the host named no winner: $(cat "$artifacts/host/game.out")"
e2e_expect "the joiner's winner" "$host_says" "$join_says"

# The joiner leaves the duel from the ship selection: both end on the main menu, the
# host's with a notice of why the duel ended (shown for a few seconds from the end of
# the menu's intro), the joiner's without one.
e2e_use_side join
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Escape \
  e2e_no_longer e2e_online_ships_shown "$WIDTH" "$HEIGHT" "${SEAT[join]}"
e2e_wait_side join "$SCREEN_TIMEOUT_S" "$artifacts/join/main-menu.png" e2e_main_menu_shown "$HEIGHT"
e2e_expect "the width of the notice on the joiner's main menu" 0 \
  "$(e2e_main_menu_notice_width "$artifacts/join/main-menu.png" "$WIDTH" "$HEIGHT")"
e2e_wait_side host "$SCREEN_TIMEOUT_S" "$artifacts/host/main-menu.png" e2e_main_menu_notice_shown "$WIDTH" "$HEIGHT"

# The records: the games are ended first, so that each has written its own.
e2e_end_side_games
declare -A verified
for side in host join; do
  scratch="${E2E_SIDE_SCRATCH[$side]}"
  shopt -s nullglob
  records=("$scratch"/Replays/*.replay)
  shopt -u nullglob
  e2e_expect "the $side's records" "1" "${#records[@]}"
  cp "${records[0]}" "$artifacts/$side/"
  cp "$run_dir/voidarc_replay" "$scratch/"
  verified[$side]="$(cd "$scratch" && env -u DISPLAY ./voidarc_replay --verify "${records[0]}")" \
    || e2e_fail "voidarc_replay --verify failed on the $side's record: ${verified[$side]}"
  verified[$side]="${verified[$side]#*: }"
done
e2e_expect "the joiner's record verified" "${verified[host]}" "${verified[join]}"
e2e_pass "both machines fought the duel to \"$host_says\", came back to the ship selection and left to the main menu"
