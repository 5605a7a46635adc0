#pragma once
// The list of cards that the painter draws, read from the deck's card list: one line per card,
// its two-digit number, a tab and its name; lines that begin with '#' and blank lines are skipped.

#include <QList>
#include <QString>
#include <optional>

namespace cardpainter {

struct Card {
  int number = 0;
  QString numberText;  // as the list writes it, "01" to "27"
  QString name;
};

// The cards of the list at `path`, or nothing, with `error` saying why.
std::optional<QList<Card>> readCards(const QString& path, QString& error);

}  // namespace cardpainter
