#!/usr/bin/env bash
# When the X server ends under the running game, the game logs that its display was
# lost and ends with exit code 1, as a start without a display does, instead of
# running on with nowhere to show anything.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

e2e_open_menus "$run_dir" "$artifacts"
main="$artifacts/main-menu.png"
e2e_wait_menus "$window" 1024 768 "$main"

kill "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null || true
E2E_XVFB_PID=""
e2e_await_exit 30
e2e_expect "exit code" "1" "$E2E_EXIT_CODE"
e2e_expect_log_line "$scratch/Error.log" "ERROR: The display was lost."
e2e_pass
