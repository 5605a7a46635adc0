#pragma once
// The pictures that windows show: the design pictures shipped inside the program, and the card
// pictures read from the data files. Each comes in two copies: one for ordinary screens, and one
// drawn at twice its size for high-density screens, named with "@2x" ("kvr05@2x.jpg"). Given the
// device pixel ratio of the screen a picture is for, the functions below give the copy for it,
// with its pixel ratio set so that it covers the same size on the screen; picture controls ask
// again when they are shown on, or moved to, another screen (PictureBox.h).

#include <QPixmap>
#include <QString>
#include <string>

#include "engine/CardFaces.h"
#include "windows/PictureBox.h"

namespace windows {

// The copy of the picture at `path` for a screen of `ratio` device pixels to a pixel: from 1.5
// on (a dense screen, or a game at 150 % and more), the "@2x" copy beside it when it can be read,
// with a pixel ratio of 2; else the picture itself, with a pixel ratio of 1. Null when neither can
// be read; `error`, when given, then says why the picture itself could not.
QPixmap pictureForRatio(const QString& path, qreal ratio, QString* error = nullptr);

// Starts reading the copy of the picture at `path` for a screen of `ratio` on a worker thread,
// so that a window makes its other controls meanwhile. The source given hands that copy over at
// its first call for a screen of the same density, and reads the picture again at any other.
PictureBox::Picture pictureReadAhead(const QString& path, qreal ratio);

// The face-down card, 203 x 352 pixels on the screen.
QPixmap cardBack(qreal ratio);
// The menu's emblem drawing, rendered at build time at 182 x 157 pixels (2730 x 2355 twips) on a
// transparent ground.
QPixmap emblem(qreal ratio);
// The menu's medallion, made at the size the menu shows it: 253 x 253 pixels.
QPixmap medallion(qreal ratio);
// The same two pictures, read ahead for a screen of `ratio` (pictureReadAhead).
PictureBox::Picture emblemReadAhead(qreal ratio);
PictureBox::Picture medallionReadAhead(qreal ratio);

// The card picture `fileName` (for example "kvr05.jpg") found through the run's data
// directories. When it is missing or cannot be read whole (readPictureFile): a plain face
// 203 x 352 pixels on the screen showing the card's number, drawn for the screen's density, and
// the problem reported (CardFaces::PictureUnreadable).
QPixmap cardPicture(engine::CardFaces& faces, const std::string& fileName, qreal ratio);

// Puts the card of deck slot `slot` (1 to 27) into `box`, named for screen readers after the
// card's number and its name ("Lame 5 : La Santé"). `faces` must outlive `box`, which reads the
// picture again when it moves to another screen.
void showCard(PictureBox& box, engine::CardFaces& faces, int slot);
// Puts the card back into `box`, named "Lame face cachée".
void showCardBack(PictureBox& box);

}  // namespace windows
