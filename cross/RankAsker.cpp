#include "cross/RankAsker.h"

#include <QInputDialog>

#include "cross/CrossState.h"
#include "cross/RankAnswer.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"

namespace cross {

QString DialogRankAsker::ask(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) {
  QInputDialog dialog(parent_);
  dialog.setFont(windows::defaultFont());
  dialog.setWindowTitle(title);
  dialog.setLabelText(windows::displayText(prompt.toStdString()));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(defaultAnswer);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue();
}

int askFreeRank(RankAsker& asker, const CrossState& state) {
  const QString title = QStringLiteral("Lames complémentaires");
  const QString defaultAnswer = QString::number(state.ComplementCount + 1);
  QString prompt = QStringLiteral("Entrez le rang de la lame à compléter (entre 1 et 5)");
  for (;;) {
    const int rank = rankFromAnswer(asker.ask(prompt, title, defaultAnswer).toStdString());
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
