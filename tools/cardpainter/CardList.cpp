/*
 * Reads the card list line by line and stops at the first malformed line, giving up the cards
 * already read. Number range and duplicates are not checked, and a list without card lines gives
 * an empty result, not an error.
 */
#include "CardList.h"

#include <QFile>

namespace cardpainter {

std::optional<QList<Card>> readCards(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    return std::nullopt;
  }
  QList<Card> cards;
  int lineNumber = 0;
  while (!file.atEnd()) {
    // Skipped lines count too, so the number in an error matches the file.
    ++lineNumber;
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList fields = line.split(u'\t');
    bool isNumber = false;
    const int number = fields.value(0).toInt(&isNumber);
    if (fields.size() != 2 || !isNumber || fields[1].trimmed().isEmpty()) {
      error =
          QStringLiteral("%1:%2: expected a number, a tab and a name").arg(path).arg(lineNumber);
      return std::nullopt;
    }
    cards.append({number, fields[0], fields[1].trimmed()});
  }
  return cards;
}

}  // namespace cardpainter
