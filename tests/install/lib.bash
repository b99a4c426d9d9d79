# Helpers of the install tests, on top of the end-to-end helpers.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.bash"

# Installs the build BUILD_DIR under the prefix /usr into a fresh scratch DESTDIR in
# ARTIFACTS, as a package would lay it out; prints the DESTDIR.
install_into_scratch() {
  local build_dir="$1" artifacts="$2"
  local destdir="$artifacts/destdir-$$"
  rm -rf "$destdir"
  mkdir -p "$destdir"
  DESTDIR="$destdir" cmake --install "$build_dir" --prefix /usr > "$artifacts/install-$$.txt" \
    || e2e_fail "cmake --install failed: $(tail -n 5 "$artifacts/install-$$.txt")"
  echo "$destdir"
}
