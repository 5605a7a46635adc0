#!/usr/bin/env bash
# Plays the real program with the keyboard alone (xdotool key events; the pointer is never used):
# the menu, a whole Cross with its readings read from the reading window (F6 there and back), a
# complement asked for in the rank box, an enlarged card put away with Escape, a Cross laid with
# one's own cards in "Poser mes lames", a Cross reached and played through the menu bars (F10, the
# arrows, Enter: laying, the journal, its statistics, the "À propos", and Escape back to the
# menu), the viewer paged both ways, and "Fin de Tirage". A key
# only ever goes to the window that has the keyboard focus; a window that opens is given the focus
# as a window manager gives it, and then only keys act.
#
# Usage: keyboard.sh PROGRAM CARDS_LIST
# Run it under on_display.sh, in the folder to start the program in (its data folder).
set -euo pipefail
program=$1
cards_list=$2

for tool in xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh)"; exit 1; }
done
source "$(dirname "${BASH_SOURCE[0]}")/within.sh"
source "$(dirname "${BASH_SOURCE[0]}")/program_windows.sh"

declare -A card_name
while IFS=$'\t' read -r number name; do
  if [[ $number =~ ^[0-9][0-9]$ ]]; then card_name[$number]=$name; fi
done <"$cards_list"

scratch=$(mktemp -d)
mkdir "$scratch/tmp" "$scratch/runtime" "$scratch/config"
chmod 700 "$scratch/runtime"
TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
  QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/stderr" &
pid=$!
source "$(dirname "${BASH_SOURCE[0]}")/window_keys.sh"

# The whole text of the text box that has the focus, selected and copied with Ctrl+A, Ctrl+C.
clipboard_changed() {
  copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ "$copied" != "$placeholder" ]
}
copy_focused_text() {
  placeholder="e2e-placeholder-$RANDOM$RANDOM"
  printf '%s' "$placeholder" | xclip -selection clipboard -i >/dev/null 2>&1
  keys ctrl+a ctrl+c
  within 100 clipboard_changed || fail "no text could be copied ($1)"
  keys ctrl+Home
}
# The card names that begin a line of $1 ("Name — ...").
cards_named() {
  local line name
  while IFS= read -r line; do
    line=${line#Sens général de la lame : }
    for name in "${card_name[@]}"; do
      [[ $line != "$name — "* ]] || echo "$name"
    done
  done <<<"$1"
}

menu="TorvenKale - Pellicorne - Le jeu Valpernoise."
cross="La Croix."
viewer="Les Lames une par une.."
carte="Cliquez sur le Dessin pour revenir au tirage"
rank_box="Lames complémentaires"
captions=("La Dominante de votre question." "Désirs, Espoirs et craintes."
  "Les efforts à fournir, le travail à faire." "La voies de la providence."
  "La Synthèse récapitulative.")

# From the menu's footer, where the focus is when it opens: Tab to the first choice, the arrows to
# choice $1 (0 to 5) without choosing, the space bar to choose it.
choose() {
  expect_windows "$menu"
  focus_window "$menu"
  keys Tab
  local i
  for ((i = 0; i < $1; i++)); do keys Down; done
  # Moving chose nothing: the menu is still alone.
  expect_windows "$menu"
  keys space
}

# ============================================================ The Cross
choose 3
expect_windows "$cross"
focus_window "$cross" # its first control, "Tirage", takes the focus
drawn=()
for n in 1 2 3 4 5; do
  keys space # Tirage, still focused: the reading window shows without taking the focus
  expect_windows "$cross" "${captions[n - 1]}"
  keys F6 # into the reading text
  expect_focus "${captions[n - 1]}"
  copy_focused_text "reading of card $n"
  mapfile -t named < <(cards_named "$copied")
  [ "${#named[@]}" -ge 1 ] || fail "the reading of card $n names no card: ${copied:0:80}"
  drawn+=("${named[0]}")
  keys F6 # back to "Tirage" (after the fifth card, "Synthèse" in its place)
  # The next key waits until the Cross has the keyboard again, as a person waits to see it.
  focus_window "$cross"
done
reading=${captions[4]}
[ "$(printf '%s\n' "${drawn[@]}" | sort -u | wc -l)" -eq 5 ] || fail "cards repeated: ${drawn[*]}"

# Compléments, just before Synthèse; the rank box takes the keyboard, Enter validates rank 3.
keys shift+Tab space
expect_windows "$cross" "$reading" "$rank_box"
focus_window "$rank_box"
keys ctrl+a 3 Return
reading="Complément de la troisième Lame"
expect_windows "$cross" "$reading"
# As a window manager does when a dialog closes, the Cross gets the keyboard again; the focus is
# where it was in it, on "Compléments".
focus_window "$cross"
keys F6
expect_focus "$reading"
copy_focused_text "the complement of rank 3"
[ -n "$(cards_named "$copied")" ] || fail "the complement's reading names no card"
keys F6
focus_window "$cross"

# The second card enlarged with Enter: Compléments, Synthèse, Image1, Image2.
keys Tab Tab Tab Return
expect_windows "$cross" "$reading" "$carte"
keys Escape
expect_windows "$cross" "$reading"
# The focus is back on the second card: Enter shows it again.
keys Return
expect_windows "$cross" "$reading" "$carte"
keys Escape
expect_windows "$cross" "$reading"
# Retour: back over Image1, Synthèse, Compléments.
keys shift+Tab shift+Tab shift+Tab shift+Tab space
expect_windows "$menu"

# ============================================================ A Cross laid with one's own cards
# Ctrl+L before the first Tirage; in "Poser mes lames" the focus starts on the first card, the
# arrows move through the grid (nine cards a row), Enter lays the focused card and, once the five
# are laid, validates. Each Tirage then reads the card laid at its position.
laying="Poser mes lames"
choose 3
expect_windows "$cross"
focus_window "$cross"
keys ctrl+l
expect_windows "$cross" "$laying"
focus_window "$laying"
keys Right Right Right Right Right Right Return # card 07; the focus goes on to 08
keys Down Right Right Right Right Return # 17, then 21; on to 22
keys Up Return # 13; on to 14
keys Up Left Left Left Return # 05, then 02; on to 03
keys Down Right Right Right Right Right Down Return # 12, 18 (past 13, laid), 27; on to Valider
keys Return
expect_windows "$cross"
focus_window "$cross"
laid=(07 21 13 02 27)
for n in 1 2 3 4 5; do
  keys space
  expect_windows "$cross" "${captions[n - 1]}"
  keys F6
  expect_focus "${captions[n - 1]}"
  copy_focused_text "reading of laid card $n"
  mapfile -t named < <(cards_named "$copied")
  [ "${named[0]:-}" = "${card_name[${laid[n - 1]}]}" ] ||
    fail "laid card $n reads as [${named[0]:-}], not card ${laid[n - 1]}"
  keys F6
  focus_window "$cross"
done
# Retour: from Synthèse over Compléments.
keys shift+Tab shift+Tab space
expect_windows "$menu"

# ============================================================ Through the menu bars
# F10 opens a bar's first menu, "Jeu"; the arrows go through its enabled items and to the next
# menus, Enter chooses. On the menu: Les Cartes, La Croix.
journal="Journal des tirages"
about="À propos du Jeu Valpernoise"
expect_windows "$menu"
focus_window "$menu"
keys F10 Down Down Return
expect_windows "$cross"
focus_window "$cross"
# The Cross's "Jeu": its first enabled item is "Poser mes lames…"; Escape leaves the dialog.
keys F10 Down Return
expect_windows "$cross" "$laying"
focus_window "$laying"
keys Escape
expect_windows "$cross"
focus_window "$cross"
# Before the fifth card the Cross shows no way out: Escape leaves it open.
keys Escape
expect_windows "$cross"
for n in 1 2 3 4 5; do
  focus_window "$cross"
  keys space
  expect_windows "$cross" "${captions[n - 1]}"
done
reading=${captions[4]}
# "Journal", reached with Right, opens with its first item chosen: it opens the journal, the
# second its statistics.
for downs in "" "Down"; do
  focus_window "$cross"
  # shellcheck disable=SC2086 # the arrows, one word each
  keys F10 Right $downs Return
  expect_windows "$cross" "$reading" "$journal"
  focus_window "$journal"
  keys Escape
  expect_windows "$cross" "$reading"
done
# "Aide", left of "Jeu", opens on "Aide"; two down, past "Raccourcis clavier", the "À propos".
focus_window "$cross"
keys F10 Left Down Down Return
expect_windows "$cross" "$reading" "$about"
focus_window "$about"
keys Escape
expect_windows "$cross" "$reading"
# After the fifth card "Retour" shows: Escape does what it does.
focus_window "$cross"
keys Escape
expect_windows "$menu"

# ============================================================ The viewer
# The card shown in the viewer's text, which has the focus: $1, its number.
expect_viewer_card() {
  copy_focused_text "the viewer's text"
  [ "$(cards_named "$copied")" = "${card_name[$1]}" ] ||
    fail "the viewer does not show card $1: ${copied:0:80}"
}
choose 2
expect_windows "$viewer"
focus_window "$viewer"
expect_viewer_card 01
keys Next
expect_viewer_card 02
keys Prior Prior
expect_viewer_card 27
# On "Suivante", the arrows page too.
keys Tab Right Right Left Right shift+Tab
expect_viewer_card 02
keys Tab Tab space # Retour
expect_windows "$menu"

# ============================================================ Fin de Tirage, the last choice
choose 5
status=0
wait_ended() { ! kill -0 "$pid" 2>/dev/null; }
within 100 wait_ended || fail "the program did not end on Fin de Tirage"
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: the menu, a Cross with a complement and an enlarged card, a laid Cross, the viewer, Fin de Tirage"
