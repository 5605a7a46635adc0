# Sourced by the end-to-end scripts: the windows' design sizes, read from the one table the
# windows themselves take them from (windows/WindowSizes.h), in pixels as the windows round them.
design_table=$(dirname "${BASH_SOURCE[0]}")/../../windows/WindowSizes.h
[ -f "$design_table" ] || { echo "FAIL: no design table at $design_table"; exit 1; }

# Twips to pixels, rounded to the nearest (windows/Twips.h).
px() { echo $(((2 * $1 + 15) / 30)); }

# The design client size of the window named $1 (its object name), in pixels: "WIDTH HEIGHT".
design_size() {
  local twips
  twips=$(sed -n "s/^ *WindowSize{\"$1\", \([0-9]*\), \([0-9]*\)}.*/\1 \2/p" "$design_table")
  [ -n "$twips" ] || { echo "FAIL: no design size for [$1] in $design_table" >&2; return 1; }
  set -- $twips
  echo "$(px "$1") $(px "$2")"
}

# The design constant named $1 (an `inline constexpr int` of the table), in pixels.
design_pixels() {
  local twips
  twips=$(sed -n "s/^inline constexpr int $1 = \([0-9]*\);.*/\1/p" "$design_table")
  [ -n "$twips" ] || { echo "FAIL: no constant [$1] in $design_table" >&2; return 1; }
  px "$twips"
}
