/*
 * Lists the positions a laying step fills and keeps the cards laid for them. cards_ grows and
 * shrinks only at its end, so card i belongs to entry i of positions_ and its size alone tells
 * where the next card goes.
 */
#include "engine/Laying.h"

#include <algorithm>
#include <utility>

#include "engine/Lancement.h"
#include "engine/games/Question.h"

namespace engine {

namespace {

bool holds(const std::vector<int>& cards, int card) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace

std::vector<int> positionsOf(PositionRange run) {
  std::vector<int> positions;
  for (int k = run.first; k <= run.last; ++k) positions.push_back(k);
  return positions;
}

std::vector<int> cardsToLay(GameKind game) {
  return positionsOf(describe(game).drawn);
}

std::vector<int> questionComplementsToLay(const std::function<bool(int position)>& holdsCard) {
  std::vector<int> positions;
  for (int p = kQuestionUpperComplements.first; p <= kQuestionUpperComplements.last; ++p) {
    // A complement is listed only when the position it completes holds a card; the drawn ones
    // below follow without a test.
    if (holdsCard(describe(GameKind::Question).place(p)->completes)) positions.push_back(p);
  }
  const std::vector<int> drawn = positionsOf(kQuestionDrawnComplements);
  positions.insert(positions.end(), drawn.begin(), drawn.end());
  return positions;
}

Laying::Laying(std::vector<int> positions, std::vector<int> onTable)
    : positions_(std::move(positions)), onTable_(std::move(onTable)) {}

int Laying::nextPosition() const {
  // With two cards laid, the next goes to positions_[2], the third entry.
  return full() ? 0 : positions_[cards_.size()];
}

bool Laying::isFree(int card) const {
  return card >= 1 && card <= kCardCount && !holds(onTable_, card) && !holds(cards_, card);
}

bool Laying::lay(int card) {
  if (full() || !isFree(card)) return false;
  cards_.push_back(card);
  return true;
}

bool Laying::takeBack() {
  // pop_back on an empty vector is undefined, hence the test.
  if (cards_.empty()) return false;
  cards_.pop_back();
  return true;
}

}  // namespace engine
