#!/usr/bin/env bash
# Start-up to the main menu and out through its fifth entry, Quit: the loading
# screen's bar and text, the splash picture, the main menu's labels at their places,
# then Up twice (the first wraps to the sixth entry, the second reaches the fifth) and
# Return end the program with exit code 0.
set -euo pipefail
run_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"
E2E_PRESS_DIR="$artifacts/presses"

e2e_prepare_menus "$run_dir" "$artifacts"

# The splash runs out by itself after four seconds: a machine busy enough to let it go
# by without one close screenshot gets another start, from the loading screen on.
SPLASH_ATTEMPTS=3
for attempt in $(seq 1 "$SPLASH_ATTEMPTS"); do
  e2e_start_game "$scratch"
  window="$(e2e_wait_window)"
  e2e_focus "$window"

  # The loading screen: the blue bar from (25, 703) to (998, 742) and the blue
  # "Loading..." text above it.
  loading="$artifacts/loading.png"
  seen=""
  for tries in $(seq 1 200); do
    e2e_screenshot "$window" "$loading"
    if e2e_loading_bar_shown "$loading" 1024 768; then
      seen=yes
      break
    fi
    sleep 0.02
  done
  [ -n "$seen" ] || e2e_fail "the loading bar was never on screen"
  # Inside the frame the bar is blue up to the part still to be done, which is black
  # from there to x 995: at 0 percent from x 28, at 20 from x 222 and so on up to 90
  # (x 900); at 100 percent nothing is black.
  row="$(convert "$loading" -crop 968x1+28+720 +repage -depth 8 txt:- | awk 'NR > 1 { print $3 }' | tr '\n' ' ')"
  read -r -a colours <<<"$row"
  boundary=996
  for x in $(seq 0 967); do
    if [ "${colours[$x]}" = "#000000" ]; then
      boundary=$((x + 28))
      break
    fi
  done
  case " 28 222 319 416 512 609 706 803 900 996 " in
    *" $boundary "*) ;;
    *) e2e_fail "the black part of the bar starts at x $boundary, which no progress step gives" ;;
  esac
  for x in $(seq 0 967); do
    expected="#0096C8"
    [ $((x + 28)) -lt "$boundary" ] || expected="#000000"
    [ "${colours[$x]}" = "$expected" ] || e2e_fail "bar pixel ($((x + 28)), 720) is ${colours[$x]}, not $expected"
  done
  span="$(e2e_colour_span "$loading" 0 600 520 100 '#0096C8')"
  [ "$span" != "none" ] || e2e_fail "no \"Loading...\" text above the bar"
  read -r left right top bottom <<<"$span"
  [ "$left" -ge 25 ] && [ "$left" -le 35 ] && [ "$top" -ge 618 ] && [ "$bottom" -lt 703 ] \
    || e2e_fail "the loading text is not at (25, 618): its blue pixels span $span"

  # The splash screen: its picture, centred on the window, once it has faded in.
  picture="$scratch/$(awk 'NR == 2 { print $6 }' "$scratch/Data/Menu/Splash/SplashMenu.dat")"
  [ -f "$picture" ] || e2e_fail "no splash picture $picture"
  convert "$picture" -gravity center -background black -extent 1024x768 "$artifacts/splash-expected.png"
  # Screenshots follow each other without a pause while it shows (fading in for a
  # second, holding for two, fading out for one); the closest one counts. Uncompressed,
  # they follow each other quickly.
  e2e_wait_menus "$window" 1024 768 "$artifacts/splash-0.miff"
  for shot in 1 2 3 4 5 6 7 8; do
    e2e_screenshot "$window" "$artifacts/splash-$shot.miff"
  done
  best=1
  for shot in 0 1 2 3 4 5 6 7 8; do
    # compare exits with 1 when the pictures differ at all; its measure is what counts.
    difference="$(compare -metric RMSE "$artifacts/splash-$shot.miff" "$artifacts/splash-expected.png" null: 2>&1 \
      | sed -E 's/.*\((.*)\).*/\1/')" || true
    best="$(awk -v a="$best" -v b="$difference" 'BEGIN { print (b < a ? b : a) }')"
  done
  awk -v d="$best" 'BEGIN { exit !(d < 0.06) }' && break
  [ "$attempt" -lt "$SPLASH_ATTEMPTS" ] \
    || e2e_fail "the splash picture never showed centred in $SPLASH_ATTEMPTS starts (closest RMSE $best against the picture)"
  kill "$E2E_GAME_PID"
  e2e_await_exit 30
done

# The main menu: "Version: 1.2.3" from x 5 in the bottom-left corner and the maker
# notice ending 5 pixels from the right edge, both on the bottom line.
main="$artifacts/main-menu.png"
e2e_reach_main_menu "$window" 768 "$main"
read -r left right top bottom <<<"$(e2e_colour_span "$main" 0 740 300 28 '#FFFFFF')"
[ "$left" -ge 5 ] && [ "$left" -le 8 ] && [ "$bottom" -le 767 ] || e2e_fail "version label misplaced: $left $right $top $bottom"
read -r left right top bottom <<<"$(e2e_colour_span "$main" 600 740 424 28 '#FFFFFF')"
[ "$right" -ge 1014 ] && [ "$right" -le 1018 ] || e2e_fail "maker notice misplaced: $left $right $top $bottom"

e2e_press_each e2e_main_menu_left 1024 768 -- Up Up
e2e_keep_shot "$artifacts/quit-highlighted.png"
kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended before the fifth entry was chosen"
e2e_press_to_quit Return
e2e_expect "exit code" "0" "$E2E_EXIT_CODE"
e2e_pass
