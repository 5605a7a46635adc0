/*
 * Makes the application's QActions and connects the few that need nothing from outside: the three
 * text size commands and the Qt information box. Menus and windows hold the same action objects,
 * so a change of enabled state or tooltip made here shows wherever the action appears. A key works
 * only in a program where its action has been added to some widget, which offerKeys() does for a
 * window.
 */
#include "windows/GameActions.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "windows/TextSize.h"

namespace windows {

namespace {

// The default context makes a key work whichever window of the application is active;
// Qt::WindowShortcut limits it to the windows that the action was added to.
QAction* makeAction(QObject* parent, const char* text, QList<QKeySequence> keys = {},
                    Qt::ShortcutContext context = Qt::ApplicationShortcut) {
  auto* action = new QAction(QString::fromUtf8(text), parent);
  action->setShortcuts(keys);
  action->setShortcutContext(context);
  return action;
}

}  // namespace

GameActions& GameActions::shared() {
  static QPointer<GameActions> actions;
  // The application owns the object, and the QPointer turns null when it is deleted, so a later
  // application in the same process would get a new set. An application must exist at the call.
  if (!actions) actions = new GameActions(QCoreApplication::instance());
  return *actions;
}

// The keys shown in the menus are the first of each action; the platform's zoom keys and Ctrl+=
// (for the keyboards where "+" needs Shift) enlarge too.
GameActions::GameActions(QObject* parent)
    : QObject(parent),
      journal_(makeAction(this, "&Journal des tirages…", {QKeySequence(Qt::CTRL | Qt::Key_J)})),
      statistics_(makeAction(this, "&Statistiques…")),
      addNote_(makeAction(this, "Ajouter une &note…")),
      exportJournal_(makeAction(this, "E&xporter le journal…")),
      importJournal_(makeAction(this, "I&mporter un journal…")),
      // Window keys: the journal window saves and prints its own entry with the same keys.
      saveReading_(
          makeAction(this, "&Enregistrer la lecture…", {QKeySequence::Save}, Qt::WindowShortcut)),
      printReading_(makeAction(this, "&Imprimer…", {QKeySequence::Print}, Qt::WindowShortcut)),
      keepReadings_(makeAction(this, "&Garder les tirages")),
      largerText_(
          makeAction(this, "&Agrandir le texte",
                     {QKeySequence(QStringLiteral("Ctrl++")),
                      QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QKeySequence::ZoomIn)})),
      smallerText_(makeAction(
          this, "&Réduire le texte",
          {QKeySequence(QStringLiteral("Ctrl+-")), QKeySequence(QKeySequence::ZoomOut)})),
      normalText_(
          makeAction(this, "&Taille normale du texte", {QKeySequence(QStringLiteral("Ctrl+0"))})),
      help_(makeAction(this, "&Aide", {QKeySequence(Qt::Key_F1)})),
      keys_(makeAction(this, "&Raccourcis clavier")),
      about_(makeAction(this, "À &propos du Jeu Valpernoise")),
      aboutQt_(makeAction(this, "À propos de &Qt")) {
  // Each key once, though the platform's zoom keys may repeat those above.
  for (QAction* action : {largerText_, smallerText_}) {
    QList<QKeySequence> keys;
    for (const QKeySequence& key : action->shortcuts()) {
      // A standard key with no binding on this platform gives an empty sequence. The order is
      // kept: Ctrl++, Ctrl+=, Ctrl++ becomes Ctrl++, Ctrl+=, so the menu still shows the first.
      if (!key.isEmpty() && !keys.contains(key)) keys.append(key);
    }
    action->setShortcuts(keys);
  }
  keepReadings_->setCheckable(true);
  keepReadings_->setChecked(true);
  setReadingShown(false);
  setNoteOffered(false);

  TextSize& size = TextSize::shared();
  // The step is read at each trigger, not captured once, so enlarging starts from the current size
  // even when something else has changed it.
  connect(largerText_, &QAction::triggered, &size, [&size] { size.setStep(size.step() + 1); });
  connect(smallerText_, &QAction::triggered, &size, [&size] { size.setStep(size.step() - 1); });
  connect(normalText_, &QAction::triggered, &size, [&size] { size.setStep(0); });
  connect(aboutQt_, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void GameActions::offerKeys(QWidget* window, bool withSaving) const {
  window->addActions({journal_, largerText_, smallerText_, normalText_, help_});
  // A window with its own Ctrl+S must pass false: two enabled actions with the same key in one
  // window are ambiguous to Qt, and neither would be triggered.
  if (withSaving) window->addActions({saveReading_, printReading_});
}

void GameActions::setReadingShown(bool shown) const {
  saveReading_->setEnabled(shown);
  printReading_->setEnabled(shown);
}

void GameActions::setNoteOffered(bool offered, const QString& why) const {
  addNote_->setEnabled(offered);
  // With an empty tooltip QAction falls back on its own text, so an old reason does not linger
  // once the note is offered.
  addNote_->setToolTip(offered ? QString() : why);
  addNote_->setStatusTip(offered ? QString() : why);
}

}  // namespace windows
