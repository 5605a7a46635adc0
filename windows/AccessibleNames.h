#pragma once
// What a screen reader says of a card picture: its name tells the card only once its face is
// shown, and its description where it lies in the spread.

#include <QString>

#include "engine/GameDescription.h"

namespace windows {

// What a card picture holds.
enum class CardSide { Empty, Back, Face };

// "Lame 5 : La Santé" for the face of card 5 named "La Santé" ("Lame 5" when `name` is empty or
// the engine's stand-in "Lame 05"),
// "Lame face cachée" for a face-down card and "Place vide" for a place without a card: neither
// of the last two tells the card.
QString cardPictureName(CardSide side, int number = 0, const QString& name = {});

// Where position `position` lies in the spread of `game`: its run as the game's description
// speaks of it, and its rank in the run. "Croix, position 2", and for position 8, the complement
// of the third card, "Croix, complément, position 3"; "Questions, rangée du haut, position 1",
// "Questions, tirage, position 2" (position 5), "Questions, complément, tirage, position 2"
// (position 13); a run of one card by its run alone, "Lame du jour". Empty for a position the
// game does not use.
QString spreadPlace(engine::GameKind game, int position);

}  // namespace windows
