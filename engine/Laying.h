#pragma once
// Cards laid by the player from a deck of their own instead of drawn: which positions a step of a
// game fills, in the order the game draws them, and the cards laid so far, none twice and none
// that already lies on the table. The run puts them at their positions (Lancement::LayCards) and
// the game then reads them as it reads drawn cards.

#include <functional>
#include <vector>

#include "engine/GameRecord.h"
#include "engine/SpreadPlaces.h"

namespace engine {

// The positions of `run`, first to last.
std::vector<int> positionsOf(PositionRange run);
// The cards that a game's "Tirage" fills, those its description draws: the Cross's five, the
// Question game's five drawn ones (its upper cards stay those of the setup).
std::vector<int> cardsToLay(GameKind game);
// The complements that the Question game's "Compléments" shows, in the order it draws them: those
// of the upper cards whose position `holdsCard`, then those of the five drawn cards.
std::vector<int> questionComplementsToLay(const std::function<bool(int position)>& holdsCard);

class Laying {
 public:
  // Fills `positions` in this order; the cards `onTable` (1 to 27) lie already and cannot be laid.
  explicit Laying(std::vector<int> positions, std::vector<int> onTable = {});

  const std::vector<int>& positions() const { return positions_; }
  // The cards laid so far (1 to 27), the first at the first position.
  const std::vector<int>& cards() const { return cards_; }
  // The position the next card goes to, 0 once every position is filled.
  int nextPosition() const;
  bool full() const { return cards_.size() == positions_.size(); }

  // Whether `card` can still be laid: a card of the deck, neither on the table nor laid already.
  bool isFree(int card) const;
  // Lays `card` at the next position; false, and nothing laid, when the card is not free or every
  // position is filled.
  bool lay(int card);
  // Takes the last card laid back; false when none was laid.
  bool takeBack();

 private:
  std::vector<int> positions_;
  std::vector<int> onTable_;
  std::vector<int> cards_;
};

}  // namespace engine
