#pragma once
// The pictures that windows show: the design pictures shipped inside the program, and the card
// pictures read from the data files.

#include <QPixmap>
#include <string>

namespace engine {
class Lancement;
}

namespace app {

class PictureBox;

// The face-down card, 203 x 352 pixels.
QPixmap cardBack();
// The menu's emblem drawing, rendered at build time at 182 x 157 pixels (2730 x 2355 twips) on a
// transparent ground, and at twice that for high-dpi screens.
QPixmap emblem();
// The menu's medallion, 506 x 503 pixels.
QPixmap medallion();

// The card picture `fileName` (for example "kvr05.jpg") found through the run's data
// directories. When it is missing or unreadable: a plain face showing the card's number, and
// one line on standard error naming the file (once per file and run).
QPixmap cardPicture(const engine::Lancement& lancement, const std::string& fileName);

// Puts the card of deck slot `slot` (1 to 27) into `box`, named for assistive tools after the
// card and its file ("Lame 05 — kvr05.jpg").
void showCard(PictureBox& box, const engine::Lancement& lancement, int slot);
// Puts the card back into `box`, named "Dos de carte".
void showCardBack(PictureBox& box);

}  // namespace app
