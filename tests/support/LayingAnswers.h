#pragma once
// The player's answers to "Poser mes lames" (windows/LayCardsDialog.h) in the tests of the games
// that open it: the cards clicked in order, then the button that closes it.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "spreads/LayCardsDialog.h"

namespace testsupport {

// Answers the next "Poser mes lames" with `cards`, then presses `close`; `opened`, when given,
// counts the dialogs answered.
inline void answerLaying(std::vector<int> cards, QString close = QStringLiteral("Valider"),
                         int* opened = nullptr) {
  QTimer::singleShot(0, [cards, close, opened] {
    auto* dialog = qobject_cast<spreads::LayCardsDialog*>(QApplication::activeModalWidget());
    if (!dialog) qFatal("no \"Poser mes lames\" open");
    if (opened) ++*opened;
    for (int card : cards) dialog->cardButton(card)->click();
    for (auto* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == close) button->click();
    }
    if (dialog->isVisible()) {  // "Valider" still disabled: the cards did not fill the positions
      dialog->reject();
      QFAIL("\"Poser mes lames\" left open");
    }
  });
}

// Ctrl+L on the game screen `screen`, made the active window first as a player's click makes it.
// Answer the dialog (answerLaying) after this has activated the screen and before the key.
inline bool activate(QWidget* screen) {
  screen->activateWindow();
  return QTest::qWaitForWindowActive(screen);
}

// The game screen's "Poser mes lames…", as its context menu offers it.
inline QAction* layingAction(QWidget* screen) {
  for (QAction* action : screen->actions()) {
    if (QString(action->text()).remove(u'&') == QStringLiteral("Poser mes lames…")) return action;
  }
  qFatal("no \"Poser mes lames…\" offered");
}

}  // namespace testsupport
