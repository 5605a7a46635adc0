#include "engine/DayDeal.h"

#include <ctime>

#include "engine/Keys.h"
#include "engine/Lancement.h"

namespace engine {

namespace {

constexpr int kDayPosition = 1;

}  // namespace

std::string localDate(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return std::string(text, length);
}

Today systemToday() {
  return [] { return localDate(std::chrono::system_clock::now()); };
}

int dayCardOf(const std::optional<KeptDayCard>& kept, std::string_view today) {
  if (!kept || today.empty() || kept->date != today) return 0;
  return kept->card >= 1 && kept->card <= kCardCount ? kept->card : 0;
}

std::optional<KeptDayCard> placeDayCard(Lancement& lancement, const DayCardKeeper& keeper,
                                        std::string_view today) {
  std::optional<KeptDayCard> kept = keeper.load();
  const int card = dayCardOf(kept, today);
  if (card == 0) return std::nullopt;
  lancement.SetPosition(kDayPosition,
                        static_cast<float>(lancement.FindDeckSlot(twoDigitNumber(card))));
  return kept;
}

std::optional<KeptDayCard> dealDayCard(Lancement& lancement, DayCardKeeper& keeper,
                                       std::string_view today, bool laid) {
  if (auto kept = placeDayCard(lancement, keeper, today)) return kept;
  lancement.DrawPosition(kDayPosition);
  const std::vector<int> card = lancement.CardsAt({kDayPosition});
  if (card.empty()) return std::nullopt;
  KeptDayCard dealt{std::string(today), card.front(), laid};
  keeper.save(dealt);
  return dealt;
}

}  // namespace engine
