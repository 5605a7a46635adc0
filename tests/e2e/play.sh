#!/usr/bin/env bash
# Plays the real program on an X display the way a person does: mouse clicks on the controls,
# which it finds by their accessible names, roles and descriptions through AT-SPI (controls.sh,
# on an accessibility bus of its own), the keyboard for the rank box, and select-all and copy to
# read the texts. It goes through the menu with its introduction and help, the card viewer, a
# whole Cross with two complements and an enlarged card, a married and a single Question game,
# and "Fin de Tirage". After every step it checks the windows on screen (titles, sizes against
# the design table that the windows take theirs from, places of their outer frames, all within
# the work area), the texts (the cards they name, their headings), the enlarged pictures, and
# that no reading file is lying about; at the end, that the program ended with status 0 and left
# no file behind. It saves a screenshot of every screen.
#
# Under a window manager, places are those of the outer frames, title bar and borders included,
# and the game ends otherwise: every screen is closed once through the window manager, as with
# its close button, which must do the screen's own way out, and closing the menu must end the
# program with status 0.
#
# Usage: play.sh PROGRAM CARDS_LIST SCREENS_DIR
# Run it under on_display.sh (a 1280x1024 screen, with or without a window manager), in the
# folder to start the program in. CARDS_LIST is data/cards.txt; the card pictures are looked up
# beside PROGRAM's knowledge base: in the working folder, else in PROGRAM's
# ../share/games/valpernoise.
set -euo pipefail
[ -n "${VP_ACCESSIBILITY_BUS:-}" ] ||
  exec bash "$(dirname "$0")/on_accessibility_bus.sh" bash "$0" "$@"
program=$1
cards_list=$2
screens=$3

for tool in xdotool xclip import compare identify xwininfo xprop wmctrl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh)"; exit 1; }
done

# --- Cards: number -> name, name -> number.
declare -A card_name card_number
while IFS=$'\t' read -r number name; do
  [[ $number =~ ^[0-9][0-9]$ ]] || continue
  card_name[$number]=$name
  card_number[$name]=$number
done <"$cards_list"
[ "${#card_name[@]}" -eq 27 ] || { echo "FAIL: $cards_list does not list 27 cards"; exit 1; }

picture_dir=$PWD
[ -f "$picture_dir/kvr01.jpg" ] || picture_dir=$(cd "$(dirname "$program")/../share/games/valpernoise" && pwd)

# --- The program, with a temporary folder and a runtime folder of its own (where its reading
# directory goes) so that what it leaves there shows.
mkdir -p "$screens"
rm -f "$screens"/*.png
scratch=$(mktemp -d)
mkdir "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
working_files_before=$(ls -A)

TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data \
  XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$program" 2>"$scratch/stderr" &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

step=0
screenshot() {
  step=$((step + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$screens" "$step" "$1")"
}

fail() {
  echo "FAIL: $*"
  echo "windows on screen:"
  shown_titles | sed 's/^/  /'
  echo "the program's standard error:"
  sed 's/^/  /' "$scratch/stderr"
  screenshot failure || true
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/design.sh"
source "$(dirname "${BASH_SOURCE[0]}")/controls.sh"

# --- Windows, found by their exact title among the program's visible windows.
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.sh"

# --- Places. Sets X, Y, WIDTH, HEIGHT: the client area of the window $1 (an id) in screen
# coordinates.
client_area() {
  eval "$(timeout 5 xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { print "X=" $NF } /Absolute upper-left Y:/ { print "Y=" $NF }
    /^  Width:/ { print "WIDTH=" $NF } /^  Height:/ { print "HEIGHT=" $NF }')"
}

# Sets OUTER_X, OUTER_Y, OUTER_WIDTH, OUTER_HEIGHT: the outer frame of the window titled $1,
# the window manager's title bar and borders (_NET_FRAME_EXTENTS) included.
outer_frame() {
  local id X Y WIDTH HEIGHT left=0 right=0 top=0 bottom=0 extents
  id=$(window_id "$1") || return 1
  client_area "$id"
  extents=$(timeout 5 xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  [ -z "$extents" ] || read -r left right top bottom <<<"$extents"
  OUTER_X=$((X - left)) OUTER_Y=$((Y - top))
  OUTER_WIDTH=$((WIDTH + left + right)) OUTER_HEIGHT=$((HEIGHT + top + bottom))
}

# The work area, the screen less the window manager's panels and docks: WORK_X, WORK_Y,
# WORK_WIDTH, WORK_HEIGHT.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
work_area=$(xprop -root _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ',' | cut -d' ' -f1-4)
read -r WORK_X WORK_Y WORK_WIDTH WORK_HEIGHT <<<"${work_area:-0 0 $screen_width $screen_height}"
window_manager=$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && echo yes || true)

# The window titled $1 lies wholly inside the work area.
inside_work_area() {
  outer_frame "$1" &&
    [ "$OUTER_X" -ge "$WORK_X" ] && [ "$OUTER_Y" -ge "$WORK_Y" ] &&
    [ $((OUTER_X + OUTER_WIDTH)) -le $((WORK_X + WORK_WIDTH)) ] &&
    [ $((OUTER_Y + OUTER_HEIGHT)) -le $((WORK_Y + WORK_HEIGHT)) ]
}

# Waits until the program shows exactly the windows titled $@, each wholly inside the work area.
expect_windows() {
  within 200 shows_exactly "$@" ||
    fail "expected exactly these windows: $(printf '[%s] ' "$@")"
  local title
  for title in "$@"; do
    within 50 inside_work_area "$title" ||
      fail "[$title] is not wholly inside the work area: outer frame $OUTER_X,$OUTER_Y" \
        "${OUTER_WIDTH}x$OUTER_HEIGHT, work area $WORK_X,$WORK_Y ${WORK_WIDTH}x$WORK_HEIGHT"
  done
}

# The window titled $1 has the client size that the design table gives the window named $2,
# below the menu bar at its top where it has one (the menu, the viewer, the Cross); the
# introduction's and help's window takes its design height, and the width of its widest line.
expect_size() {
  local id X Y WIDTH HEIGHT width height bar_top=0 bar_height=0
  id=$(window_id "$1") || fail "no window [$1]"
  client_area "$id"
  read -r width height < <(design_size "$2") || fail "no design size for $2"
  case $2 in
  frmIntro | frmdefil | frmCroix)
    control_box "$1" --role "menu bar" || fail "[$1] shows no menu bar"
    bar_top=$CONTROL_Y bar_height=$CONTROL_HEIGHT
    [ "$bar_top" -eq 0 ] && [ "$CONTROL_WIDTH" -eq "$WIDTH" ] ||
      fail "[$1]'s menu bar lies at $CONTROL_X,$CONTROL_Y ${CONTROL_WIDTH}x$CONTROL_HEIGHT"
    ;;
  esac
  [ "$2" = TextWindow ] || [ "$WIDTH" -eq "$width" ] || fail "[$1] is $WIDTH wide, expected $width ($2)"
  [ $((HEIGHT - bar_height)) -eq "$height" ] ||
    fail "[$1] is ${WIDTH}x$HEIGHT with a bar $bar_height high, expected ${width}x$height below it ($2)"
}

# The outer frame of the window titled $1 is $2, $3, $4 x $5 ("-" for any), once the window
# manager has framed it and the program has placed it.
outer_frame_is() {
  outer_frame "$1" || return 1
  local actual=("$OUTER_X" "$OUTER_Y" "$OUTER_WIDTH" "$OUTER_HEIGHT") expected=("${@:2}") i
  for i in 0 1 2 3; do
    [ "${expected[i]}" = - ] || [ "${actual[i]}" -eq "${expected[i]}" ] || return 1
  done
}
expect_outer_frame() {
  within 50 outer_frame_is "$@" ||
    fail "[$1] has the outer frame $OUTER_X,$OUTER_Y ${OUTER_WIDTH}x$OUTER_HEIGHT, expected $2,$3 $4x$5"
}

# The outer frame of the window titled $1 is centred in the work area, to a pixel.
centred_in_work_area() {
  outer_frame "$1" || return 1
  local dx=$((2 * OUTER_X + OUTER_WIDTH - 2 * WORK_X - WORK_WIDTH))
  local dy=$((2 * OUTER_Y + OUTER_HEIGHT - 2 * WORK_Y - WORK_HEIGHT))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
expect_centred() {
  within 50 centred_in_work_area "$1" ||
    fail "[$1] is not centred in the work area: outer frame $OUTER_X,$OUTER_Y ${OUTER_WIDTH}x$OUTER_HEIGHT"
}

# Asks the window manager to close the window titled $1, as its close button does.
close_by_window_manager() {
  local id
  id=$(window_id "$1") || fail "no window [$1] to close"
  wmctrl -i -c "$id"
}

# Clicks the control of the window titled $1 that locate.py finds with the options $2...
click_control() {
  local id
  id=$(window_id "$1") || fail "no window [$1] to click in"
  control_point "$@" || fail "no control ${*:2} shown in [$1]"
  click_in_window "$id" "$POINT_X" "$POINT_Y"
}

# Clicks the button named $2 in the window titled $1.
click_button() { click_control "$1" --role "push button" --name "$2"; }

# Clicks the option button named $2 in the window titled $1.
click_option() {
  local id
  id=$(window_id "$1") || fail "no window [$1] to click in"
  click_option_in "$id" "$2" "$1" || fail "no option [$2] shown in [$1]"
}

# Keys for the window titled $1, which gets the keyboard focus first.
keys() {
  local id
  id=$(window_id "$1") || fail "no window [$1] for the keys"
  shift
  timeout 10 xdotool windowfocus --sync "$id" || fail "[$1] did not take the keyboard focus"
  xdotool key --clearmodifiers "$@"
}

# The whole text of the window titled $1, copied as a person copies it: a click in its text box
# (with "click", the window's one text box; else the box that has the focus), Ctrl+A, Ctrl+C.
# Sets $copied.
clipboard_changed() {
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$copied" != "$placeholder" ]
}
copy_text() {
  placeholder="e2e-placeholder-$RANDOM$RANDOM"
  printf '%s' "$placeholder" | xclip -selection clipboard -i >/dev/null 2>&1
  [ "${2:-}" != click ] || click_control "$1" --role text
  keys "$1" ctrl+a ctrl+c
  within 100 clipboard_changed || fail "no text could be copied from [$1]"
  xdotool key --clearmodifiers ctrl+Home # lifts the selection again
  [[ $copied != *$'\uFFFD'* ]] || fail "the text of [$1] holds undecodable characters"
}

# Card names that begin a line of $1, in order: every card's reading starts "Name — ...".
cards_named() {
  local line name
  while IFS= read -r line; do
    for name in "${card_name[@]}"; do
      if [[ $line == "$name — "* ]]; then
        echo "$name"
        break
      fi
    done
  done <<<"$1"
}

# Fails unless every name in $@ differs from the others.
expect_distinct() {
  [ "$(printf '%s\n' "$@" | sort -u | wc -l)" -eq $# ] || fail "cards repeated among: $*"
}

# Fails unless the text $1 holds the line $2 exactly $3 times.
expect_line_count() {
  local count
  count=$(grep -cxF -- "$2" <<<"$1" || true)
  [ "$count" -eq "$3" ] || fail "the line [$2] appears $count times, expected $3"
}

# The colour (#RRGGBB) of the screen at $1, $2.
screen_colour() {
  import -window root -depth 8 -crop "1x1+$1+$2" txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# The colour of the window titled $1 at $2, $3 in its client area.
screen_colour_in() {
  local id X Y WIDTH HEIGHT
  id=$(window_id "$1") || return 1
  client_area "$id"
  screen_colour $((X + $2)) $((Y + $3))
}

# The window titled $1 shows the picture of card $2 (its number) at its own size, in the middle
# of its picture control that locate.py finds with the options $3...
expect_picture() {
  local id X Y WIDTH HEIGHT error card=$2 width height
  id=$(window_id "$1") || fail "no window [$1]"
  client_area "$id"
  control_box "$1" --role image "${@:3}" || fail "no picture ${*:3} shown in [$1]"
  read -r width height <<<"$(identify -format '%w %h' "$picture_dir/kvr$card.jpg")"
  import -window root -crop "${width}x$height+$((X + CONTROL_X + (CONTROL_WIDTH - width) / 2))+$((
    Y + CONTROL_Y + (CONTROL_HEIGHT - height) / 2))" +repage "$scratch/shown.png"
  error=$(compare -metric RMSE "$scratch/shown.png" "$picture_dir/kvr$card.jpg" null: 2>&1 || true)
  error=${error##*(}
  error=${error%)*}
  awk -v e="$error" 'BEGIN { exit !(e < 0.05) }' ||
    fail "[$1] does not show kvr$card.jpg (RMSE $error)"
}

# The accessible name of the face of card $1 (its number): "Lame 5 : La Santé".
card_picture_name() { echo "Lame $((10#$1)) : ${card_name[$1]}"; }

# The enlarged-card window shows card $1, and names it.
expect_enlarged_card() { expect_picture "$carte" "$1" --name "$(card_picture_name "$1")"; }
# Puts the enlarged card away with a click on it.
put_card_away() { click_control "$carte" --role image; }

# Reading files exist only inside one click: none in the working folder, none in the program's
# temporary or runtime folder between two clicks.
expect_no_reading_files() {
  local left
  left=$(find "$scratch/tmp" "$scratch/runtime" -type f ! -name .owner) # the run's mark aside
  [ -z "$left" ] || fail "reading files left in the program's folders: $left"
  [ ! -e texte.txt ] && [ ! -e signif.txt ] || fail "a reading file lies in the working folder"
}

menu="TorvenKale - Pellicorne - Le jeu Valpernoise."
reading_caption_default="Aide"
carte="Cliquez sur le Dessin pour revenir au tirage"

# Chooses $1 in the menu.
choose() { click_option "$menu" "$1"; }

# ============================================================ The menu
expect_windows "$menu"
expect_size "$menu" frmIntro
expect_centred "$menu"
screenshot menu

choose Introduction
expect_windows "$menu" "Introduction"
expect_size "Introduction" TextWindow
copy_text "Introduction" click
[ -n "$copied" ] || fail "the introduction is empty"
screenshot menu-introduction

choose Aide
expect_windows "$menu" "Aide"
expect_size "Aide" TextWindow
copy_text "Aide" click
[[ $copied == "AIDE DU JEU VALPERNOISE"* ]] || fail "the help text does not begin with its title"
screenshot menu-aide
click_button "Aide" OK
expect_windows "$menu"
expect_no_reading_files

# ============================================================ The card viewer
viewer="Les Lames une par une.."
# The general meaning of card $1 is in the viewer's text, and its picture, named after it, beside.
expect_viewer_card() {
  copy_text "$viewer" click
  [[ $copied == "Sens général de la lame : ${card_name[$1]} — "* ]] ||
    fail "the viewer does not show the meaning of card $1: ${copied:0:80}"
  expect_picture "$viewer" "$1" --name "$(card_picture_name "$1")"
}

choose "Les Cartes"
expect_windows "$viewer"
expect_size "$viewer" frmdefil
expect_viewer_card 01
screenshot viewer-card01
click_button "$viewer" Suivante
expect_viewer_card 02
screenshot viewer-card02
click_button "$viewer" Précédente
expect_viewer_card 01
click_button "$viewer" Précédente # round to the last card
expect_viewer_card 27
screenshot viewer-card27
expect_no_reading_files
click_button "$viewer" Retour
expect_windows "$menu"

# ============================================================ The Cross
cross="La Croix."
cross_captions=("La Dominante de votre question." "Désirs, Espoirs et craintes."
  "Les efforts à fournir, le travail à faire." "La voies de la providence."
  "La Synthèse récapitulative.")
rank_box="Lames complémentaires"

choose "La Croix"
expect_windows "$cross"
expect_size "$cross" frmCroix
expect_outer_frame "$cross" "$WORK_X" "$WORK_Y" - -
cross_right=$((OUTER_X + OUTER_WIDTH))
screenshot cross-opened

# The reading window $1 lies clear of the Cross's shown cards and buttons, to their right.
expect_clear_of_cross() {
  local id X Y WIDTH HEIGHT controls right=0 left width
  id=$(window_id "$cross") || fail "no window [$cross]"
  client_area "$id"
  within 50 locate "$cross" --role image || fail "no card shown in [$cross]"
  controls=$located
  within 50 locate "$cross" --role "push button" || fail "no button shown in [$cross]"
  while read -r left _ width _; do
    right=$((left + width > right ? left + width : right))
  done <<<"$controls"$'\n'"$located"
  outer_frame "$1" || fail "no window [$1]"
  [ "$OUTER_X" -gt $((X + right)) ] || fail "[$1] lies over the Cross's cards"
}

# The reading window $1 lies beside the Cross: its outer frame's left edge inside the Cross's
# right edge by the design's overlap, clear of the cards and buttons, its top at the top of the
# work area.
expect_beside_cross() {
  expect_size "$1" frmAide
  expect_outer_frame "$1" $((cross_right - $(design_pixels kReadingOverCross))) "$WORK_Y" - -
  expect_clear_of_cross "$1"
}

drawn=()
# add_drawn_card WINDOW WHAT: the reading in WINDOW must name one card, which joins the cards
# drawn; they must all differ.
add_drawn_card() {
  copy_text "$1" click
  mapfile -t named < <(cards_named "$copied")
  [ "${#named[@]}" -eq 1 ] || fail "the reading of $2 names ${#named[@]} cards: ${named[*]}"
  drawn+=("${named[0]}")
  expect_distinct "${drawn[@]}"
}
for n in 1 2 3 4 5; do
  click_button "$cross" Tirage
  caption=${cross_captions[n - 1]}
  expect_windows "$cross" "$caption"
  expect_beside_cross "$caption"
  add_drawn_card "$caption" "cross card $n"
  expect_no_reading_files
  screenshot "cross-tirage$n"
done

click_button "$cross" Synthèse # where Tirage was
copy_text "${cross_captions[4]}" click
synthesis=$copied
[ "$(cards_named "$synthesis")" = "$(printf '%s\n' "${drawn[@]}")" ] ||
  fail "the synthesis does not read the five cards in their order"
expect_line_count "$synthesis" "Première Lame, la Dominante de votre vie acuelle, " 1
screenshot cross-synthese

# Asks for the complement of the rank $2 in the rank box, which offers $1.
complement() {
  click_button "$cross" Compléments
  expect_windows "$cross" "$reading" "$rank_box"
  copy_text "$rank_box"
  [ "$copied" = "$1" ] || fail "the rank box offers [$copied], expected [$1]"
  keys "$rank_box" ctrl+a "$2" Return
}

reading=${cross_captions[4]}
complement 1 3
reading="Complément de la troisième Lame"
expect_windows "$cross" "$reading"
add_drawn_card "$reading" "the complement of rank 3"
expect_clear_of_cross "$reading"
screenshot cross-complement3

# Rank 3 again is refused: the box comes back, its prompt saying so.
click_button "$cross" Compléments
expect_windows "$cross" "$reading" "$rank_box"
first_box=$(window_id "$rank_box")
keys "$rank_box" ctrl+a 3 Return
box_came_back() { id=$(window_id "$rank_box") && [ "$id" != "$first_box" ]; }
within 100 box_came_back || fail "the rank box did not come back after a rank already taken"
screenshot cross-rank-refused
keys "$rank_box" ctrl+a 5 Return
reading="La Cinquième lame."
expect_windows "$cross" "$reading"
add_drawn_card "$reading" "the complement of rank 5"
expect_clear_of_cross "$reading" # with the rightmost card, the complement of the fifth, shown
expect_no_reading_files
screenshot cross-complement5

click_button "$cross" Synthèse
copy_text "$reading" click
[ "$(cards_named "$copied")" = "$(printf '%s\n' "${drawn[@]}")" ] ||
  fail "the synthesis does not read the five cards and the two complements in their order"
expect_line_count "$copied" "Complément à la troisième Lame." 1
expect_line_count "$copied" "Complément à la cinquième lame. " 1

# The centre card, enlarged, and put away.
click_control "$cross" --role image --description "Croix, position 2"
expect_windows "$cross" "$reading" "$carte"
expect_size "$carte" frmCarte
expect_enlarged_card "${card_number[${drawn[1]}]}"
screenshot cross-enlarged-card2
put_card_away
expect_windows "$cross" "$reading"

click_button "$cross" Retour
expect_windows "$menu"
screenshot menu-after-cross

# ============================================================ The Question game
setup="Choix du type de question posée."
quest="Le Jeu des Questions."
explanation="Explication des Lames"
draw_headings=("Première Lame." "Deuxième Lame. " "La Troisième Lame. " "Quatrième Lame. "
  "Cinquième Lame. ")
upper_headings=("Complément Lame supérieures." "Complément Lames supérieures. ")
lower_headings=("Complément Première Lame." "Complément Deuxième Lame. "
  "Complément Troisième Lame. " "Complément Quatrième Lame. " "Complément Cinquième Lame. ")
sex_card="Questions, rangée du haut, position 1"
marital_card="Questions, rangée du haut, position 3"

# The reading window titled $1 covers the upper right quarter of the work area, frame included.
expect_upper_right_quarter() {
  local half_width half_height
  half_width=$(px $((WORK_WIDTH * 15 / 2)))
  half_height=$(px $((WORK_HEIGHT * 15 / 2)))
  expect_outer_frame "$1" $((WORK_X + half_width)) "$WORK_Y" "$half_width" "$half_height"
}

# Chooses "Les Questions" and answers the setup: sex, subject, marital status; a name for the
# screenshot. Ends on the Question screen.
start_question() {
  choose "Les Questions"
  expect_windows "$setup"
  expect_size "$setup" frmTypQ
  expect_centred "$setup"
  click_option "$setup" "$1"
  click_option "$setup" "$2"
  click_option "$setup" "$3"
  # Validation shows up when the three answers are in, drawn over the dialog's background.
  control_point "$setup" --role "push button" --name Validation ||
    fail "Validation did not appear after the three answers"
  validation_drawn() {
    local colour
    colour=$(screen_colour_in "$setup" "$POINT_X" "$POINT_Y") && [ "$colour" != "#8080FF" ]
  }
  within 100 validation_drawn || fail "Validation is not drawn where it is shown"
  screenshot "question-$4-setup"
  click_button "$setup" Validation
  expect_windows "$quest"
  expect_outer_frame "$quest" "$WORK_X" "$WORK_Y" "$WORK_WIDTH" "$WORK_HEIGHT"
}

# One game: sex, subject, marital status, the three upper cards (numbers) it fixes, a name.
question_game() {
  local sex=$1 subject=$2 status=$3 name=$5
  local -a upper=()
  local number
  for number in $4; do upper+=("${card_name[$number]}"); done

  start_question "$sex" "$subject" "$status" "$name"

  # Image3, the marital card, shows only for a married player: its place, taken from the married
  # player's game, which comes first, shows the screen's background for a single player.
  control_box "$quest" --role image --description "$sex_card" || fail "no sex card in [$quest]"
  if [ "$status" = Marié ]; then
    control_point "$quest" --role image --description "$marital_card" ||
      fail "the marital card is not shown"
    marital_point=("$POINT_X" "$POINT_Y")
    [ "$(screen_colour_in "$quest" "${marital_point[@]}")" != "#008000" ] ||
      fail "the marital card is not drawn"
  else
    [ "${#marital_point[@]}" -eq 2 ] || fail "a single player's game played before a married one's"
    ! locate "$quest" --role image --description "$marital_card" ||
      fail "a marital card is shown for a single player"
    [ "$(screen_colour_in "$quest" "${marital_point[@]}")" = "#008000" ] ||
      fail "a marital card is drawn for a single player"
  fi
  screenshot "question-$name-opened"

  # The sex card, enlarged before any draw, over the reading window at its design text.
  click_control "$quest" --role image --description "$sex_card"
  expect_windows "$quest" "$reading_caption_default" "$carte"
  expect_enlarged_card "$(cut -d' ' -f1 <<<"$4")"
  expect_upper_right_quarter "$reading_caption_default"
  put_card_away
  expect_windows "$quest" "$reading_caption_default"
  copy_text "$reading_caption_default" click
  [ "$copied" = "Aides pour le Jeu Valpernoise." ] || fail "the reading window's design text is [$copied]"

  click_button "$quest" Tirage
  expect_windows "$quest" "$explanation"
  expect_upper_right_quarter "$explanation"
  copy_text "$explanation" click
  local draw_text=$copied heading
  for heading in "${draw_headings[@]}"; do expect_line_count "$draw_text" "$heading" 1; done
  mapfile -t named < <(cards_named "$draw_text")
  [ "${#named[@]}" -eq 5 ] || fail "the draw names ${#named[@]} cards: ${named[*]}"
  local -a shown=("${upper[@]}" "${named[@]}")
  expect_distinct "${shown[@]}"
  expect_no_reading_files
  screenshot "question-$name-tirage"

  click_button "$quest" Compléments
  copy_text "$explanation" click
  local complements=$copied
  expect_line_count "$complements" "${upper_headings[0]}" 1
  expect_line_count "$complements" "${upper_headings[1]}" $((${#upper[@]} - 1))
  for heading in "${lower_headings[@]}"; do expect_line_count "$complements" "$heading" 1; done
  mapfile -t named < <(cards_named "$complements")
  [ "${#named[@]}" -eq $((${#upper[@]} + 5)) ] ||
    fail "the complements name ${#named[@]} cards for ${#upper[@]} upper cards: ${named[*]}"
  expect_distinct "${shown[@]}" "${named[@]}"
  expect_no_reading_files
  screenshot "question-$name-complements"

  click_button "$quest" Synthèse
  copy_text "$explanation" click
  [ "$copied" = "$draw_text" ] || fail "Synthèse does not show the reading of the draw again"
  last_shown[$name]=${copied//$'\xc2\xa0'/ }
  screenshot "question-$name-synthese"

  click_button "$quest" Fin
  expect_windows "$menu"
}


declare -A last_shown
marital_point=()
question_game Masculin "Le Travail" Marié "01 08 02" married
question_game Féminin "Un procès" Célibataire "02 25" single

# ============================================================ The journal
# Ctrl+J from the menu: the three games, newest first, each with the last text it showed. The
# list has the focus; Down chooses the next entry and Ctrl+C copies the chosen one's reading.
journal="Journal des tirages"
keys "$menu" ctrl+j
expect_windows "$menu" "$journal"
screenshot journal
# Copies the entry $1 rows below the newest. A copy from a text box turns no-break spaces into
# spaces; the entry's own copy keeps them, so both are compared as spaces.
nbsp=$'\xc2\xa0'
copy_entry() {
  keys "$journal" ctrl+Home
  [ "$1" -eq 0 ] || keys "$journal" $(printf 'Down %.0s' $(seq "$1"))
  copy_text "$journal"
  copied=${copied//$nbsp/ }
}
copy_entry 0
[[ $copied == "Les Questions"$'\n'* && $copied == *"Situation : Célibataire"* ]] ||
  fail "the newest entry is not the single player's game: ${copied:0:120}"
[[ $copied == *"${last_shown[single]}"* ]] || fail "the newest entry does not hold the text shown"
copy_entry 1
[[ $copied == "Les Questions"$'\n'* && $copied == *"Situation : Marié"* ]] ||
  fail "the second entry is not the married player's game: ${copied:0:120}"
[[ $copied == *"${last_shown[married]}"* ]] || fail "the second entry does not hold the text shown"
copy_entry 2
[[ $copied == "La Croix"$'\n'* && $copied == *"${synthesis//$nbsp/ }"* ]] ||
  fail "the third entry is not the Cross with its synthesis: ${copied:0:120}"
keys "$journal" Escape
expect_windows "$menu"

# ============================================================ Closes through the window manager
# Each does the screen's own way out: "Retour", "Annulation", "Fin", a click on the enlarged card;
# the reading window, which has a close box, just closes.
if [ -n "$window_manager" ]; then
  choose "Les Cartes"
  expect_windows "$viewer"
  close_by_window_manager "$viewer"
  expect_windows "$menu"

  choose "La Croix"
  expect_windows "$cross"
  click_button "$cross" Tirage
  caption=${cross_captions[0]}
  expect_windows "$cross" "$caption"
  expect_beside_cross "$caption"
  click_control "$cross" --role image --description "Croix, position 1" # enlarged
  expect_windows "$cross" "$caption" "$carte"
  screenshot closes-cross-enlarged-card
  close_by_window_manager "$carte"
  expect_windows "$cross" "$caption"
  close_by_window_manager "$caption"
  expect_windows "$cross"
  click_button "$cross" Tirage # the reading window comes back
  expect_windows "$cross" "${cross_captions[1]}"
  screenshot closes-cross-reading-reopened
  close_by_window_manager "$cross"
  expect_windows "$menu"

  choose "Les Questions"
  expect_windows "$setup"
  close_by_window_manager "$setup"
  expect_windows "$menu"

  start_question Féminin "La Maison" Marié closes
  click_button "$quest" Tirage
  expect_windows "$quest" "$explanation"
  close_by_window_manager "$quest"
  expect_windows "$menu"
  expect_no_reading_files
fi

# ============================================================ The end
screenshot menu-before-end
if [ -n "$window_manager" ]; then
  close_by_window_manager "$menu"
else
  choose "Fin de Tirage"
fi
ended() { ! kill -0 "$pid" 2>/dev/null; }
within 100 ended || fail "the program did not end after leaving the menu"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

problems=$(grep '^valpernoise:' "$scratch/stderr" || true)
[ -z "$problems" ] || fail "the program reported problems: $problems"
left=$(find "$scratch/tmp" "$scratch/runtime" -mindepth 1)
[ -z "$left" ] || fail "the program left in its folders: $left"
[ "$(ls -A)" = "$working_files_before" ] || fail "the program changed the working folder"
echo "played the menu, the viewer, the Cross and two Question games${window_manager:+, then closed every screen through the window manager}; $step screenshots in $screens"
