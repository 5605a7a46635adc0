#!/usr/bin/env bash
# Checks the Debian package once it is installed on this machine: its dependencies, its files in
# /usr where Debian's policy puts a game's, its manual pages where man finds them, and the
# installed program, started from a folder of its own under a virtual display and
# played to its end through its menu (play.sh), with exit status 0, and its Cross played through
# AT-SPI as a screen reader sees it (atspi.sh).
# Usage: installed_package.sh PACKAGE_FILE SCREENS_DIR (after apt-get install ./PACKAGE_FILE)
set -euo pipefail
deb=$1
mkdir -p "$2"
screens=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
app_id=fr.valpernoise.Valpernoise

fail() {
  echo "FAIL: $*"
  exit 1
}

# The package names of a control field, one a line, without their versions.
names_in() { dpkg-deb -f "$deb" "$1" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//'; }
# The Debian package that holds the library file $1 (with merged /usr it may be listed under
# either name).
owner_of() {
  { dpkg -S "$1" || dpkg -S "/usr$1" || dpkg -S "${1#/usr}"; } 2>/dev/null | head -n 1 | sed 's/:.*//'
}

# Every library that the programs and their modules link directly comes from a package that
# the package depends on (dpkg-shlibdeps finds them). libqt6gui6 is among them in any case: it also carries the xcb
# platform and JPEG image plugins that the game loads at run time.
depends=$(names_in Depends)
for program in /usr/games/valpernoise /usr/games/kvr /usr/lib/games/valpernoise/*.so; do
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    # "libX.so => /path/libX.so (address)", or "/path/ld-linux.so (address)" for the loader.
    path=$(ldd "$program" | awk -v lib="$library" '
      $2 == "=>" && $1 == lib { print $3 }
      $2 != "=>" && substr($1, length($1) - length(lib)) == "/" lib { print $1 }')
    [ -n "$path" ] || fail "$library, linked by $program, is not found"
    package=$(owner_of "$path")
    [ -n "$package" ] || fail "no Debian package holds $library ($path), linked by $program"
    grep -qxF "$package" <<<"$depends" ||
      fail "$program links $library from $package, which the package does not depend on"
  done
done
grep -qxF libqt6gui6 <<<"$depends" || fail "the package does not depend on libqt6gui6"
# The Wayland platform plugin, for a Wayland session without X11, is loaded at run time only.
grep -qxF qt6-wayland <<<"$depends" || fail "the package does not depend on qt6-wayland"
# So is the SQLite driver of the reading journal.
grep -qxF libqt6sql6-sqlite <<<"$depends" || fail "the package does not depend on libqt6sql6-sqlite"
# And Qt's French translations.
grep -qxF qt6-translations-l10n <<<"$depends" ||
  fail "the package does not depend on qt6-translations-l10n"
# The stand-ins for the design fonts are recommended.
for package in fonts-urw-base35 fonts-junicode; do
  names_in Recommends | grep -qxF "$package" || fail "the package does not recommend $package"
done

version=$(dpkg-deb -f "$deb" Version)
installed=$(dpkg-query -W -f='${Status} ${Version}' valpernoise 2>/dev/null || true)
[ "$installed" = "install ok installed $version" ] ||
  fail "valpernoise $version is not installed: [$installed]"

for file in /usr/games/valpernoise /usr/games/kvr /usr/lib/games/valpernoise/libvp_statistics_chart.so \
  /usr/lib/games/valpernoise/libvp_printing.so /usr/share/games/valpernoise/kvr.dir \
  /usr/share/games/valpernoise/kvr01.jpg /usr/share/games/valpernoise/kvr27.jpg \
  /usr/share/doc/valpernoise/copyright /usr/share/doc/valpernoise/changelog.Debian.gz \
  "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  dpkg -S "$file" 2>/dev/null | grep -q '^valpernoise:' || fail "the package does not install $file"
done
entry=/usr/share/applications/$app_id.desktop
grep -qx "Exec=/usr/games/valpernoise" "$entry" ||
  fail "the installed desktop entry does not start /usr/games/valpernoise"
grep -qx "Path=/usr/share/games/valpernoise" "$entry" ||
  fail "the installed desktop entry does not start the game in /usr/share/games/valpernoise"
# "man valpernoise" and "man kvr" find the package's pages, in their sections.
for page in 6/valpernoise 1/kvr; do
  found=$(man -w "${page%/*}" "${page#*/}" 2>/dev/null) || fail "man does not find ${page#*/}(${page%/*})"
  dpkg -S "$found" 2>/dev/null | grep -q '^valpernoise:' || fail "man finds ${page#*/} in $found, not in the package"
done

# The installed program, from a folder that holds none of its files.
elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT
cd "$elsewhere"
bash "$here/on_display.sh" -- \
  bash "$here/play.sh" /usr/games/valpernoise "$here/../../data/cards.txt" "$screens"
# And as a screen reader sees it, through AT-SPI.
bash "$here/on_display.sh" -- bash "$here/atspi.sh" /usr/games/valpernoise "$here/../../data/cards.txt"
echo "the installed package is complete and its program plays from $elsewhere"
