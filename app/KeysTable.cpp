/*
 * Lists the keyboard shortcuts in a window with a two-column table. The rows come from gameKeys:
 * first fixed texts, then one row for each of several shared menu actions, whose keys and names
 * are read from the actions themselves. Changing a shortcut on one of those actions therefore
 * changes the table too, while a key handled elsewhere has to be corrected here by hand.
 */
#include "app/KeysTable.h"

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QTableWidget>
#include <QVBoxLayout>

#include "windows/GameActions.h"
#include "windows/WindowDesign.h"

namespace app {

namespace {

// A menu item's text as the table says it: without its mnemonic or its ellipsis.
QString plainText(const QAction* action) {
  // "&Imprimer…" becomes "Imprimer". The ellipsis is a single character, hence the chop of one;
  // three separate dots would stay.
  QString text = action->text();
  text.remove(QLatin1Char('&'));
  if (text.endsWith(QStringLiteral("…"))) text.chop(1);
  return text;
}

QString keysOf(const QAction* action) {
  QStringList keys;
  for (const QKeySequence& key : action->shortcuts()) {
    // Native text names the keys as the platform shows them to the player. Several shortcuts are
    // joined with commas, and an action without any gives an empty cell.
    keys << key.toString(QKeySequence::NativeText);
  }
  return keys.join(QStringLiteral(", "));
}

}  // namespace

QList<QPair<QString, QString>> gameKeys() {
  const windows::GameActions& actions = windows::GameActions::shared();
  QList<QPair<QString, QString>> keys{
      {QStringLiteral("F10, Alt"), QStringLiteral("Ouvre la barre de menus")},
      {QStringLiteral("Tab, Maj+Tab"), QStringLiteral("Passe d'une commande à l'autre")},
      {QStringLiteral("Flèches"),
       QStringLiteral("Parcourent les choix du menu, les lames d'un tirage et les menus")},
      {QStringLiteral("Espace"), QStringLiteral("Presse le bouton ou le choix qui a le focus")},
      {QStringLiteral("Entrée"),
       QStringLiteral("Presse « OK » ; valide les réponses du jeu des Questions ; "
                      "range la lame agrandie")},
      {QStringLiteral("Échap"),
       QStringLiteral("Retour au menu là où l'écran le propose (« Retour », « Fin ») ; "
                      "ferme la lame agrandie, le texte et le journal")},
      {QStringLiteral("F6"), QStringLiteral("Passe du jeu au texte de la lecture, et revient")},
      {QStringLiteral("→, Page suivante"), QStringLiteral("Les Cartes : la lame suivante")},
      {QStringLiteral("←, Page précédente"), QStringLiteral("Les Cartes : la lame précédente")},
      {QStringLiteral("Ctrl+L"), QStringLiteral("Poser mes lames, avant le premier tirage")},
      {QStringLiteral("Ctrl+Q"), QStringLiteral("Quitter, depuis le menu")},
      {QStringLiteral("Ctrl+C"), QStringLiteral("Journal : copie la lecture choisie")},
  };
  // This order is the order of the last rows. The shared actions must have their shortcuts and
  // texts by now, since both are copied as they stand.
  for (const QAction* action :
       {actions.help(), actions.journal(), actions.saveReading(), actions.printReading(),
        actions.largerText(), actions.smallerText(), actions.normalText()}) {
    keys.append({keysOf(action), plainText(action)});
  }
  return keys;
}

QWidget* showKeysTable() {
  auto* window = new QWidget(nullptr, windows::kCloseBoxOnly);
  window->setObjectName(QStringLiteral("KeysTable"));
  // The window has no parent, so closing it is what deletes it, with the table, layout and action
  // it owns. Each call makes a new window, and the caller must not use the pointer after the
  // close.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("Raccourcis clavier"));
  const QList<QPair<QString, QString>> keys = gameKeys();
  auto* table = new QTableWidget(static_cast<int>(keys.size()), 2, window);
  table->setObjectName(QStringLiteral("keys"));
  table->setAccessibleName(QStringLiteral("Raccourcis clavier"));
  table->setHorizontalHeaderLabels({QStringLiteral("Touche"), QStringLiteral("Effet")});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->hide();
  for (int row = 0; row < keys.size(); ++row) {
    // The table takes ownership of its items.
    table->setItem(row, 0, new QTableWidgetItem(keys[row].first));
    table->setItem(row, 1, new QTableWidgetItem(keys[row].second));
  }
  // Needs the rows filled in, since it measures their texts. The key column keeps that width, and
  // the effects column then stretches over the rest.
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(table);
  auto* close = new QAction(window);
  close->setShortcut(Qt::Key_Escape);
  QObject::connect(close, &QAction::triggered, window, &QWidget::close);
  // A shortcut works only once its action belongs to a widget: without this line Escape would do
  // nothing here.
  window->addAction(close);
  windows::GameActions::shared().offerKeys(window);
  window->resize(640, 480);
  window->show();
  // Showing alone may leave the window behind the others or without the keyboard, and Escape needs
  // the focus here.
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace app
