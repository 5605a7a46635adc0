#include "windows/AccessibleNames.h"

#include "windows/DisplayText.h"

namespace windows {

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

QString spreadPlace(engine::GameKind game, int position) {
  const engine::PlaceRun* run = engine::describe(game).runOf(position);
  if (!run) return {};
  // A run of one card has no rank to tell.
  if (run->positions.size() == 1) return toQString(run->spoken);
  return toQString(run->spoken) +
         QStringLiteral(", position %1").arg(run->positions.rank(position));
}

}  // namespace windows
