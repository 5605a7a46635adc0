#include "menus/GameSizeMenu.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "menus/GameSize.h"
#include "windows/WindowPlacement.h"

namespace menus {

namespace {

// "150 %", with the narrow no-break space that French sets before the sign.
QString sizeName(int percent) {
  return QStringLiteral("%1\u202F%").arg(percent);
}

// The window the player is in, for the box and the screen.
QWidget* playersWindow(QWidget* fallback) {
  QWidget* active = QApplication::activeWindow();
  return active ? active : fallback;
}

// Keeps `percent` and offers to start the game again with it.
void choose(QMenu* menu, int percent) {
  if (percent == chosenGameSize()) return;
  QWidget* parent = playersWindow(menu);
  if (!chooseGameSize(percent)) {
    QMessageBox::warning(parent, QStringLiteral("Taille du jeu"),
                         QStringLiteral("La taille %1 n'a pas pu être gardée dans les réglages.")
                             .arg(sizeName(percent)));
    return;
  }
  // Back to the size of this run: nothing to start again.
  if (percent == runningGameSize()) return;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Taille du jeu"),
                  QStringLiteral("Le jeu prendra la taille %1 à son prochain démarrage.")
                      .arg(sizeName(percent)),
                  QMessageBox::NoButton, parent);
  box.setInformativeText(
      QStringLiteral("Redémarrer le jeu maintenant ? La partie en cours sera interrompue."));
  QPushButton* now =
      box.addButton(QStringLiteral("Redémarrer maintenant"), QMessageBox::AcceptRole);
  QPushButton* later = box.addButton(QStringLiteral("Plus tard"), QMessageBox::RejectRole);
  box.setDefaultButton(later);
  box.setEscapeButton(later);
  box.exec();
  if (box.clickedButton() == now && !restartGame()) {
    QMessageBox::warning(parent, QStringLiteral("Taille du jeu"),
                         QStringLiteral("Le jeu n'a pas pu être redémarré : la taille %1 sera "
                                        "prise au prochain démarrage.")
                             .arg(sizeName(percent)));
  }
}

// The items for the sizes that fit the work area of the player's screen.
void fill(QMenu* menu) {
  menu->clear();
  delete menu->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  const int chosen = chosenGameSize();
  for (const int percent : fittingGameSizes(windows::workArea(playersWindow(menu)).size())) {
    QAction* item = menu->addAction(sizeName(percent));
    item->setCheckable(true);
    item->setChecked(percent == chosen);
    item->setData(percent);
    item->setStatusTip(
        QStringLiteral("Le jeu à %1 de la taille que donne le bureau").arg(sizeName(percent)));
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, menu, [menu, percent] { choose(menu, percent); });
  }
}

}  // namespace

QMenu* addGameSizeMenu(QMenu& parent) {
  QMenu* menu = parent.addMenu(QStringLiteral("Taille du &jeu"));
  menu->setObjectName(QStringLiteral("gameSizeMenu"));
  menu->setAccessibleName(QStringLiteral("Taille du jeu"));
  fill(menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { fill(menu); });
  return menu;
}

}  // namespace menus
