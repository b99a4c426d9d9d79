#!/usr/bin/env bash
# The installed menu entry, AppStream metainfo and manual page pass their checkers
# without a single remark (the checkers exit 0 on errors too, so any output fails),
# and the icons, licences and data are where the desktop and the game look for them.
set -euo pipefail
build_dir="$1"
artifacts="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

mkdir -p "$artifacts"
destdir="$(install_into_scratch "$build_dir" "$artifacts")"
share="$destdir/usr/share"

# Exactly one of each, named after the AppStream id.
mapfile -t desktop_files < <(find "$share/applications" -name '*.desktop')
mapfile -t metainfo_files < <(find "$share/metainfo" -name '*.metainfo.xml')
e2e_expect "desktop entries" 1 "${#desktop_files[@]}"
e2e_expect "metainfo files" 1 "${#metainfo_files[@]}"
app_id="$(basename "${metainfo_files[0]}" .metainfo.xml)"
e2e_expect "desktop entry name" "$app_id.desktop" "$(basename "${desktop_files[0]}")"

said="$(desktop-file-validate "${desktop_files[0]}" 2>&1)" || e2e_fail "desktop-file-validate failed: $said"
[ -z "$said" ] || e2e_fail "desktop-file-validate: $said"

# Pedantic hints count too. The closing summary is all a clean file gets.
said="$(LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic "${metainfo_files[0]}" 2>&1)" \
  || e2e_fail "appstreamcli validate failed: $said"
remarks="$(grep -v -e '^[[:space:]]*$' -e '^[^[:alnum:]]* Validation was successful\.$' <<<"$said" || true)"
[ -z "$remarks" ] || e2e_fail "appstreamcli validate: $said"

# The manual page as lintian reads it: groff's warnings are remarks too.
man_page="$share/man/man6/voidarc.6.gz"
[ -f "$man_page" ] || e2e_fail "no manual page at $man_page"
said="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)" \
  || e2e_fail "man could not format the manual page: $said"
[ -z "$said" ] || e2e_fail "man --warnings: $said"

# The entry's icon at every size, each picture as large as its folder says.
icon="$(sed -n 's/^Icon=//p' "${desktop_files[0]}")"
sizes=0
for png in "$share"/icons/hicolor/*/apps/"$icon".png; do
  [ -f "$png" ] || e2e_fail "no icon named $icon in the hicolor theme"
  folder="$(basename "$(dirname "$(dirname "$png")")")"
  e2e_expect "size of $png" "$folder" "$(identify -format '%wx%h' "$png")"
  sizes=$((sizes + 1))
done
for folder in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$share/icons/hicolor/$folder/apps/$icon.png" ] || e2e_fail "no $folder icon"
done

# The game's data and default settings, the fonts with their licences, the
# copyright file with the fonts' licence.
[ -f "$share/voidarc/Voidarc.ini" ] || e2e_fail "no default settings"
[ -f "$share/voidarc/Data/Icon/VoidarcIcon.bmp" ] || e2e_fail "no data tree"
for font in NASALIZA ARIAL; do
  [ -f "$share/voidarc/Data/Font/$font.TTF" ] || e2e_fail "no $font.TTF"
  [ -f "$share/voidarc/Data/Font/$font.LICENSE.txt" ] || e2e_fail "no licence beside $font.TTF"
done
grep -q '^License: OFL-1.1$' "$share/doc/voidarc/copyright" || e2e_fail "the copyright file lacks the fonts' licence"
[ -x "$destdir/usr/bin/voidarc" ] || e2e_fail "no executable in bin/"
e2e_expect "version" "voidarc $(sed -n '1s/^voidarc (\([^)]*\)).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../dist/changelog")" \
  "$("$destdir/usr/bin/voidarc" --version)"

echo "$sizes icon sizes"
rm -rf "$destdir"
e2e_pass
