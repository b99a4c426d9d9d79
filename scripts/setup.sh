# Shared set-up for scripts/play and scripts/test: installs what is missing,
# then configures and builds. Sourced, not run.
set -euo pipefail

VOIDARC_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Debian packages the build needs. The SDL 1.2 API comes from the compat
# package on top of SDL 2; naming it keeps the classic SDL 1.2 packages out.
VOIDARC_BUILD_PACKAGES=(
  g++ cmake make pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev
  libcairo2-dev libfreetype-dev libjpeg-dev libvorbis-dev
  libenet-dev libminiupnpc-dev
)
# What the tests need on top: GoogleTest, an X server, synthesized input and screenshots,
# clang with its libFuzzer and sanitizer runtimes for the fuzz targets, and the
# checkers of the installed menu entry, metainfo and manual page.
VOIDARC_TEST_PACKAGES=(
  libgtest-dev xvfb xauth xdotool imagemagick libx11-dev
  clang libclang-rt-dev
  desktop-file-utils appstream man-db
)
# What building the Debian package needs on top of the build: dpkg-shlibdeps works
# out the package's library dependencies, and CPack finds the executables with file.
VOIDARC_PACKAGE_PACKAGES=(dpkg-dev file)

voidarc_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

voidarc_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  voidarc_as_root apt-get update -qq
  voidarc_as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The two fonts come from the npm registry, pinned by tools/fonts/package-lock.json:
# the display face from a font package, the body face (Liberation Sans) from the PDF
# renderer package that carries it. Only the font files are wanted, so the renderer's
# optional native canvas is left out.
voidarc_install_fonts() {
  local fonts="$VOIDARC_ROOT/tools/fonts"
  # Any working npm will do (some machines carry one bundled with their Node.js).
  if ! command -v npm >/dev/null 2>&1; then
    voidarc_install_packages nodejs npm
  fi
  if [ ! -d "$fonts/node_modules" ] || [ "$fonts/package-lock.json" -nt "$fonts/node_modules" ]; then
    echo "Installing fonts from the npm registry"
    (cd "$fonts" && npm ci --omit=optional --no-audit --no-fund --loglevel=error >/dev/null)
    touch "$fonts/node_modules"
  fi
}

# voidarc_build BUILD_DIR [cmake options...]
voidarc_build() {
  local dir="$1"
  shift
  cmake -S "$VOIDARC_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
