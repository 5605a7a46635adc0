#include "engine/Lancement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Keys.h"

namespace engine {

namespace {

// A number from 1 to n: the integer part of n times a draw in [0, 1), plus 1. A source that
// strays outside [0, 1) is held to the range.
int drawUpTo(RandomSource& random, int n) {
  const float scaled = static_cast<float>(n) * random.next();
  if (!(scaled >= 0.0f)) return 1;
  return static_cast<int>(std::min(scaled, static_cast<float>(n - 1))) + 1;
}

}  // namespace

void Lancement::BuildDeck(int mode) {
  std::array<int, kCardCount + 1> cards{};
  std::iota(cards.begin(), cards.end(), 0);
  if (mode == 0) {
    // Fisher-Yates: each slot from the last down takes a card drawn among those still unplaced,
    // which gives every order of the 27 cards the same chance.
    for (int slot = kCardCount; slot > 1; --slot) {
      std::swap(cards[slot], cards[drawUpTo(*random_, slot)]);
    }
  }
  for (int slot = 1; slot <= kCardCount; ++slot) {
    DeckNumbers[slot] = twoDigitNumber(cards[slot]);
    DeckPictures[slot] = "kvr" + DeckNumbers[slot] + ".jpg";
  }
}

void Lancement::BuildDeck() {
  BuildDeck(DrawMode);
}

void Lancement::SetDrawMode(int mode) {
  DrawMode = mode;
}

void Lancement::DrawPosition(int k) {
  if (DrawMode != 0 || k < 1 || k > kPositionCount) return;
  // Draw again while a lower position holds the same slot; a position at 0 never matches.
  const auto heldBelow = [this, k](float slot) {
    return std::find(Positions.begin() + 1, Positions.begin() + k, slot) != Positions.begin() + k;
  };
  float slot = 0;
  do {
    slot = static_cast<float>(drawUpTo(*random_, kCardCount));
  } while (heldBelow(slot));
  Positions[k] = slot;
}

void Lancement::SetPosition(int k, int slot) {
  if (k >= 1 && k <= kPositionCount)
    Positions[static_cast<std::size_t>(k)] = static_cast<float>(slot);
}

int Lancement::SlotAt(int k) const {
  if (k < 1 || k > kPositionCount) return 0;
  const float value = Positions[k];
  if (!(value >= 0.5f && value < kCardCount + 0.5f)) return 0;
  return static_cast<int>(std::lround(value));
}

std::string Lancement::CardNumberAt(int k) const {
  const int slot = SlotAt(k);
  return slot == 0 ? std::string() : DeckNumbers[slot].substr(0, 2);
}

int Lancement::FindDeckSlot(std::string_view number) const {
  for (int slot = 1; slot <= kCardCount; ++slot) {
    if (DeckNumbers[slot] == number) return slot;
  }
  return 0;
}

const std::string& Lancement::DeckNumber(int slot) const {
  static const std::string none;
  return slot >= 1 && slot <= kCardCount ? DeckNumbers[static_cast<std::size_t>(slot)] : none;
}

const std::string& Lancement::DeckPicture(int slot) const {
  static const std::string none;
  return slot >= 1 && slot <= kCardCount ? DeckPictures[static_cast<std::size_t>(slot)] : none;
}

void Lancement::LayCards(const Laying& laying) {
  DrawMode = 1;
  const std::vector<int>& cards = laying.cards();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SetPosition(laying.positions()[i], FindDeckSlot(twoDigitNumber(cards[i])));
  }
  recorder_.markLaid();
}

std::vector<int> Lancement::CardsAt(const std::vector<int>& positions) const {
  std::vector<int> cards;
  for (int k : positions) {
    const std::string number = CardNumberAt(k);
    if (!number.empty()) cards.push_back(std::stoi(number));
  }
  return cards;
}

}  // namespace engine
