#!/usr/bin/env bash
# On a real X server, a fight that shows each frame a changed rectangle at a time
# leaves exactly what a full redraw of the frame shows: no trails, no stale pixels.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

run_dir="$1"
artifacts="$2"
command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
[ -x "$run_dir/voidarc_present_check" ] || e2e_fail "voidarc_present_check was not built"
scratch="$(e2e_scratch_copy "$run_dir" "$artifacts")"
cp "$run_dir/voidarc_present_check" "$scratch/"

e2e_start_xvfb 1280x1024x24
status=0
(e2e_run_clean "$scratch" ./voidarc_present_check) > "$artifacts/present-check.txt" 2>&1 || status=$?
cat "$artifacts/present-check.txt"
[ "$status" -eq 0 ] || e2e_fail "the window differed from a full redraw (exit code $status)"
e2e_pass
