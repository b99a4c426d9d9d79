#!/usr/bin/env bash
# Two games on this machine, each in its own private X server, fight one online duel
# over the loopback address: one hosts (voidarc --host PORT), the other joins
# (voidarc --join 127.0.0.1:PORT), and on each the computer flies that machine's
# seat, its controls going over the network. Both screens show the same result, both
# games say the same winner, both return to the main menu, and both record the fight:
# `voidarc_replay --verify` passes on each record and says the same of both.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

WIDTH=800
HEIGHT=600
RESULT_COLOUR='#0096C8'
TEXT_AREA=($((WIDTH / 2 - 380)) $((HEIGHT / 2 - 70)) 760 140)
DUEL_TIMEOUT_S=400
# A port of its own, apart from the default one another game on this machine may use.
PORT=$((47100 + $$ % 800))

mkdir -p "$artifacts"
command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

pids=()
servers=()
# The games end before their X servers do.
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  for pid in "${servers[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap cleanup EXIT

declare -A display scratch window
for side in host join; do
  dir="$artifacts/$side"
  rm -rf "$dir"
  mkdir -p "$dir"
  scratch[$side]="$(e2e_scratch_copy "$run_dir" "$dir")"
  printf 'Fullscreen: 0\nResX: %s\nResY: %s\nMusic: 0\nSound: 0\nRendering: S\n' "$WIDTH" "$HEIGHT" \
    > "${scratch[$side]}/Voidarc.ini"
  e2e_start_xvfb 1024x768x24
  servers+=("$E2E_XVFB_PID")
  display[$side]="$DISPLAY"
done
trap cleanup EXIT

(cd "${scratch[host]}" && exec env -i PATH="$PATH" HOME="${HOME:-/tmp}" DISPLAY="${display[host]}" \
  SDL_AUDIODRIVER=dummy ASAN_OPTIONS="$ASAN_OPTIONS" ./voidarc --host "$PORT" --computer) \
  > "$artifacts/host/game.out" 2>&1 &
pids+=($!)
(cd "${scratch[join]}" && exec env -i PATH="$PATH" HOME="${HOME:-/tmp}" DISPLAY="${display[join]}" \
  SDL_AUDIODRIVER=dummy ASAN_OPTIONS="$ASAN_OPTIONS" ./voidarc --join "127.0.0.1:$PORT" --computer) \
  > "$artifacts/join/game.out" 2>&1 &
pids+=($!)

for side in host join; do
  for tries in $(seq 1 300); do
    window[$side]="$(DISPLAY="${display[$side]}" xdotool search --name '^Voidarc$' 2>/dev/null | head -n 1 || true)"
    [ -n "${window[$side]}" ] && break
    [ "$tries" -lt 300 ] || e2e_fail "no $side window"
    sleep 0.2
  done
done

# Each screen in turn, until both have shown a result.
declare -A shown
deadline=$((SECONDS + DUEL_TIMEOUT_S))
while [ -z "${shown[host]:-}" ] || [ -z "${shown[join]:-}" ]; do
  [ "$SECONDS" -lt "$deadline" ] || e2e_fail "both screens did not show a result within ${DUEL_TIMEOUT_S}s"
  for side in host join; do
    [ -z "${shown[$side]:-}" ] || continue
    kill -0 "${pids[0]}" 2>/dev/null && kill -0 "${pids[1]}" 2>/dev/null \
      || e2e_fail "a game stopped: $(cat "$artifacts/host/game.out" "$artifacts/join/game.out")"
    shot="$artifacts/$side/shot.png"
    DISPLAY="${display[$side]}" timeout 20 import -window "${window[$side]}" "$shot" 2>/dev/null || continue
    span="$(e2e_colour_span "$shot" "${TEXT_AREA[@]}" "$RESULT_COLOUR")"
    if [ "$span" != "none" ]; then
      read -r left right _ _ <<<"$span"
      if [ $((right - left)) -ge 200 ]; then
        cp "$shot" "$artifacts/$side/result.png"
        shown[$side]=1
      fi
    fi
  done
  sleep 0.25
done

# Both come back to the main menu and say the same winner.
for side in host join; do
  for tries in $(seq 1 240); do
    shot="$artifacts/$side/back.png"
    DISPLAY="${display[$side]}" timeout 20 import -window "${window[$side]}" "$shot" 2>/dev/null || true
    [ -f "$shot" ] && e2e_main_menu_shown "$shot" "$HEIGHT" && break
    [ "$tries" -lt 240 ] || e2e_fail "the $side did not come back to the main menu"
    sleep 0.25
  done
done
host_says="$(grep -o 'Player [12] wins!' "$artifacts/host/game.out" || true)"
join_says="$(grep -o 'Player [12] wins!' "$artifacts/join/game.out" || true)"
[ -n "$host_says" ] || e2e_fail "the host named no winner: $(cat "$artifacts/host/game.out")"
e2e_expect "the joiner's winner" "$host_says" "$join_says"
# The records: the games are ended first, so that each has written its own.
cleanup
pids=()
servers=()
declare -A verified
for side in host join; do
  shopt -s nullglob
  records=("${scratch[$side]}"/Replays/*.replay)
  shopt -u nullglob
  e2e_expect "the $side's records" "1" "${#records[@]}"
  cp "${records[0]}" "$artifacts/$side/"
  cp "$run_dir/voidarc_replay" "${scratch[$side]}/"
  verified[$side]="$(cd "${scratch[$side]}" && env -u DISPLAY ./voidarc_replay --verify "${records[0]}")" \
    || e2e_fail "voidarc_replay --verify failed on the $side's record: ${verified[$side]}"
  verified[$side]="${verified[$side]#*: }"
done
e2e_expect "the joiner's record verified" "${verified[host]}" "${verified[join]}"
e2e_pass "both machines fought the duel to \"$host_says\" and came back to the main menu"
