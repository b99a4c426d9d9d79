#!/usr/bin/env bash
# Without Voidarc.ini the game logs why and exits with code 1 before any window opens.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
rm -f "$scratch/Voidarc.ini" "$scratch/Error.log"

# The dummy driver stands in for a display: any window would still be created
# there, so the check that none opened is the log and the exit code.
status=0
(cd "$scratch" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 20 ./voidarc) || status=$?
e2e_expect "exit code" "1" "$status"
e2e_expect_log_line "$scratch/Error.log" "ERROR: Could not open Voidarc.ini."
[ "$(wc -l < "$scratch/Error.log")" -eq 1 ] || e2e_fail "expected exactly one log line"
e2e_pass
