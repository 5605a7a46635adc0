/*
 * Asks in a modal box for the rank of a card to complement, and repeats the question until the
 * answer is usable. The dialog keeps two outcomes without an answer apart: nullopt when its loop
 * ended unanswered, which stops the asking, and an empty text on Cancel, which does not.
 */
#include "cross/RankAsker.h"

#include <QInputDialog>

#include "cross/CrossState.h"
#include "cross/RankAnswer.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"

namespace cross {

std::optional<QString> DialogRankAsker::ask(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) {
  QInputDialog dialog(parent_);
  dialog.setFont(windows::defaultFont());
  dialog.setWindowTitle(title);
  dialog.setLabelText(windows::displayText(prompt.toStdString()));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(defaultAnswer);
  // An answer, OK or Cancel, finishes the box; the program's ending leaves its loop without one.
  bool answered = false;
  QObject::connect(&dialog, &QDialog::finished, [&answered] { answered = true; });
  const int result = dialog.exec();
  if (!answered) return std::nullopt;
  // An empty text reads as rank 0, so askFreeRank refuses a Cancel like a wrong value and asks
  // again.
  return result == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<int> askFreeRank(RankAsker& asker, const CrossState& state) {
  const QString title = QStringLiteral("Lames complémentaires");
  // Only a suggestion: with rank 3 taken first it offers 2, and a suggested rank already taken is
  // refused like a typed one.
  const QString defaultAnswer = QString::number(state.ComplementCount + 1);
  QString prompt = QStringLiteral("Entrez le rang de la lame à compléter (entre 1 et 5)");
  for (;;) {
    const std::optional<QString> answer = asker.ask(prompt, title, defaultAnswer);
    if (!answer) return std::nullopt;
    const int rank = rankFromAnswer(answer->toStdString());
    if (rank == 0) {
      prompt += QStringLiteral("\r\n Valeur erronée.");
    } else if (state.ComplementTaken[rank] == 1) {
      prompt += QStringLiteral("\r\n Déjà Pris.");
    } else {
      return rank;
    }
  }
}

}  // namespace cross
