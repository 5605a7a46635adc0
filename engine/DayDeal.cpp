/*
 * Deals one card per local date and puts the kept one back on later calls. dealDayCard first tries
 * placeDayCard and draws only when that finds no card for today; both work on position 1 of the
 * Lancement and exchange the card through the keeper.
 */
#include "engine/DayDeal.h"

#include "engine/GameRecord.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"

namespace engine {

namespace {

constexpr int kDayPosition = 1;

}  // namespace

std::string localDate(std::chrono::system_clock::time_point when) {
  return localDateTime(when).substr(0, 10);  // "2026-12-19 08:12:40"
}

Today systemToday() {
  return [] { return localDate(std::chrono::system_clock::now()); };
}

int dayCardOf(const std::optional<KeptDayCard>& kept, std::string_view today) {
  if (!kept || today.empty() || kept->date != today) return 0;
  // A kept number outside 1 to kCardCount counts as no card, so the day is dealt anew.
  return kept->card >= 1 && kept->card <= kCardCount ? kept->card : 0;
}

std::optional<KeptDayCard> placeDayCard(Lancement& lancement, const DayCardKeeper& keeper,
                                        std::string_view today) {
  std::optional<KeptDayCard> kept = keeper.load();
  const int card = dayCardOf(kept, today);
  if (card == 0) return std::nullopt;
  // The card is kept by number because its slot depends on the deck's order: card 5 is looked up
  // as "05".
  lancement.SetPosition(kDayPosition, lancement.FindDeckSlot(twoDigitNumber(card)));
  return kept;
}

std::optional<KeptDayCard> dealDayCard(Lancement& lancement, DayCardKeeper& keeper,
                                       std::string_view today, bool laid) {
  if (auto kept = placeDayCard(lancement, keeper, today)) return kept;
  // Does nothing unless the draw mode is 0, so a card already laid at position 1 stays and is the
  // one kept.
  lancement.DrawPosition(kDayPosition);
  const std::vector<int> card = lancement.CardsAt({kDayPosition});
  if (card.empty()) return std::nullopt;
  KeptDayCard dealt{std::string(today), card.front(), laid};
  keeper.save(dealt);
  return dealt;
}

}  // namespace engine
