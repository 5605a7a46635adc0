#pragma once
// Where each position of a game lies in its spread as a page shows it, and what it is, and the
// runs of consecutive positions that a game draws and reads together. Each game declares its own
// places and runs in its description (GameDescription.h): the Cross as its screen lays it, the
// Question game's complements each just right of the card it completes (its screen lays it
// partly over the card).

#include <string_view>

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

}  // namespace engine
