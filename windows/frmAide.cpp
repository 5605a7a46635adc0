/*
 * Builds the reading window and its text's context menu, and turns the reader's choices into
 * signals. Copying and selecting act directly on the text box, while saving, printing, the journal
 * and the spread's picture are only asked for, so the window does nothing on those until something
 * is connected. The window deletes itself once closed, and closed() announces that beforehand.
 */
#include "windows/frmAide.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

#include "windows/DesignControls.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/GameActions.h"
#include "windows/TextSize.h"
#include "windows/Twips.h"
#include "windows/WindowDesign.h"
#include "windows/WindowSizes.h"

namespace windows {

frmAide::frmAide()
    : QWidget(nullptr, kCloseBoxOnly),
      text1_(designControl<QPlainTextEdit>(this, "Text1", "Aides pour le Jeu Valpernoise.",
                                           {45, 45, 4695, 8520},
                                           {.text = QColor(0x00, 0x00, 0xFF)})) {
  setObjectName(QStringLiteral("frmAide"));
  // The window must be allocated with new, and a pointer to it must not be used after it has
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  // Shown beside the game without taking the keyboard from the control the player pressed.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowTitle(QStringLiteral("Aide"));
  setFont(defaultFont());
  // 4800 by 8610 twips give 320 by 574 pixels.
  resize(pixelSize(designSize("frmAide")));
  setBackground(this, QColor(0xFF, 0x00, 0x00));

  setTextBoxBackground(text1_, QColor(0xFF, 0xFF, 0x00));
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setTabChangesFocus(true);
  text1_->setFocus();
  followTextSize(text1_);

  // No control is added to the design: saving and printing are keys and the text's menu.
  text1_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(text1_, &QWidget::customContextMenuRequested, this, &frmAide::showTextMenu);
  auto* save = new QAction(QStringLiteral("Enregistrer la lecture…"), this);
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, &frmAide::saveAsked);
  auto* print = new QAction(QStringLiteral("Imprimer…"), this);
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, &frmAide::printAsked);
  // Adding them to the window makes their shortcuts work without the menu, and showTextMenu takes
  // them from this same list.
  addActions({save, print});
  // Kept out of the window's action list, since showTextMenu places it separately and it would
  // otherwise appear twice.
  copySpread_ = new QAction(QStringLiteral("Copier l'image du tirage"), this);
  copySpread_->setEnabled(false);
  connect(copySpread_, &QAction::triggered, this, &frmAide::spreadImageAsked);
}

void frmAide::showTextMenu(const QPoint& place) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("Copier"), QKeySequence::Copy, text1_, &QPlainTextEdit::copy)
      ->setEnabled(text1_->textCursor().hasSelection());
  menu.addAction(QStringLiteral("Tout sélectionner"), QKeySequence::SelectAll, text1_,
                 &QPlainTextEdit::selectAll);
  menu.addAction(copySpread_);
  menu.addSeparator();
  // This must stay above the local variable `actions`, which hides QWidget::actions() from its
  // declaration on.
  menu.addActions(actions());
  menu.addSeparator();
  // Ctrl+J belongs to the whole program; the menu only shows it.
  menu.addAction(QStringLiteral("Journal des tirages…\tCtrl+J"), this, &frmAide::journalAsked);
  GameActions& actions = GameActions::shared();
  actions.askNoteOffer();
  menu.addAction(actions.addNote());
  // A disabled "Ajouter une note…" says why in its tooltip.
  menu.setToolTipsVisible(true);
  // exec() blocks until the menu is dismissed, so the menu can live on the stack.
  menu.exec(text1_->mapToGlobal(place));
}

void frmAide::setReading(const std::string& reading) {
  text1_->setPlainText(displayText(reading));
}

void frmAide::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Sent only for an accepted close. Deletion is deferred, so the window still exists while
  // directly connected slots run.
  if (event->isAccepted()) emit closed();
}

}  // namespace windows
