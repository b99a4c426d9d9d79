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
# rematch, and the joiner's Escape there takes both to the main menu, the host's with a
# notice of why the duel ended. Both record the fight: `voidarc_replay --verify` passes
# on each record and says the same of both.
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
e2e_wait_sides "$SCREEN_TIMEOUT_S" ships e2e_own_ships_shown "$WIDTH" "$HEIGHT"

# The host confirms; the joiner's computer seat confirms itself once it hears so, and
# both go on to the level selection. The host picks the sector shown, and both go on
# to the staging screen; the host starts the fight, and it shows on both.
e2e_use_side host
E2E_PRESS_LIMIT_S="$SCREEN_TIMEOUT_S" e2e_press_until Return e2e_sectors_shown "$WIDTH" "$HEIGHT"
e2e_expect_sides_sectors "$SCREEN_TIMEOUT_S" "$WIDTH" "$HEIGHT"
e2e_host_starts_fight "$SCREEN_TIMEOUT_S" "$WIDTH" "$HEIGHT"

# Both show the same result and come back to the ship selection; the joiner leaves.
e2e_expect_sides_result "$DUEL_TIMEOUT_S" "$WIDTH" "$HEIGHT"
e2e_expect_sides_leave join "$SCREEN_TIMEOUT_S" "$WIDTH" "$HEIGHT"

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
e2e_pass "both machines fought the duel to \"$E2E_WINNER\", came back to the ship selection and left to the main menu"
