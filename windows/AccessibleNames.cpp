#include "windows/AccessibleNames.h"

#include "engine/SpreadPlaces.h"

namespace windows {

namespace {

constexpr int kCrossCards = engine::kCrossRow.last;
constexpr int kUpperCards = engine::kQuestionUpper.last;
constexpr int kQuestionCards = engine::kQuestionDrawn.last;  // the upper and the drawn cards

}  // namespace

QString cardPictureName(CardSide side, int number, const QString& name) {
  switch (side) {
    case CardSide::Empty:
      return QStringLiteral("Place vide");
    case CardSide::Back:
      return QStringLiteral("Lame face cachée");
    case CardSide::Face:
      break;
  }
  const QString card = QStringLiteral("Lame %1").arg(number);
  // Lancement::CardName stands "Lame NN" in for a name the knowledge base does not give.
  const bool named = !name.isEmpty() && !name.startsWith(QStringLiteral("Lame "));
  return named ? card + QStringLiteral(" : ") + name : card;
}

QString spreadPlace(Spread spread, int position) {
  if (spread == Spread::DayCard) return QStringLiteral("Lame du jour");
  const int cards = spread == Spread::Cross ? kCrossCards : kQuestionCards;
  const bool complement = position > cards;
  const int card = complement ? position - cards : position;
  QString place =
      spread == Spread::Cross ? QStringLiteral("Croix, ") : QStringLiteral("Questions, ");
  if (complement) place += QStringLiteral("complément, ");
  if (spread == Spread::Question) {
    place += card <= kUpperCards ? QStringLiteral("rangée du haut, ") : QStringLiteral("tirage, ");
  }
  const int rank = spread == Spread::Question && card > kUpperCards ? card - kUpperCards : card;
  return place + QStringLiteral("position %1").arg(rank);
}

}  // namespace windows
