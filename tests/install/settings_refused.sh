#!/usr/bin/env bash
# An installed game that can make neither its settings folder nor its state folder
# (the home is a file) says why on standard error, refuses to start with exit code 1
# as without a settings file, and writes nothing in its working folder.
set -euo pipefail
build_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

mkdir -p "$artifacts"
destdir="$(install_into_scratch "$build_dir" "$artifacts")"
home="$artifacts/home-$$"
work="$artifacts/work-$$"
rm -rf "$home" "$work"
mkdir -p "$work"
echo "not a folder" > "$home"

status=0
said="$(cd "$work" && env -i PATH="$PATH" HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout 20 "$destdir/usr/bin/voidarc" 2>&1)" || status=$?
e2e_expect "exit code" "1" "$status"
messages="$(sed -E 's#^[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} - ##' <<<"$said")"
for line in "ERROR: Could not create the folder $home/.local/state/voidarc for the log and replays." \
  "ERROR: Could not create the folder $home/.config/voidarc for the settings." \
  "ERROR: Could not open $home/.config/voidarc/Voidarc.ini."; do
  grep -qxF -- "$line" <<<"$messages" || e2e_fail "standard error lacks '$line': $said"
done
[ -z "$(find "$work" -mindepth 1)" ] || e2e_fail "the game wrote in its working folder"

rm -rf "$destdir" "$home" "$work"
e2e_pass
