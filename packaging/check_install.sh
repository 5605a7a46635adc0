#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks what a user gets: exactly the program and
# its modules, the knowledge-base tool, the data, the manual pages, the licences and the changelog
# in Debian's places, the desktop entry, the AppStream file and the icon in their freedesktop
# places, the entry starting the installed program in its data folder, the manual pages read
# without a warning, and the validators of the desktop entry and of the AppStream file passing
# where they are installed.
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
  games/kvr
  games/valpernoise
  lib/games/valpernoise/libvp_printing.so
  lib/games/valpernoise/libvp_statistics_chart.so
  "share/applications/$app_id.desktop"
  share/doc/valpernoise/changelog.Debian.gz
  share/doc/valpernoise/copyright
  share/games/valpernoise/kvr.dir
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/lintian/overrides/valpernoise
  share/man/man1/kvr.1.gz
  share/man/man6/valpernoise.6.gz
  "share/metainfo/$app_id.metainfo.xml"
)
# Each card twice: for ordinary screens, and drawn at twice the size for high-density ones.
for n in $(seq -w 1 27); do expected+=("share/games/valpernoise/kvr$n.jpg" "share/games/valpernoise/kvr$n@2x.jpg"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the expected layout (< expected, > installed)"

for program in games/valpernoise games/kvr; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

# Card pictures are JPEG files, the icon an SVG drawing, the knowledge base sound.
for n in $(seq -w 1 27); do
  for name in "kvr$n.jpg" "kvr$n@2x.jpg"; do
    picture="$prefix/share/games/valpernoise/$name"
    [ "$(head -c 3 "$picture" | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "$name is not a JPEG file"
  done
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the icon is not an SVG drawing"
"$prefix/games/kvr" check "$prefix/share/games/valpernoise/kvr.dir" >/dev/null ||
  fail "kvr check rejects the installed knowledge base"

# The game looks its files up in the working directory first: the menu entry starts it there.
entry="$prefix/share/applications/$app_id.desktop"
grep -qx "Path=$prefix/share/games/valpernoise" "$entry" || fail "the desktop entry's Path= is not the data folder: $(grep '^Path=' "$entry")"
grep -qx "Exec=$prefix/games/valpernoise" "$entry" || fail "the desktop entry does not start the installed program: $(grep '^Exec=' "$entry")"
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry's icon is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the AppStream file does not launch the desktop entry"

# The manual pages and the changelog as gzip -9n makes them (best compression, no file name, no
# time stamp), the pages read by man as a user would, without a warning from groff, and their
# one-line summary found where the manual's index looks for it.
for doc in share/man/man6/valpernoise.6.gz share/man/man1/kvr.1.gz share/doc/valpernoise/changelog.Debian.gz; do
  header=$(head -c 9 "$prefix/$doc" | od -An -tx1 | tr -d ' \n')
  [ "$header" = 1f8b08000000000002 ] || fail "$doc is not compressed by gzip -9n (header $header)"
done
if command -v man >/dev/null; then
  for page in share/man/man6/valpernoise.6.gz share/man/man1/kvr.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    name=$(basename "$page" | cut -d. -f1)
    lexgrog "$prefix/$page" | grep -q ": \"$name - " || fail "$page has no NOM line that the index reads"
  done
else
  echo "man is not installed: manual pages not read"
fi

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
