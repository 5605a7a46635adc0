#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the program and the tests need.
# Safe to run again: it calls apt-get only when a package is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config dpkg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins libgl-dev libfontconfig-dev
  fonts-urw-base35 fonts-junicode fonts-dejavu-core
  xvfb xauth xdotool openbox x11-utils wmctrl libxcb1-dev
  desktop-file-utils appstream xclip imagemagick
  # Debian's package checker, run on the built package by scripts/package_check.sh.
  lintian
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev time
  libqt6sql6-sqlite poppler-utils sqlite3 libsqlite3-dev
  qt6-translations-l10n
  # Qt Charts for the journal's statistics; its CMake package needs Qt OpenGL's.
  qt6-charts-dev libqt6opengl6-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
