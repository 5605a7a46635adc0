#pragma once
// Where each position of a game lies in its spread as a page shows it, and what it is: the
// Cross as a cross, the Question game's three upper cards above its five drawn ones, every
// complement just right of the card it completes. Also the wording the game gives each position:
// the reading window's caption while a Cross card is shown alone, and the heading under which
// the game writes the card in a composed text (the Cross's synthesis, the Question game's
// readings).

#include <span>
#include <string_view>

#include "engine/GameRecord.h"

namespace engine {

struct SpreadPlace {
  int position = 0;
  int column = 0;             // in card places, from the left
  int row = 0;                // in card places, from the top
  std::string_view role;      // "Première lame", "Complément de la première lame"
  int completes = 0;          // the position this complement completes; 0 for a card
  bool laidFaceDown = false;  // the place holds a face-down card until its card is drawn
  std::string_view caption;   // the reading window's caption over its reading alone (the Cross)
  std::string_view heading;   // its heading in a composed text, without trailing blanks
};

// Every place of `game`, by position.
std::span<const SpreadPlace> spreadPlaces(GameKind game);
// The place of `position` in `game`, or nullptr when the game does not use it.
const SpreadPlace* spreadPlace(GameKind game, int position);
// The caption of the game's synthesis, the text that gathers its readings.
std::string_view synthesisCaption(GameKind game);

}  // namespace engine
