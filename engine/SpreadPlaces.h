#pragma once
// Where each position of a game lies in its spread as a page shows it, and what it is: the
// Cross as its screen lays it, the Question game's three upper cards above its five drawn ones,
// each of its complements just right of the card it completes (its screen lays it partly over
// the card). Also the wording the game gives each position:
// the reading window's caption while a Cross card is shown alone, and the heading under which
// the game writes the card in a composed text (the Cross's synthesis, the Question game's
// readings): the games compose with these, and a page finds them again in what was kept. The
// runs of positions that each game draws and reads together are named here too.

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
  std::string_view heading;   // its heading in a composed text, as the game writes it
};

// A run of consecutive positions, first to last: the cards of a row, or their complements.
struct PositionRange {
  int first = 0;
  int last = 0;
  constexpr int size() const { return last - first + 1; }
  constexpr bool contains(int position) const { return position >= first && position <= last; }
  // The position of the run's `rank`-th card, from 1, and back.
  constexpr int at(int rank) const { return first + rank - 1; }
  constexpr int rank(int position) const { return position - first + 1; }
};

// The Cross: its five cards, then the complement of each, in the same order.
inline constexpr PositionRange kCrossRow{1, 5};
inline constexpr PositionRange kCrossComplements{6, 10};
// The Question game: the three upper cards that the setup fixes, the five drawn cards, then the
// complements of the upper cards and of the drawn ones, in the same order.
inline constexpr PositionRange kQuestionUpper{1, 3};
inline constexpr PositionRange kQuestionDrawn{4, 8};
inline constexpr PositionRange kQuestionUpperComplements{9, 11};
inline constexpr PositionRange kQuestionDrawnComplements{12, 16};

// Every place of `game`, by position.
std::span<const SpreadPlace> spreadPlaces(GameKind game);
// The place of `position` in `game`, or nullptr when the game does not use it.
const SpreadPlace* spreadPlace(GameKind game, int position);
// The caption of the game's synthesis, the text that gathers its readings.
std::string_view synthesisCaption(GameKind game);

}  // namespace engine
