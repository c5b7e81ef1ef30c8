#!/usr/bin/env bash
# Installs what building and running the calculator need on Debian 12; with
# --test also what its tests need. Only missing packages are fetched; a
# machine that has them all is left alone.
set -euo pipefail

# What building and running need: the compilers and libraries of the window,
# the command line and the web page (CMake's one configuration also finds the
# test and benchmark libraries), and the window's fonts.
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxcb1-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation fonts-comfortaa
  # the core built for WebAssembly for the web page
  emscripten node-acorn
)

# What the tests add, with --test (./test.sh).
test_packages=(
  clang libclang-rt-14-dev
  # the include order check (scripts/check-format.sh)
  clang-format
  xvfb xdotool x11-utils imagemagick librsvg2-bin xauth time
  locales
  # the chart module's test in a namespace without /proc (unshare, mount)
  util-linux mount
  # the .deb and its checks
  dpkg-dev file desktop-file-utils appstream lintian
  # the web page's tests in Chromium and Firefox ESR, its printed page read back (pdfinfo, pdftoppm)
  chromium firefox-esr poppler-utils
  # the command line's --simulate and its tests
  ngspice
  # the screen reader check (AT-SPI)
  at-spi2-core gsettings-desktop-schemas python3-pyatspi dbus
  # what a screen reader says (Orca's log), and a real window manager's frame
  orca bsdutils openbox
)

testing=false
case "${1:-}" in
  --test) testing=true; packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The window tests switch to a comma decimal separator through a German locale.
if $testing && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
