#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks what a user gets: exactly the program and
# its modules, the knowledge-base tool, the data, the desktop entry, the AppStream file and
# the icon, each in its freedesktop place, the entry starting the game in its data folder, and
# the validators of the desktop entry and of the AppStream file passing where they are installed.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
app_id=fr.valpernoise.Valpernoise

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The whole installed tree, file by file.
expected=(
  bin/kvr
  bin/valpernoise
  lib/valpernoise/libvp_printing.so
  lib/valpernoise/libvp_statistics_chart.so
  "share/applications/$app_id.desktop"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/metainfo/$app_id.metainfo.xml"
  share/valpernoise/kvr.dir
)
# Each card twice: for ordinary screens, and drawn at twice the size for high-density ones.
for n in $(seq -w 1 27); do expected+=("share/valpernoise/kvr$n.jpg" "share/valpernoise/kvr$n@2x.jpg"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected layout (< expected, > installed)"

for program in bin/valpernoise bin/kvr; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

# Card pictures are JPEG files, the icon an SVG drawing, the knowledge base sound.
for n in $(seq -w 1 27); do
  for name in "kvr$n.jpg" "kvr$n@2x.jpg"; do
    picture="$prefix/share/valpernoise/$name"
    [ "$(head -c 3 "$picture" | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "$name is not a JPEG file"
  done
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the icon is not an SVG drawing"
"$prefix/bin/kvr" check "$prefix/share/valpernoise/kvr.dir" >/dev/null ||
  fail "kvr check rejects the installed knowledge base"

# The game looks its files up in the working directory first: the menu entry starts it there.
entry="$prefix/share/applications/$app_id.desktop"
grep -qx "Path=$prefix/share/valpernoise" "$entry" || fail "the desktop entry's Path= is not the data folder: $(grep '^Path=' "$entry")"
grep -qx "Exec=valpernoise" "$entry" || fail "the desktop entry does not start valpernoise"
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry's icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the AppStream file does not launch the desktop entry"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the AppStream file"
else
  echo "appstreamcli is not installed: AppStream file not validated"
fi

[ "$failures" -eq 0 ] && echo "installed layout, desktop entry and AppStream file are right"
[ "$failures" -eq 0 ]
