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
# never changes the real settings file or log. The folder is named after this
# process, so two runs of one test at once keep apart.
e2e_scratch_copy() {
  local run_dir="$1" artifacts="$2"
  local scratch="$artifacts/run-$$"
  rm -rf "$scratch"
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

# Starts a private Xvfb on a display it picks itself (so parallel runs never
# share one), exports DISPLAY and stops it on exit. The server keeps going when
# its last client leaves (-noreset): the window searches before the game connects
# would otherwise make it start over between them. Its messages go to
# E2E_XVFB_LOG, shown when the game cannot reach it.
e2e_start_xvfb() {
  local size="${1:-1280x1024x24}"
  local number_file tries
  number_file="$(mktemp)"
  E2E_XVFB_LOG="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$number_file" >"$E2E_XVFB_LOG" 2>&1 &
  E2E_XVFB_PID=$!
  trap e2e_cleanup EXIT
  for tries in $(seq 1 100); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(tr -dc '0-9' < "$number_file")"
      rm -f "$number_file"
      return 0
    fi
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  e2e_fail "could not start Xvfb"
}

E2E_GAME_PID=""
e2e_cleanup() {
  e2e_remove_temporary_press_files
  [ -n "$E2E_GAME_PID" ] && kill "$E2E_GAME_PID" 2>/dev/null
  [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
  [ -n "${E2E_XVFB_LOG:-}" ] && rm -f "$E2E_XVFB_LOG"
}

# Starts the game in SCRATCH on the X server (no audio device needed).
# Replaces the calling shell (call it in a subshell or in the background) with
# PROGRAM run in SCRATCH with a clean environment: whatever the caller exported (a
# dummy video driver, say) must not change what it does. Extra VAR=value words go
# before the program. Leak checking stays with the unit tests: the full stacks the
# suppressions need deadlock Mesa's default software GL driver at the window's first
# update.
e2e_run_clean() {
  local scratch="$1" program="$2"
  shift 2
  cd "$scratch" && exec env -i PATH="$PATH" HOME="${HOME:-/tmp}" DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$@" "$program"
}

# Says whether the private X server still runs and answers, for failure messages.
e2e_x_server_state() {
  local state="X server $DISPLAY"
  if [ -n "${E2E_XVFB_PID:-}" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    state="$state running"
  else
    state="$state gone"
  fi
  if xdotool getdisplaygeometry >/dev/null 2>&1; then state="$state, answering"; else state="$state, not answering"; fi
  if [ -s "${E2E_XVFB_LOG:-}" ]; then state="$state; it said: $(tail -n 5 "$E2E_XVFB_LOG" | tr '\n' ' ')"; fi
  echo "$state"
}

# Starts the game in SCRATCH in the background; extra VAR=value words are added to
# its clean environment.
# Once in a while (a few times in a hundred starts of the sanitized game, seen only
# in whole-suite runs) the game could not reach the X server: it then ends at once
# with "SDL failed to initialize" rather than run without a window. Such a start
# (and one that shows no window within E2E_WINDOW_GRACE_S seconds while the game
# still runs) is made again, twice at most; the failed start's log line is dropped
# and what the X server looked like is printed. Returns once the window exists or
# the game has ended otherwise.
# E2E_GAME_PROGRAM and E2E_GAME_LOG name another program and its log (an installed game).
E2E_WINDOW_GRACE_S=30
E2E_NO_DISPLAY_LINE="ERROR: SDL failed to initialize."
e2e_start_game() {
  local scratch="$1" attempt tries
  local program="${E2E_GAME_PROGRAM:-./voidarc}" log="${E2E_GAME_LOG:-$1/Error.log}"
  shift
  for attempt in 1 2 3; do
    e2e_run_clean "$scratch" "$program" "$@" &
    E2E_GAME_PID=$!
    for tries in $(seq 1 $((E2E_WINDOW_GRACE_S * 5))); do
      xdotool search --name '^Voidarc$' >/dev/null 2>&1 && return 0
      kill -0 "$E2E_GAME_PID" 2>/dev/null || break
      sleep 0.2
    done
    if kill -0 "$E2E_GAME_PID" 2>/dev/null; then
      [ "$attempt" -lt 3 ] || return 0
      echo "no game window after ${E2E_WINDOW_GRACE_S}s (start $attempt, $(e2e_x_server_state)); starting the game again" >&2
      kill -9 "$E2E_GAME_PID" 2>/dev/null || true
      wait "$E2E_GAME_PID" 2>/dev/null || true
      continue
    fi
    # The game ended before any window: only a start that found no display is retried.
    [ "$attempt" -lt 3 ] && [ -f "$log" ] \
      && tail -n 1 "$log" | grep -qF -- "$E2E_NO_DISPLAY_LINE" || return 0
    echo "the game found no display (start $attempt, $(e2e_x_server_state)); starting the game again" >&2
    wait "$E2E_GAME_PID" 2>/dev/null || true
    sed -i '$d' "$log"
    [ -s "$log" ] || rm -f "$log"
  done
}

# Waits until the game's window exists; prints its id.
e2e_wait_window() {
  local tries id
  # A busy machine can take a while to start the game.
  for tries in $(seq 1 600); do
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

# Saves a screenshot of WINDOW as PNG.
e2e_screenshot() {
  local window="$1" file="$2"
  # import can wait forever on a window that goes away while it reads it.
  local status=0 started="$SECONDS"
  timeout 20 import -window "$window" "$file" 2>"$file.err" || status=$?
  if [ "$status" -ne 0 ]; then
    local state="running"
    kill -0 "$E2E_GAME_PID" 2>/dev/null || state="not running"
    e2e_fail "screenshot of $window failed (status $status after $((SECONDS - started))s, game $state): $(cat "$file.err")"
  fi
  rm -f "$file.err"
}

# Prints the colour of pixel (X, Y) of a PNG as "R,G,B" (0-255).
e2e_pixel() {
  local file="$1" x="$2" y="$3"
  convert "$file" -format "%[fx:int(255*p{$x,$y}.r)],%[fx:int(255*p{$x,$y}.g)],%[fx:int(255*p{$x,$y}.b)]" info:
}

# Gives WINDOW the keyboard focus; real (XTEST) key presses then reach the game.
e2e_focus() {
  E2E_WINDOW="$1"
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}


# Stops the game first and then the X server, each with a bounded wait: a game whose
# X server vanishes under it can hang in its exit handlers, so it is asked to stop
# (SIGTERM becomes a close request), given a few seconds, and then killed outright.
e2e_cleanup_patiently() {
  local pid tries
  e2e_remove_temporary_press_files
  for pid in "$E2E_GAME_PID" "${E2E_XVFB_PID:-}"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || continue
    for tries in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${E2E_XVFB_LOG:-}" ] && rm -f "$E2E_XVFB_LOG"
  E2E_GAME_PID=""
  E2E_XVFB_PID=""
  E2E_XVFB_LOG=""
}

# ---- Menu screens: helpers of the menus_*.sh scripts ----

# Waits up to SECONDS for the game to exit and stores its exit code in E2E_EXIT_CODE.
# Call it directly, not inside $(...): only the shell that started the game can
# collect the status of a game that is still running when the wait begins.
e2e_await_exit() {
  local seconds="${1:-10}" tries
  for tries in $(seq 1 $((seconds * 10))); do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game did not exit within ${seconds}s"
  E2E_EXIT_CODE=0
  wait "$E2E_GAME_PID" || E2E_EXIT_CODE=$?
  E2E_GAME_PID=""
}

# ---- Key presses held until the screen shows them ----
#
# The game reads a key once per frame: a press and its release that fall within the
# same frame count for nothing, and a frame of a busy machine can be long. So a key
# goes down, stays down until a screenshot shows what it does, and only then comes up.

# How long a key is held at most while its effect does not show. Set it for one call
# (E2E_PRESS_LIMIT_S=5 e2e_press_until ...) where giving up early is the point.
E2E_PRESS_LIMIT_S="${E2E_PRESS_LIMIT_S:-20}"
# Where the screenshots of a press go (a script points it into its artifacts folder);
# E2E_BEFORE is the window just before the key went down, E2E_SHOT the latest one.
E2E_PRESS_DIR="${E2E_PRESS_DIR:-}"
E2E_BEFORE=""
E2E_SHOT=""
# The game's window, set by e2e_focus.
E2E_WINDOW=""

e2e_press_files() {
  if [ -z "$E2E_PRESS_DIR" ]; then
    E2E_PRESS_DIR="${TMPDIR:-/tmp}/voidarc-e2e-presses-$$"
    E2E_PRESS_DIR_IS_TEMPORARY=yes
  fi
  mkdir -p "$E2E_PRESS_DIR"
  # Each run starts its own record of the presses.
  if [ -z "${E2E_PRESS_LOG:-}" ]; then
    E2E_PRESS_LOG="$E2E_PRESS_DIR/presses.txt"
    : > "$E2E_PRESS_LOG"
  fi
  # Uncompressed: a screenshot is written and read again several times a second.
  E2E_BEFORE="$E2E_PRESS_DIR/before.miff"
  E2E_SHOT="$E2E_PRESS_DIR/shot.miff"
}

# Keeps the latest screenshot of a press as the PNG FILE.
e2e_keep_shot() {
  convert "$E2E_SHOT" "$1"
}

e2e_remove_temporary_press_files() {
  [ "${E2E_PRESS_DIR_IS_TEMPORARY:-}" = "yes" ] && rm -rf "$E2E_PRESS_DIR"
  return 0
}

# e2e_try_press KEY CHECK [ARGS...]: holds KEY down until CHECK SHOT ARGS... holds for
# a fresh screenshot SHOT of the game's window (for up to E2E_PRESS_LIMIT_S seconds),
# then releases it. False when the limit passes or the game exits first. KEY may name
# several keys held together ("Up Left").
e2e_try_press() {
  local key="$1" check="$2"
  shift 2
  local deadline=$((SECONDS + E2E_PRESS_LIMIT_S))
  [ -n "$E2E_WINDOW" ] || e2e_fail "no game window to press $key in (call e2e_focus first)"
  e2e_press_files
  e2e_screenshot "$E2E_WINDOW" "$E2E_BEFORE"
  local started polls=0 result=1
  started="$(date +%s%N)"
  # shellcheck disable=SC2086 # several keys are several words
  xdotool keydown $key
  while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
    polls=$((polls + 1))
    # A window that goes away leaves no screenshot, which no check takes for its effect.
    timeout 20 import -window "$E2E_WINDOW" "$E2E_SHOT" 2>/dev/null || rm -f "$E2E_SHOT"
    if [ -f "$E2E_SHOT" ] && "$check" "$E2E_SHOT" "$@"; then
      result=0
      break
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.05
  done
  # shellcheck disable=SC2086
  xdotool keyup $key
  # How long each key was held and how many screenshots it took, for a slow run's post-mortem.
  echo "$key $check $* held $((($(date +%s%N) - started) / 1000000)) ms, $polls screenshots, result $result" \
    >> "$E2E_PRESS_LOG"
  return "$result"
}

# e2e_press_until KEY CHECK [ARGS...]: e2e_try_press, failing the test with the key and
# the effect it waited for when that never showed.
e2e_press_until() {
  local key="$1"
  e2e_try_press "$@" && return 0
  shift
  kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game exited while $key was held, before it showed: $*"
  e2e_fail "$key was held for ${E2E_PRESS_LIMIT_S}s and the screen never showed: $* (last screenshot $E2E_SHOT)"
}

# Presses each KEY in turn, each held until its check holds: e2e_press_each CHECK
# [ARGS...] -- KEY... (a check that compares with E2E_BEFORE, such as
# e2e_area_changed, sees each key's own before).
e2e_press_each() {
  local check=()
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    check+=("$1")
    shift
  done
  [ "$#" -gt 0 ] || e2e_fail "e2e_press_each: no -- before the keys"
  shift
  local key
  for key in "$@"; do
    e2e_press_until "$key" "${check[@]}"
  done
}

# A check: the area W x H at (X, Y) of SHOT differs from the same area just before the
# key went down in more than MIN_PIXELS pixels (0 unless given).
e2e_area_changed() {
  local shot="$1" x="$2" y="$3" w="$4" h="$5" min="${6:-0}"
  [ "$(e2e_area_difference "$E2E_BEFORE" "$x" "$y" "$shot" "$x" "$y" "$w" "$h")" -gt "$min" ]
}

# A check: SHOT differs anywhere from the window just before the key went down.
e2e_window_changed() {
  [ "$({ compare -metric AE "$E2E_BEFORE" "$1" null: 2>&1 || true; } | awk '{ print int($1) }')" -gt 0 ]
}

# Holds KEY until the game exits (its effect is the window going away, which no
# screenshot can show), for up to E2E_PRESS_LIMIT_S seconds, then stores the exit code
# in E2E_EXIT_CODE. False when the game is still running.
e2e_try_press_to_quit() {
  local key="$1" deadline=$((SECONDS + E2E_PRESS_LIMIT_S))
  xdotool keydown "$key"
  while kill -0 "$E2E_GAME_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.05
  done
  xdotool keyup "$key"
  ! kill -0 "$E2E_GAME_PID" 2>/dev/null || return 1
  E2E_EXIT_CODE=0
  wait "$E2E_GAME_PID" || E2E_EXIT_CODE=$?
  E2E_GAME_PID=""
}

# The same, failing the test when the game does not exit.
e2e_press_to_quit() {
  e2e_try_press_to_quit "$1" || e2e_fail "$1 was held for ${E2E_PRESS_LIMIT_S}s and the game did not exit"
}

# Writes the six-line settings file a menu script starts from: a window of WIDTH x HEIGHT.
e2e_menu_settings() {
  local scratch="$1" width="${2:-1024}" height="${3:-768}"
  printf 'Fullscreen: 0\nResX: %s\nResY: %s\nMusic: 1\nSound: 1\nRendering: S\n' "$width" "$height" \
    > "$scratch/Voidarc.ini"
}

# What a script that plays the menus starts with: a private copy of RUN_DIR (its path
# in $scratch) with the windowed 1024 x 768 menu settings and no log, and a private X
# server that is stopped, with the game, when the script ends.
# e2e_prepare_menus RUN_DIR ARTIFACTS
e2e_prepare_menus() {
  scratch="$(e2e_scratch_copy "$1" "$2")"
  e2e_menu_settings "$scratch" 1024 768
  rm -f "$scratch/Error.log"
  e2e_start_xvfb 1280x1024x24
  trap e2e_cleanup_patiently EXIT
}

# e2e_prepare_menus, then the game started in the copy; its window in $window.
# e2e_open_menus RUN_DIR ARTIFACTS
e2e_open_menus() {
  e2e_prepare_menus "$1" "$2"
  e2e_start_game "$scratch"
  window="$(e2e_wait_window)"
}

# Prints "LEFT RIGHT TOP BOTTOM" of the pixels of exactly the colour HEX (#RRGGBB) in
# the area W x H at (X, Y) of a PNG, or "none".
e2e_colour_span() {
  local file="$1" x="$2" y="$3" w="$4" h="$5" hex="$6"
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- | awk -v hex="$hex" -v ox="$x" -v oy="$y" '
    NR > 1 && index(toupper($0), " " toupper(hex) " ") {
      split($1, at, /[,:]/)
      px = at[1] + ox; py = at[2] + oy
      if (n == 0 || px < l) l = px
      if (n == 0 || px > r) r = px
      if (n == 0 || py < t) t = py
      if (n == 0 || py > b) b = py
      n++
    }
    END { if (n == 0) print "none"; else print l, r, t, b }'
}

# Prints the mean brightness (0-255) of the area W x H at (X, Y) of a PNG; 0 is all black.
e2e_area_mean() {
  local file="$1" x="$2" y="$3" w="$4" h="$5"
  convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -format '%[fx:int(255*mean+0.5)]' info:
}

# Prints how many pixels differ between the area W x H at (XA, YA) of FILE_A and the
# one at (XB, YB) of FILE_B.
e2e_area_difference() {
  local file_a="$1" xa="$2" ya="$3" file_b="$4" xb="$5" yb="$6" w="$7" h="$8"
  # compare exits with 1 when the areas differ; its count is what counts.
  { compare -metric AE "${file_a}[${w}x${h}+${xa}+${ya}]" "${file_b}[${w}x${h}+${xb}+${yb}]" null: 2>&1 || true; } \
    | awk '{ print int($1) }'
}

# Sends WINDOW the window manager's close request (a WM_DELETE_WINDOW client message),
# what a click on the title bar's close button does. xdotool has no such command
# (windowclose destroys the window), so a tiny X client is built for it.
e2e_close_request() {
  local window="$1" tool
  tool="$(mktemp -d)/wmclose"
  cc -x c -o "$tool" - -lX11 <<'SOURCE' || e2e_fail "could not build the close-request tool"
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    Display* display = XOpenDisplay(NULL);
    if (display == NULL || argc < 2) return 2;
    Window window = (Window)strtoul(argv[1], NULL, 0);
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
SOURCE
  "$tool" "$window" || e2e_fail "could not send the close request"
  rm -rf "$(dirname "$tool")"
}

# True when the screenshot shows the loading screen's bar: its blue frame at both
# ends of a screen of WIDTH x HEIGHT.
e2e_loading_bar_shown() {
  local file="$1" width="$2" height="$3"
  local left="p{25,$((height - 65))}" right="p{$((width - 26)),$((height - 26))}"
  [ "$(convert "$file" -format "%[fx:int(255*$left.r+0.5)],%[fx:int(255*$left.g+0.5)],%[fx:int(255*$left.b+0.5)] %[fx:int(255*$right.r+0.5)],%[fx:int(255*$right.g+0.5)],%[fx:int(255*$right.b+0.5)]" info:)" \
    = "0,150,200 0,150,200" ]
}

# True when the screenshot shows the main menu after its intro: the white version
# label in the bottom-left corner, and nothing but black just above it.
e2e_main_menu_shown() {
  local file="$1" height="$2"
  [ "$(e2e_colour_span "$file" 0 $((height - 20)) 120 20 '#FFFFFF')" != "none" ] \
    && [ "$(e2e_area_mean "$file" 0 $((height - 70)) 200 45)" = "0" ]
}

# Waits until the menus run (the loading bar is gone and the screen is no longer all
# black: the splash picture has begun to fade in) and saves that screenshot as FILE.
e2e_wait_menus() {
  local window="$1" width="$2" height="$3" file="$4" tries
  for tries in $(seq 1 200); do
    e2e_screenshot "$window" "$file"
    if ! e2e_loading_bar_shown "$file" "$width" "$height" \
      && [ "$(convert "$file" -format '%[fx:mean > 0.002]' info:)" = "1" ]; then
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "the menus did not show"
}

# A check: the main menu's entries (everything between the scrolling band at the top
# and the labels at the bottom of a WIDTH x HEIGHT screen) differ from before the key.
e2e_main_menu_left() {
  local shot="$1" width="$2" height="$3"
  e2e_area_changed "$shot" 0 230 "$width" $((height - 300))
}

# A check: the ship shown on player 1's half of the ship selection (its portrait,
# right of the grid) or on player 2's (left of it) differs from before the key. The
# grid between them is animated and stays out of it.
e2e_p1_ship_changed() {
  local shot="$1" width="$2" height="$3"
  e2e_area_changed "$shot" $((width / 2 + 196)) $((height / 2 - 314)) 296 246
}
e2e_p2_ship_changed() {
  local shot="$1" width="$2" height="$3"
  e2e_area_changed "$shot" $((width / 2 - 492)) $((height / 2 - 314)) 296 246
}

# A check: the middle of grid cell CELL of the ship selection (its icon, which the
# animated cursor around it leaves alone) differs from before the key: the pilot's
# ready mark came or went.
e2e_ship_cell_changed() {
  local shot="$1" width="$2" height="$3" cell="$4"
  local x=$((width / 2 - 90 + cell % 3 * 90)) y=$((height / 2 - 277 + cell / 3 * 90))
  e2e_area_changed "$shot" $((x - 25)) $((y - 25)) 50 50
}

# A check: the level selection's left panel (the sector chart, name and description)
# differs from before the key; the previews and the sensor feed right of it are animated.
e2e_level_panel_changed() {
  local shot="$1" width="$2" height="$3"
  e2e_area_changed "$shot" $((width / 2 - 512)) $((height / 2 - 314)) 330 530
}

# The pilots' colours, which frame their health bars in the fight.
E2E_P1_FRAME_COLOUR='#3AD0FF'
E2E_P2_FRAME_COLOUR='#FF9A2E'

# True when SHOT (WIDTH x HEIGHT) shows a fight: both health bars framed in the
# pilots' colours, player 1's bottom right and player 2's bottom left.
e2e_fight_shown() {
  local shot="$1" width="$2" height="$3"
  [ "$(e2e_colour_span "$shot" $((width - 160)) $((height - 40)) 160 40 "$E2E_P1_FRAME_COLOUR")" != "none" ] \
    && [ "$(e2e_colour_span "$shot" 0 $((height - 40)) 160 40 "$E2E_P2_FRAME_COLOUR")" != "none" ]
}
e2e_fight_left() {
  ! e2e_fight_shown "$@"
}

# Waits up to a minute for a WIDTH x HEIGHT WINDOW to show a fight; its first
# screenshot that does is saved as FILE.
e2e_wait_fight() {
  local window="$1" width="$2" height="$3" file="$4" tries
  for tries in $(seq 1 240); do
    e2e_screenshot "$window" "$file"
    e2e_fight_shown "$file" "$width" "$height" && return 0
    sleep 0.25
  done
  e2e_fail "the fight did not start"
}

# Holds KEY... in a WIDTH x HEIGHT WINDOW that shows a fight until the fight is
# over, for up to SECONDS: a match ends by itself only once a ship has been destroyed
# and the result has been shown for the closing time. The screenshots go to
# ARTIFACTS: last-fight.png is the last one that showed the fight (the result is on
# it), after-fight.png the first one that did not.
e2e_fight_to_its_end() {
  local window="$1" width="$2" height="$3" seconds="$4" artifacts="$5"
  shift 5
  local deadline=$((SECONDS + seconds)) shot="$artifacts/fight.png"
  e2e_screenshot "$window" "$shot"
  xdotool keydown --window "$window" "$@"
  while e2e_fight_shown "$shot" "$width" "$height"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      xdotool keyup --window "$window" "$@"
      e2e_fail "the fight had no result within ${seconds}s"
    fi
    kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game stopped during the fight"
    cp "$shot" "$artifacts/last-fight.png"
    sleep 0.5
    e2e_screenshot "$window" "$shot"
  done
  xdotool keyup --window "$window" "$@"
  cp "$shot" "$artifacts/after-fight.png"
}

# From the splash screen or the main menu's intro to the main menu with its labels.
# Both run out by themselves (4 s each, by elapsed time), so it waits for the labels
# first: a Return pressed just as the intro ends would be taken by the main menu
# itself and start a game. Only a screen that stays put gets a Return.
e2e_reach_main_menu() {
  local window="$1" height="$2" file="$3" tries round
  for round in 1 2 3; do
    for tries in $(seq 1 80); do
      e2e_screenshot "$window" "$file"
      e2e_main_menu_shown "$file" "$height" && return 0
      sleep 0.25
    done
    e2e_try_press Return e2e_window_changed || true
  done
  e2e_fail "the main menu did not show"
}

# ---- Damaged data: helpers of data_sweep.sh ----

# Gives a scratch copy its own Data tree: folders of its own holding links to each
# file of the real one, so a file can be removed or replaced there without touching
# the shared data.
e2e_private_data() {
  local scratch="$1" real
  real="$(readlink -f "$scratch/Data")"
  rm "$scratch/Data"
  cp -rs "$real" "$scratch/Data"
}

# Damages FILE (a link made by e2e_private_data, or a file) in one of three ways:
# "removed", "half" (its first half only) or "garbage" (random bytes of its size,
# at most 1 MiB).
e2e_damage_file() {
  local file="$1" how="$2" real size
  real="$(readlink -f "$file")"
  size="$(stat -c %s "$real")"
  rm -f "$file"
  case "$how" in
    removed) ;;
    half) head -c $((size / 2)) "$real" > "$file" ;;
    garbage) head -c $((size < 1048576 ? size : 1048576)) /dev/urandom > "$file" ;;
    *) e2e_fail "unknown damage '$how'" ;;
  esac
}

# Polls CHECK (a command and its arguments) until it holds, for up to SECONDS of
# elapsed time however long each check takes; false when the game is gone.
e2e_poll() {
  local deadline=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$E2E_GAME_PID" 2>/dev/null || return 1
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

# The lines of a game's Error.log that name a problem: every line but the notes of
# an effect skipped because every mixer channel was busy, which a busy fight may
# write by design.
e2e_logged_problems() {
  [ -f "$1" ] || return 0
  grep -v ' - Failed to play sound: ' "$1" || true
}

# ---- Two games at once: helpers of the online_*.sh scripts ----
#
# Each game (a side, named as the script likes: host, join) runs in its own scratch
# copy under ARTIFACTS/SIDE and its own private X server. e2e_use_side points the
# helpers above (the presses, their screenshots and record, e2e_poll) at one side.

declare -gA E2E_SIDE_DIR=() E2E_SIDE_SCRATCH=() E2E_SIDE_DISPLAY=() E2E_SIDE_XVFB=() E2E_SIDE_XVFB_LOG=()
declare -gA E2E_SIDE_PID=() E2E_SIDE_WINDOW=()
E2E_SIDES=()
# The side in use.
E2E_SIDE=""
# The seat each side of an online duel flies: the host player 1 (the right half of the
# selection screens), the joiner player 2.
declare -gA E2E_SIDE_SEAT=([host]=1 [join]=2)

# e2e_prepare_side SIDE RUN_DIR ARTIFACTS WIDTH HEIGHT: a scratch copy of RUN_DIR in
# ARTIFACTS/SIDE whose settings give a window of WIDTH x HEIGHT without music or sound,
# and a private X server for it. Every side's game and server are stopped when the
# script ends, the games first.
e2e_prepare_side() {
  local side="$1" run_dir="$2" dir="$3/$1" width="$4" height="$5"
  rm -rf "$dir"
  mkdir -p "$dir/presses"
  : > "$dir/presses/presses.txt"
  E2E_SIDE_DIR[$side]="$dir"
  E2E_SIDE_SCRATCH[$side]="$(e2e_scratch_copy "$run_dir" "$dir")"
  printf 'Fullscreen: 0\nResX: %s\nResY: %s\nMusic: 0\nSound: 0\nRendering: S\n' "$width" "$height" \
    > "${E2E_SIDE_SCRATCH[$side]}/Voidarc.ini"
  rm -f "${E2E_SIDE_SCRATCH[$side]}/Error.log"
  e2e_start_xvfb 1280x1024x24
  E2E_SIDE_DISPLAY[$side]="$DISPLAY"
  E2E_SIDE_XVFB[$side]="$E2E_XVFB_PID"
  E2E_SIDE_XVFB_LOG[$side]="$E2E_XVFB_LOG"
  E2E_XVFB_PID=""
  E2E_XVFB_LOG=""
  E2E_SIDES+=("$side")
  trap e2e_cleanup_sides EXIT
}

# Points DISPLAY, the game's window and process and the press record at SIDE.
e2e_use_side() {
  local side="$1"
  E2E_SIDE="$side"
  export DISPLAY="${E2E_SIDE_DISPLAY[$side]}"
  E2E_WINDOW="${E2E_SIDE_WINDOW[$side]:-}"
  E2E_GAME_PID="${E2E_SIDE_PID[$side]:-}"
  E2E_PRESS_DIR="${E2E_SIDE_DIR[$side]}/presses"
  E2E_PRESS_LOG="$E2E_PRESS_DIR/presses.txt"
}

# e2e_start_side SIDE ARGS...: starts SIDE's game with the command-line ARGS (as
# e2e_start_game does, starting it again if it found no display), what it prints in
# ARTIFACTS/SIDE/game.out, waits for its window and gives it the keyboard focus. The
# side is then the one the helpers act on.
e2e_start_side() {
  local side="$1"
  shift
  local scratch="${E2E_SIDE_SCRATCH[$side]}" launcher
  e2e_use_side "$side"
  # e2e_start_game runs a program without arguments: a launcher in the scratch copy
  # gives them, and keeps what the game says (a restarted game's too).
  launcher="$scratch/voidarc-$side"
  {
    echo '#!/usr/bin/env bash'
    printf 'exec ./voidarc'
    [ "$#" -eq 0 ] || printf ' %q' "$@"
    printf ' >>%q 2>&1\n' "${E2E_SIDE_DIR[$side]}/game.out"
  } > "$launcher"
  chmod +x "$launcher"
  E2E_GAME_PROGRAM="./voidarc-$side" e2e_start_game "$scratch"
  E2E_SIDE_PID[$side]="$E2E_GAME_PID"
  E2E_SIDE_WINDOW[$side]="$(e2e_wait_window)"
  e2e_use_side "$side"
  e2e_focus "$E2E_WINDOW"
}

# True while every side's game runs.
e2e_sides_running() {
  local side
  for side in "${E2E_SIDES[@]}"; do
    kill -0 "${E2E_SIDE_PID[$side]:-0}" 2>/dev/null || return 1
  done
}

# A check of the window of the side in use as it is now: a fresh screenshot (E2E_SHOT)
# for which CHECK SHOT ARGS... holds. With e2e_poll it waits for what the screen shows.
e2e_shows() {
  local check="$1"
  shift
  e2e_press_files
  timeout 20 import -window "$E2E_WINDOW" "$E2E_SHOT" 2>/dev/null || return 1
  "$check" "$E2E_SHOT" "$@"
}

# A check: CHECK SHOT ARGS... does not hold (the screen it looks for has gone).
e2e_no_longer() {
  local shot="$1" check="$2"
  shift 2
  ! "$check" "$shot" "$@"
}

# e2e_wait_side SIDE SECONDS FILE CHECK ARGS...: waits up to SECONDS for SIDE's window
# to show what CHECK ARGS... looks for (as e2e_shows), saving the screenshot that
# does as FILE (PNG); fails the test with WHAT it waited for when it never shows, or
# when either game stops.
e2e_wait_side() {
  local side="$1" seconds="$2" file="$3"
  shift 3
  e2e_use_side "$side"
  local deadline=$((SECONDS + seconds))
  until e2e_shows "$@"; do
    e2e_sides_running || e2e_fail "a game stopped while the $side waited for: $* ($(e2e_sides_said))"
    [ "$SECONDS" -lt "$deadline" ] \
      || e2e_fail "the $side's screen did not show $* within ${seconds}s (last screenshot $E2E_SHOT)"
    sleep 0.25
  done
  convert "$E2E_SHOT" "$file"
}

# e2e_wait_sides SECONDS NAME CHECK ARGS...: e2e_wait_side for each side in turn, the
# screenshot that shows it saved as NAME.png in the side's folder.
e2e_wait_sides() {
  local seconds="$1" name="$2" side
  shift 2
  for side in "${E2E_SIDES[@]}"; do
    e2e_wait_side "$side" "$seconds" "${E2E_SIDE_DIR[$side]}/$name.png" "$@"
  done
}

# What every side's game printed, for failure messages.
e2e_sides_said() {
  local side
  for side in "${E2E_SIDES[@]}"; do
    echo "$side said: $(cat "${E2E_SIDE_DIR[$side]}/game.out" 2>/dev/null)"
  done
}

# Ends every side's game (the close request of SIGTERM, then SIGKILL after a few
# seconds), leaving the X servers.
e2e_end_side_games() {
  local side
  for side in "${E2E_SIDES[@]}"; do
    E2E_GAME_PID="${E2E_SIDE_PID[$side]:-}"
    E2E_XVFB_PID=""
    E2E_XVFB_LOG=""
    e2e_cleanup_patiently
    E2E_SIDE_PID[$side]=""
  done
}

# Ends every side's game, then every side's X server.
e2e_cleanup_sides() {
  local side
  e2e_end_side_games
  for side in "${E2E_SIDES[@]}"; do
    E2E_XVFB_PID="${E2E_SIDE_XVFB[$side]:-}"
    E2E_XVFB_LOG="${E2E_SIDE_XVFB_LOG[$side]:-}"
    e2e_cleanup_patiently
    E2E_SIDE_XVFB[$side]=""
  done
}

# e2e_colour_span's answer ("LEFT RIGHT TOP BOTTOM" of the pixels of exactly the colour
# HEX in the area W x H at (X, Y) of a picture, or "none") from one quick ImageMagick
# pass, for checks polled while a screen shows something for a few seconds only: the
# colour's pixels white and the rest black, framed in black and trimmed to them.
e2e_colour_box() {
  local file="$1" x="$2" y="$3" w="$4" h="$5" hex="$6" box_w box_h box_x box_y
  read -r box_w box_h box_x box_y < <(convert "$file" -crop "${w}x${h}+${x}+${y}" +repage \
    -fill black +opaque "$hex" -fill white -opaque "$hex" -bordercolor black -border 1 -trim \
    -format '%w %h %X %Y\n' info: 2>/dev/null)
  # Trimming all of it leaves no offset inside the frame (-1), so the colour is not there.
  if [ "${box_x:--1}" -lt 1 ]; then
    echo none
    return
  fi
  # The frame is one pixel wide.
  echo "$((x + box_x - 1)) $((x + box_x + box_w - 2)) $((y + box_y - 1)) $((y + box_y + box_h - 2))"
}

# Prints "LEFT RIGHT" of the white (or COLOUR) text in the row of a label (15 pixels from
# TOP, or HEIGHT) within HALF pixels either side of CENTRE, cut to a window WIDTH wide,
# or "none".
e2e_label_span() {
  local shot="$1" centre="$2" top="$3" half="$4" width="$5" height="${6:-15}" colour="${7:-#FFFFFF}"
  local left=$((centre - half)) right=$((centre + half)) span
  [ "$left" -ge 0 ] || left=0
  [ "$right" -le "$width" ] || right="$width"
  span="$(e2e_colour_box "$shot" "$left" "$top" $((right - left)) "$height" "$colour")"
  [ "$span" != "none" ] || { echo none; return; }
  read -r left right _ _ <<<"$span"
  echo "$left $right"
}

# Prints the width of the white (or COLOUR) text in the row of a label (TOP, HEIGHT) of
# a screen WIDTH wide, within HALF pixels either side of X (the whole row unless given),
# when it is centred on X (within 3 pixels), else 0.
e2e_centred_text_width() {
  local shot="$1" x="$2" top="$3" height="$4" width="$5" half="${6:-$5}" colour="${7:-#FFFFFF}" span left right
  span="$(e2e_label_span "$shot" "$x" "$top" "$half" "$width" "$height" "$colour")"
  [ "$span" != "none" ] || { echo 0; return; }
  read -r left right <<<"$span"
  if [ $((left + right - 2 * x)) -ge -6 ] && [ $((left + right - 2 * x)) -le 6 ]; then
    echo $((right - left + 1))
  else
    echo 0
  fi
}

# Where the selection screens put each seat's names: centred this far from the middle
# (seat 1, player 1, on the right half; seat 2 on the left), the ship's name at
# h/2 + 15, "Computer" under it and who flies the seat under that.
E2E_SEAT_CENTRE_OFFSETS=(0 340 -345)
E2E_NAME_TOP_OFFSET=15
E2E_WHO_TOP_OFFSET=45
E2E_SEAT_HALF_PX=110

# A check: SHOT (WIDTH x HEIGHT) shows the ship selection of an online duel on the
# machine that flies SEAT (1 or 2): both ships named, "You" under this seat's ship and
# the wider "The other player" under the other's.
e2e_online_ships_shown() {
  local shot="$1" width="$2" height="$3" seat="$4"
  local other=$((3 - seat)) mine_at other_at name_top=$((height / 2 + E2E_NAME_TOP_OFFSET))
  local who_top=$((height / 2 + E2E_WHO_TOP_OFFSET)) mine_span other_span
  mine_at=$((width / 2 + E2E_SEAT_CENTRE_OFFSETS[seat]))
  other_at=$((width / 2 + E2E_SEAT_CENTRE_OFFSETS[other]))
  [ "$(e2e_label_span "$shot" "$mine_at" "$name_top" "$E2E_SEAT_HALF_PX" "$width")" != "none" ] || return 1
  [ "$(e2e_label_span "$shot" "$other_at" "$name_top" "$E2E_SEAT_HALF_PX" "$width")" != "none" ] || return 1
  mine_span="$(e2e_label_span "$shot" "$mine_at" "$who_top" "$E2E_SEAT_HALF_PX" "$width")"
  other_span="$(e2e_label_span "$shot" "$other_at" "$who_top" "$E2E_SEAT_HALF_PX" "$width")"
  [ "$mine_span" != "none" ] && [ "$other_span" != "none" ] || return 1
  local mine_left mine_right other_left other_right
  read -r mine_left mine_right <<<"$mine_span"
  read -r other_left other_right <<<"$other_span"
  [ $((2 * (mine_right - mine_left))) -lt $((other_right - other_left)) ]
}

# A check: SHOT (WIDTH x HEIGHT) shows the online ship selection as the side in use
# sees it, "You" under the seat it flies.
e2e_own_ships_shown() {
  e2e_online_ships_shown "$1" "$2" "$3" "${E2E_SIDE_SEAT[$E2E_SIDE]}"
}

# A check: SHOT (WIDTH x HEIGHT) shows the level selection: the hazard's name centred
# on player 1's half at the names' height, and nothing under the names where the ship
# selection says who flies each seat.
e2e_sectors_shown() {
  local shot="$1" width="$2" height="$3" seat
  [ "$(e2e_centred_text_width "$shot" $((width / 2 + E2E_SEAT_CENTRE_OFFSETS[1])) \
    $((height / 2 + E2E_NAME_TOP_OFFSET)) 15 "$width" "$E2E_SEAT_HALF_PX")" -gt 0 ] || return 1
  for seat in 1 2; do
    [ "$(e2e_label_span "$shot" $((width / 2 + E2E_SEAT_CENTRE_OFFSETS[seat])) \
      $((height / 2 + E2E_NAME_TOP_OFFSET + 15)) "$E2E_SEAT_HALF_PX" "$width" 30)" = "none" ] || return 1
  done
}

# The width of the level selection's label on the joiner's screen ("The other player
# picks the sector", centred 40 pixels above the bottom), or 0 when it is not shown.
e2e_sector_watch_width() {
  local shot="$1" width="$2" height="$3"
  e2e_centred_text_width "$shot" $((width / 2)) $((height - 40)) 30 "$width"
}

# A check: SHOT (WIDTH x HEIGHT) shows the staging screen: "Approaching", the sector's
# name and the prompt, each centred under the sector's picture.
e2e_staging_shown() {
  local shot="$1" width="$2" height="$3"
  [ "$(e2e_centred_text_width "$shot" $((width / 2)) $((height / 2 + 210)) 30 "$width")" -gt 0 ] \
    && [ "$(e2e_centred_text_width "$shot" $((width / 2)) $((height / 2 + 240)) 30 "$width")" -gt 0 ] \
    && [ "$(e2e_staging_prompt_width "$shot" "$width" "$height")" -gt 0 ]
}

# The width of the staging screen's prompt (the host's "Press Enter to continue...",
# the joiner's longer wait for the host), or 0.
e2e_staging_prompt_width() {
  local shot="$1" width="$2" height="$3"
  e2e_centred_text_width "$shot" $((width / 2)) $((height / 2 + 280)) 16 "$width"
}

# The colour of a fight's result ("Player N wins!") across the middle of the screen.
E2E_RESULT_COLOUR='#0096C8'
# A check: SHOT (WIDTH x HEIGHT) shows a fight and its result, at least 200 pixels wide
# (the menus' frames have that colour too).
e2e_result_shown() {
  local shot="$1" width="$2" height="$3" span left right
  e2e_fight_shown "$shot" "$width" "$height" || return 1
  span="$(e2e_colour_box "$shot" $((width / 2 - 380)) $((height / 2 - 70)) 760 140 "$E2E_RESULT_COLOUR")"
  [ "$span" != "none" ] || return 1
  read -r left right _ _ <<<"$span"
  [ $((right - left)) -ge 200 ]
}

# The width of the main menu's notice (why an online duel ended: white, centred in the
# room between the entries and the bottom labels of a WIDTH x HEIGHT screen), or 0.
e2e_main_menu_notice_width() {
  local shot="$1" width="$2" height="$3"
  e2e_centred_text_width "$shot" $((width / 2)) $((height - 65)) 50 "$width" 250
}

# A check: SHOT shows the main menu (as e2e_main_menu_shown) with a notice.
e2e_main_menu_notice_shown() {
  local shot="$1" width="$2" height="$3"
  e2e_main_menu_shown "$shot" "$height" && [ "$(e2e_main_menu_notice_width "$shot" "$width" "$height")" -gt 0 ]
}

# The online screen's title and rows are written in this colour, its state and hints
# under them in white.
E2E_ONLINE_ROW_COLOUR='#0096C8'
# Where the online screen puts things on a screen of height h: the title's top, the
# first row's top (h/2 - 220, the others 90 pixels apart) and the first status line's
# (h/2 + 70, the others 40 pixels apart).
E2E_ONLINE_TITLE_TOP=15
E2E_ONLINE_FIRST_ROW_OFFSET=-220
E2E_ONLINE_ROW_PITCH=90
E2E_ONLINE_FIRST_STATUS_OFFSET=70
E2E_ONLINE_STATUS_PITCH=40

# Prints the width of row ROW (1 to 3: host, join, back) of the online screen in SHOT
# (WIDTH x HEIGHT), 0 when it is not shown.
e2e_online_row_width() {
  local shot="$1" width="$2" height="$3" row="$4"
  e2e_centred_text_width "$shot" $((width / 2)) \
    $((height / 2 + E2E_ONLINE_FIRST_ROW_OFFSET + E2E_ONLINE_ROW_PITCH * (row - 1))) 70 "$width" 250 \
    "$E2E_ONLINE_ROW_COLOUR"
}

# A check: SHOT (WIDTH x HEIGHT) shows the online screen with its three rows.
e2e_online_rows_shown() {
  local shot="$1" width="$2" height="$3" row
  [ "$(e2e_centred_text_width "$shot" $((width / 2)) "$E2E_ONLINE_TITLE_TOP" 70 "$width" 250 \
    "$E2E_ONLINE_ROW_COLOUR")" -gt 0 ] || return 1
  for row in 1 2 3; do
    [ "$(e2e_online_row_width "$shot" "$width" "$height" "$row")" -gt 0 ] || return 1
  done
}

# Prints the width of status line LINE (1 to 4) of the online screen, 0 when it is empty.
e2e_online_status_width() {
  local shot="$1" width="$2" height="$3" line="$4"
  e2e_centred_text_width "$shot" $((width / 2)) \
    $((height / 2 + E2E_ONLINE_FIRST_STATUS_OFFSET + E2E_ONLINE_STATUS_PITCH * (line - 1))) 30 "$width"
}

# A check: SHOT shows the online screen with ROW alone (the others hidden while this
# machine hosts, calls or types) and a first status line under it.
e2e_online_busy_on() {
  local shot="$1" width="$2" height="$3" row="$4" other
  [ "$(e2e_online_row_width "$shot" "$width" "$height" "$row")" -gt 0 ] || return 1
  for other in 1 2 3; do
    [ "$other" = "$row" ] || [ "$(e2e_online_row_width "$shot" "$width" "$height" "$other")" = 0 ] || return 1
  done
  [ "$(e2e_online_status_width "$shot" "$width" "$height" 1)" -gt 0 ]
}

# A check: status line LINE of the online screen in SHOT is wider than WIDTH_BEFORE pixels.
e2e_online_status_wider() {
  local shot="$1" width="$2" height="$3" line="$4" before="$5"
  [ "$(e2e_online_status_width "$shot" "$width" "$height" "$line")" -gt "$before" ]
}

# The areas the selection screens show one seat's choice in, as "X Y W H" for a screen
# of WIDTH x HEIGHT: the ship's portrait (as e2e_p1_ship_changed and e2e_p2_ship_changed
# look at), a label row under the ship (its top TOP_OFFSET below the middle, cut to the
# window), the middle of grid cell CELL (as e2e_ship_cell_changed) and the level
# selection's left panel (as e2e_level_panel_changed).
e2e_portrait_area() {
  local width="$1" height="$2" seat="$3"
  if [ "$seat" = 1 ]; then
    echo "$((width / 2 + 196)) $((height / 2 - 314)) 296 246"
  else
    echo "$((width / 2 - 492)) $((height / 2 - 314)) 296 246"
  fi
}
e2e_seat_row_area() {
  local width="$1" height="$2" seat="$3" top_offset="$4"
  local centre=$((width / 2 + E2E_SEAT_CENTRE_OFFSETS[seat])) left right
  left=$((centre - E2E_SEAT_HALF_PX))
  right=$((centre + E2E_SEAT_HALF_PX))
  [ "$left" -ge 0 ] || left=0
  [ "$right" -le "$width" ] || right="$width"
  echo "$left $((height / 2 + top_offset)) $((right - left)) 15"
}
e2e_cell_middle_area() {
  local width="$1" height="$2" cell="$3"
  echo "$((width / 2 - 90 + cell % 3 * 90 - 25)) $((height / 2 - 277 + cell / 3 * 90 - 25)) 50 50"
}
e2e_level_panel_area() {
  echo "$(($1 / 2 - 512)) $(($2 / 2 - 314)) 330 530"
}

# A check: the area W x H at (X, Y) of SHOT is the same, pixel for pixel, as in REF.
e2e_area_same() {
  local shot="$1" ref="$2" x="$3" y="$4" w="$5" h="$6"
  [ "$(e2e_area_difference "$shot" "$x" "$y" "$ref" "$x" "$y" "$w" "$h")" = 0 ]
}

# Saves a screenshot of SIDE's window as FILE (PNG); SIDE is then the side in use.
e2e_side_screenshot() {
  e2e_use_side "$1"
  e2e_screenshot "$E2E_WINDOW" "$2"
}

# e2e_side_follows SIDE BEFORE REF FILE WHAT X Y W H: what another side's screen shows in
# the area W x H at (X, Y) since a press there (its screenshot REF) differs from what
# SIDE showed before the press (its screenshot BEFORE), and SIDE's screen comes to show
# it too, pixel for pixel; that screenshot is saved as FILE. WHAT names it for failures.
e2e_side_follows() {
  local side="$1" before="$2" ref="$3" file="$4" what="$5"
  shift 5
  e2e_area_same "$before" "$ref" "$@" && e2e_fail "$what: the press changed nothing the $side showed"
  e2e_wait_side "$side" "$E2E_FOLLOW_TIMEOUT_S" "$file" e2e_area_same "$ref" "$@"
}
# How long the other machine's screen may take to follow on a busy machine.
E2E_FOLLOW_TIMEOUT_S="${E2E_FOLLOW_TIMEOUT_S:-120}"

# e2e_press_seen SIDE KEY NAME CHECK ARGS... -- X Y W H [X Y W H...]: KEY on SIDE, held
# until SIDE's own screen shows it (CHECK ARGS...); then the other side's screen shows
# the same in each area given (e2e_side_follows). The screenshots are NAME.png on
# SIDE, before-NAME.png and NAME-1.png, NAME-2.png ... (one per area) on the other.
e2e_press_seen() {
  local side="$1" key="$2" name="$3" other area=1
  shift 3
  local check=()
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    check+=("$1")
    shift
  done
  [ "$#" -gt 4 ] || e2e_fail "e2e_press_seen: no -- and area after the check"
  shift
  for other in "${E2E_SIDES[@]}"; do
    [ "$other" != "$side" ] && break
  done
  local before="${E2E_SIDE_DIR[$other]}/before-$name.png" ref="${E2E_SIDE_DIR[$side]}/$name.png"
  e2e_side_screenshot "$other" "$before"
  e2e_use_side "$side"
  e2e_press_until "$key" "${check[@]}"
  e2e_keep_shot "$ref"
  while [ "$#" -ge 4 ]; do
    e2e_side_follows "$other" "$before" "$ref" "${E2E_SIDE_DIR[$other]}/$name-$area.png" "the $side's $name" \
      "$1" "$2" "$3" "$4"
    shift 4
    area=$((area + 1))
  done
}

# ---- The steps both online scripts take, on the sides host and join ----

# Both show the level selection, the joiner's (alone) saying that the other player
# picks the sector; the screenshots are sectors.png.
e2e_expect_sides_sectors() {
  local seconds="$1" width="$2" height="$3" host_watch join_watch
  e2e_wait_sides "$seconds" sectors e2e_sectors_shown "$width" "$height"
  host_watch="$(e2e_sector_watch_width "${E2E_SIDE_DIR[host]}/sectors.png" "$width" "$height")"
  join_watch="$(e2e_sector_watch_width "${E2E_SIDE_DIR[join]}/sectors.png" "$width" "$height")"
  [ "$join_watch" -gt 0 ] || e2e_fail "the joiner's level selection does not say who picks the sector"
  [ "$host_watch" != "$join_watch" ] || e2e_fail "the host's level selection says the other player picks the sector"
}

# Both show the staging screen, the joiner's prompt (the wait for the host) longer than
# the host's; the screenshots are staging.png.
e2e_expect_sides_staging() {
  local seconds="$1" width="$2" height="$3" host_prompt join_prompt
  e2e_wait_sides "$seconds" staging e2e_staging_shown "$width" "$height"
  host_prompt="$(e2e_staging_prompt_width "${E2E_SIDE_DIR[host]}/staging.png" "$width" "$height")"
  join_prompt="$(e2e_staging_prompt_width "${E2E_SIDE_DIR[join]}/staging.png" "$width" "$height")"
  [ "$join_prompt" -gt "$host_prompt" ] \
    || e2e_fail "the joiner's staging prompt ($join_prompt px) is not the longer wait for the host ($host_prompt px)"
}

# The host picks the sector its level selection shows with Return, both go on to the
# staging screen (e2e_expect_sides_staging), and the host's Return starts the fight,
# which shows on both (fight.png).
e2e_host_starts_fight() {
  local seconds="$1" width="$2" height="$3"
  e2e_use_side host
  E2E_PRESS_LIMIT_S="$seconds" e2e_press_until Return e2e_staging_shown "$width" "$height"
  e2e_expect_sides_staging "$seconds" "$width" "$height"
  e2e_use_side host
  E2E_PRESS_LIMIT_S="$seconds" e2e_press_until Return e2e_no_longer e2e_staging_shown "$width" "$height"
  e2e_wait_sides "$seconds" fight e2e_fight_shown "$width" "$height"
}

# The fight runs on both: each screen in turn until both have shown its result (which
# stays up only for the fight's closing seconds), for up to SECONDS; the screenshots are
# result.png. Then both come back to the ship selection, still connected (rematch.png),
# and both games have said the same winner, kept in E2E_WINNER.
e2e_expect_sides_result() {
  local seconds="$1" width="$2" height="$3" side host_says join_says
  local deadline=$((SECONDS + seconds))
  local -A shown=()
  while [ -z "${shown[host]:-}" ] || [ -z "${shown[join]:-}" ]; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "both screens did not show a result within ${seconds}s"
    e2e_sides_running || e2e_fail "a game stopped during the fight: $(e2e_sides_said)"
    for side in host join; do
      [ -z "${shown[$side]:-}" ] || continue
      e2e_use_side "$side"
      if e2e_shows e2e_result_shown "$width" "$height"; then
        convert "$E2E_SHOT" "${E2E_SIDE_DIR[$side]}/result.png"
        shown[$side]=1
      fi
    done
    sleep 0.25
  done
  e2e_wait_sides "$seconds" rematch e2e_own_ships_shown "$width" "$height"
  host_says="$(grep -o 'Player [12] wins!' "${E2E_SIDE_DIR[host]}/game.out" || true)"
  join_says="$(grep -o 'Player [12] wins!' "${E2E_SIDE_DIR[join]}/game.out" || true)"
  [ -n "$host_says" ] || e2e_fail "the host named no winner: $(cat "${E2E_SIDE_DIR[host]}/game.out")"
  e2e_expect "the joiner's winner" "$host_says" "$join_says"
  E2E_WINNER="$host_says"
}
E2E_WINNER=""

# LEAVER (host or join) leaves the duel with Escape on the ship selection: both end on
# the main menu, the leaver's without a notice (left.png), the other's with one of why
# the duel ended (left.png, taken while the notice shows).
e2e_expect_sides_leave() {
  local leaver="$1" seconds="$2" width="$3" height="$4" other
  other="$([ "$leaver" = host ] && echo join || echo host)"
  e2e_use_side "$leaver"
  E2E_PRESS_LIMIT_S="$seconds" e2e_press_until Escape e2e_no_longer e2e_own_ships_shown "$width" "$height"
  e2e_wait_side "$leaver" "$seconds" "${E2E_SIDE_DIR[$leaver]}/left.png" e2e_main_menu_shown "$height"
  e2e_expect "the width of the notice on the $leaver's main menu" 0 \
    "$(e2e_main_menu_notice_width "${E2E_SIDE_DIR[$leaver]}/left.png" "$width" "$height")"
  e2e_wait_side "$other" "$seconds" "${E2E_SIDE_DIR[$other]}/left.png" e2e_main_menu_notice_shown "$width" "$height"
}

# Whether anything on this machine holds UDP port PORT (read from the kernel's tables).
e2e_udp_port_taken() {
  local hex
  hex="$(printf '%04X' "$1")"
  awk -v port=":$hex" 'NR > 1 && substr($2, length($2) - 4) == port { found = 1 } END { exit !found }' \
    /proc/net/udp /proc/net/udp6 2>/dev/null
}
