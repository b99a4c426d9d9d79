# Helpers shared by the end-to-end scripts.

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_pass() {
  echo "PASS"
}

e2e_expect() {
  local what="$1" expected="$2" actual="$3"
  [ "$expected" = "$actual" ] || e2e_fail "$what: expected '$expected', got '$actual'"
}

# A scratch copy of the runnable folder (Data is linked, not copied), so a test
# never changes the real settings file or log.
e2e_scratch_copy() {
  local run_dir="$1" artifacts="$2"
  local scratch="$artifacts/run"
  rm -rf "$artifacts"
  mkdir -p "$scratch"
  cp "$run_dir/voidarc" "$scratch/"
  [ -f "$run_dir/Voidarc.ini" ] && cp "$run_dir/Voidarc.ini" "$scratch/"
  [ -d "$run_dir/Data" ] && ln -s "$(cd "$run_dir/Data" && pwd)" "$scratch/Data"
  echo "$scratch"
}

# Checks that the log holds MESSAGE behind a "MM/DD/YY HH:MM:SS - " stamp.
e2e_expect_log_line() {
  local log="$1" message="$2"
  [ -f "$log" ] || e2e_fail "no $log"
  grep -qxF -- "$message" <(sed -E 's#^[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} - ##' "$log") \
    || e2e_fail "log lacks the stamped line '$message': $(cat "$log")"
  grep -qE "^[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} - " "$log" || e2e_fail "log line is not stamped"
}

# Starts a private Xvfb on a free display, exports DISPLAY and stops it on exit.
e2e_start_xvfb() {
  local size="${1:-1280x1024x24}"
  local display
  for display in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 "$size" -nolisten tcp >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    local tries
    for tries in $(seq 1 50); do
      if xdpyinfo -display ":$display" >/dev/null 2>&1 || [ -e "/tmp/.X11-unix/X$display" ]; then
        export DISPLAY=":$display"
        trap e2e_cleanup EXIT
        return 0
      fi
      kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
  done
  e2e_fail "could not start Xvfb"
}

E2E_GAME_PID=""
e2e_cleanup() {
  [ -n "$E2E_GAME_PID" ] && kill "$E2E_GAME_PID" 2>/dev/null
  [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}

# Starts the game in SCRATCH on the X server (no audio device needed).
e2e_start_game() {
  local scratch="$1"
  (cd "$scratch" && SDL_AUDIODRIVER=dummy exec ./voidarc) &
  E2E_GAME_PID=$!
}

# Waits until the game's window exists; prints its id.
e2e_wait_window() {
  local tries id
  for tries in $(seq 1 100); do
    id="$(xdotool search --name '^Voidarc$' 2>/dev/null | head -n 1)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game exited before its window opened"
    sleep 0.1
  done
  e2e_fail "no Voidarc window"
}

# Waits for the game to exit (up to SECONDS) and prints its exit code.
e2e_wait_exit() {
  local seconds="${1:-10}" tries
  for tries in $(seq 1 $((seconds * 10))); do
    if ! kill -0 "$E2E_GAME_PID" 2>/dev/null; then
      local status=0
      wait "$E2E_GAME_PID" || status=$?
      E2E_GAME_PID=""
      echo "$status"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the game did not exit within ${seconds}s"
}

# Saves a screenshot of WINDOW as PNG.
e2e_screenshot() {
  local window="$1" file="$2"
  import -window "$window" "$file" 2>/dev/null || e2e_fail "screenshot of $window failed"
}

# Prints the colour of pixel (X, Y) of a PNG as "R,G,B" (0-255).
e2e_pixel() {
  local file="$1" x="$2" y="$3"
  convert "$file" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

# Gives WINDOW the keyboard focus; real (XTEST) key presses then reach the game.
e2e_focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# Presses and releases one key (xdotool key names: Return, Escape, Up, period ...),
# held long enough for the game to see it in at least one frame.
e2e_key() {
  local key="$1"
  xdotool keydown "$key"
  sleep 0.12
  xdotool keyup "$key"
  sleep 0.12
}
