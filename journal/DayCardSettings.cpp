/*
 * Keeps one day's card as three text settings and reads it back. save() hands the three to the
 * settings file in a single call, and load() returns a card only when both the date and the card
 * can be used; otherwise the caller gets none.
 */
#include "journal/DayCardSettings.h"

#include <array>
#include <numeric>
#include <utility>

#include "engine/Lancement.h"

namespace journal {

namespace {

const QString kDateKey = QStringLiteral("dayCard/date");
const QString kCardKey = QStringLiteral("dayCard/card");
const QString kLaidKey = QStringLiteral("dayCard/laid");

// The cards of the deck, 1 to 27.
constexpr std::array<int, engine::kCardCount> deckCards() {
  std::array<int, engine::kCardCount> cards{};
  std::iota(cards.begin(), cards.end(), 1);
  return cards;
}

}  // namespace

DayCardSettings::DayCardSettings(SettingsFile settings) : settings_(std::move(settings)) {}

std::optional<engine::KeptDayCard> DayCardSettings::load() const {
  const QString date = settings_.string(kDateKey);
  if (date.isEmpty()) return std::nullopt;
  static constexpr auto kCards = deckCards();
  // 0 is not in the deck, so as the fallback it cannot be taken for a kept card.
  const int card = settings_.oneOf(kCardKey, kCards, 0);
  if (card == 0) return std::nullopt;
  return engine::KeptDayCard{date.toStdString(), card, settings_.boolean(kLaidKey, false)};
}

bool DayCardSettings::save(const engine::KeptDayCard& kept) {
  return settings_.setStrings(
      {{kDateKey, QString::fromStdString(kept.date)},
       {kCardKey, QString::number(kept.card)},
       {kLaidKey, kept.laid ? QStringLiteral("true") : QStringLiteral("false")}});
}

}  // namespace journal
