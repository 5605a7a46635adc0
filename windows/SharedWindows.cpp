/*
 * Keeps one reading window, one enlarged card and one journal window for the games, each made at
 * first use and held by a QPointer, so that a window destroyed elsewhere reads as null and is made
 * again. The shared game actions and the windows' own signals lead to the methods here, which take
 * the game in progress from lancement_ and the journal from store_. A reading that is saved,
 * printed or copied as a picture comes from shownReading(). journalPages_ is a raw pointer, good
 * only while journal_ is set, so test journal_ before using it.
 */
#include "windows/SharedWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QShortcut>

#include "engine/Lancement.h"
#include "journal/JournalStore.h"
#include "windows/GameActions.h"
#include "windows/JournalTransfer.h"
#include "windows/Pictures.h"
#include "windows/ReadingExport.h"
#include "windows/WindowManagerClose.h"

namespace windows {

namespace {

// One key goes into the reading text and back: a QShortcut answers in its own window by default,
// so the game screen's and the reading window's do not clash.
const QKeySequence kReadingKey(Qt::Key_F6);

// Makes `control`'s window the active one and gives `control` the keyboard focus.
void focusControl(QWidget* control) {
  control->window()->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// faces_ keeps a reference to `lancement`, which must outlive this object and each copy of faces_.
// `windows::` is needed because the member cardImages() hides the free function.
SharedWindows::SharedWindows(engine::Lancement& lancement)
    : lancement_(lancement), faces_(windows::cardImages(lancement)) {
  connectGameActions();
}

void SharedWindows::connectGameActions() {
  const GameActions& actions = GameActions::shared();
  // The actions are shared and can outlive this object; with connections_ as context, the lambdas
  // that hold `this` are disconnected when it is destroyed.
  QObject* context = &connections_;
  QObject::connect(actions.journal(), &QAction::triggered, context, [this] { showJournal(); });
  QObject::connect(actions.statistics(), &QAction::triggered, context, [this] {
    showJournal();
    // Without a store or a maker showJournal() opens nothing, and journal_ is still null here.
    if (journal_) journalPages_->showStatistics();
  });
  QObject::connect(actions.saveReading(), &QAction::triggered, context,
                   [this] { askAndSaveReading(&readingWindow(), shownReading(), faces_); });
  QObject::connect(actions.printReading(), &QAction::triggered, context,
                   [this] { askAndPrintReading(&readingWindow(), shownReading(), faces_); });
  QObject::connect(actions.keepReadings(), &QAction::toggled, context,
                   [this](bool keep) { setKeeping(keep); });
  QObject::connect(actions.addNote(), &QAction::triggered, context, [this] { showNote(); });
  QObject::connect(&actions, &GameActions::noteOfferAsked, context, [this] { offerNote(); });
  QObject::connect(actions.exportJournal(), &QAction::triggered, context, [this] {
    if (store_) askAndExportJournal(QApplication::activeWindow(), *store_);
  });
  QObject::connect(actions.importJournal(), &QAction::triggered, context, [this] {
    // The test order matters: the import runs whether or not the journal is open, and only the
    // refresh depends on the window.
    if (store_ && askAndImportJournal(QApplication::activeWindow(), *store_) && journal_) {
      journalPages_->refresh();
    }
  });
}

// The first case that fits wins. An entry the store holds is offered even if the store is not
// usable; an unusable store is tested before a missing entry, so that the entry is not reported as
// deleted. With entry 12 no longer held in a usable store, the answer is "supprimé"; with entry 0
// and keeping on, it is that the game will be kept from its first card read.
void SharedWindows::offerNote() {
  const GameActions& actions = GameActions::shared();
  if (!store_ || !makeJournal_) {
    actions.setNoteOffered(false, QStringLiteral("Aucun journal des tirages n'est tenu."));
  } else if (!lancement_.CurrentGame()) {
    actions.setNoteOffered(false, QStringLiteral("Aucun tirage n'est en cours : une note s'écrit "
                                                 "aussi sur la page d'un tirage du journal."));
  } else if (lancement_.CurrentEntry() != 0 && store_->holds(lancement_.CurrentEntry())) {
    actions.setNoteOffered(true);
  } else if (!store_->usable()) {
    actions.setNoteOffered(
        false, QStringLiteral("Le journal des tirages ne peut pas être écrit dans cette séance."));
  } else if (lancement_.CurrentEntry() != 0) {
    actions.setNoteOffered(false, QStringLiteral("Le tirage en cours a été supprimé du journal."));
  } else if (!store_->keeping()) {
    actions.setNoteOffered(false, QStringLiteral("Les tirages ne sont pas gardés : cochez « "
                                                 "Garder les tirages » dans le menu Journal."));
  } else {
    actions.setNoteOffered(false, QStringLiteral("Le tirage en cours est gardé dans le journal "
                                                 "dès sa première lame lue."));
  }
}

void SharedWindows::showNote() {
  const long long entry = lancement_.CurrentEntry();
  // Entry 0 means the game in progress has no entry yet, so the journal is not even opened.
  if (entry == 0) return;
  showJournal();
  if (journal_) journalPages_->showNote(entry);
}

void SharedWindows::setJournalStore(journal::JournalStore* store) {
  // Set before the action is changed: setChecked() may call setKeeping() at once, which must
  // compare with the new store and not write to the former one.
  store_ = store;
  GameActions::shared().keepReadings()->setChecked(!store_ || store_->keeping());
}

// The menus' "Garder les tirages" and the journal window's "Ne plus garder les tirages" say the
// same setting.
void SharedWindows::setKeeping(bool keep) {
  // The action and the check box set each other, in opposite senses. The loop ends because Qt
  // emits toggled only when the state changes.
  if (store_ && store_->keeping() != keep) store_->setKeeping(keep);
  if (journal_) {
    if (auto* stop = journal_->findChild<QCheckBox*>(QStringLiteral("stopKeeping"))) {
      stop->setChecked(!keep);
    }
  }
}

SharedWindows::~SharedWindows() {
  if (readingWindow_) GameActions::shared().setReadingShown(false);
  GameActions::shared().setNoteOffered(false);
  // These windows are made here without a parent, so they are deleted here; one already gone is
  // null, which delete accepts.
  delete readingWindow_;
  delete enlargedCard_;
  delete journal_;
}

frmAide& SharedWindows::readingWindow() {
  if (!readingWindow_) {
    readingWindow_ = new frmAide;
    // Its own save and print keys save and print the reading, as the bars' do.
    GameActions::shared().offerKeys(readingWindow_, false);
    // Closed by its close box: the next use loads it afresh with its design values.
    QObject::connect(readingWindow_, &frmAide::closed, readingWindow_, [this] {
      // Cleared at once, so that the next readingWindow() makes a new window even while the closed
      // one still exists.
      readingWindow_.clear();
      GameActions::shared().setReadingShown(false);
    });
    auto* back = new QShortcut(kReadingKey, readingWindow_);
    QObject::connect(back, &QShortcut::activated, readingWindow_, [this] { leaveReadingText(); });
    // The raw pointer is fine to capture: `window` is also the connection's context, so the lambda
    // cannot run after it is destroyed.
    frmAide* window = readingWindow_;
    QObject::connect(window, &frmAide::saveAsked, window,
                     [this, window] { askAndSaveReading(window, shownReading(), faces_); });
    QObject::connect(window, &frmAide::printAsked, window,
                     [this, window] { askAndPrintReading(window, shownReading(), faces_); });
    QObject::connect(window, &frmAide::spreadImageAsked, window,
                     [this] { copySpreadImage(shownReading(), faces_); });
    QObject::connect(window, &frmAide::journalAsked, window, [this] { showJournal(); });
  }
  return *readingWindow_;
}

bool SharedWindows::isReadingWindowLoaded() const {
  return !readingWindow_.isNull();
}

void SharedWindows::setReading(const std::string& text) {
  frmAide& window = readingWindow();
  window.setReading(text);
  const engine::GameRecord* game = lancement_.CurrentGame();
  window.copySpreadAction()->setEnabled(game && !game->cards.empty());
  // The journal keeps the game from the text that shows its first card read.
  offerNote();
}

void SharedWindows::showReadingWindow() {
  frmAide& window = readingWindow();
  window.show();
  window.raise();
  GameActions::shared().setReadingShown(true);
}

void SharedWindows::offerReadingKey(QWidget* screen) {
  auto* key = new QShortcut(kReadingKey, screen);
  QObject::connect(key, &QShortcut::activated, screen,
                   [this, screen] { focusReadingText(screen); });
}

void SharedWindows::focusReadingText(QWidget* screen) {
  // Noted before the focus moves. A screen where no control has had the focus gets it back itself.
  readingFrom_ = screen->focusWidget() ? screen->focusWidget() : screen;
  showReadingWindow();
  focusControl(readingWindow().Text1());
}

void SharedWindows::leaveReadingText() {
  // Null before the first F6, or once the control has been destroyed; the focus then stays where
  // it is.
  if (readingFrom_) focusControl(readingFrom_);
}

void SharedWindows::unloadReadingWindow() {
  // The QPointer becomes null by itself on deletion, so the next use loads a new window.
  delete readingWindow_;
  GameActions::shared().setReadingShown(false);
}

void SharedWindows::ShowEnlargedCard(int k) {
  const int slot = lancement_.SlotAt(k);
  if (slot == 0) return;
  if (!enlargedCard_) {
    enlargedCard_ = new frmCarte;
    QObject::connect(enlargedCard_, &frmCarte::pictureClicked, enlargedCard_,
                     [this] { putEnlargedCardAway(); });
    QObject::connect(enlargedCard_, &frmCarte::putAwayByKey, enlargedCard_,
                     [this] { putEnlargedCardAwayByKey(); });
    leaveOnWindowManagerClose(enlargedCard_, [this] { putEnlargedCardAway(); });
    GameActions::shared().offerKeys(enlargedCard_);
  }
  // Must be read before activateWindow() below takes the focus from the control.
  enlargedFrom_ = QApplication::focusWidget();
  showCard(*enlargedCard_->Image1(), lancement_, slot);
  // Shown before the card, which is then raised over it.
  showReadingWindow();
  enlargedCard_->show();
  enlargedCard_->raise();
  enlargedCard_->activateWindow();
  enlargedCard_->setFocus();  // the window takes Escape and Enter itself
}

frmCarte* SharedWindows::enlargedCardWindow() const {
  return enlargedCard_;
}

void SharedWindows::hideEnlargedCard() {
  if (enlargedCard_) enlargedCard_->hide();
}

void SharedWindows::showJournal() {
  if (!store_ || !makeJournal_) return;
  if (journal_) {
    journalPages_->refresh();
  } else {
    journalPages_ = makeJournal_(*store_, faces_);
    journal_ = journalPages_->widget();
    // The window saves and prints its own entry.
    GameActions::shared().offerKeys(journal_, false);
    // The box is found by its object name; a journal window without one simply lacks this link.
    if (auto* stop = journal_->findChild<QCheckBox*>(QStringLiteral("stopKeeping"))) {
      QObject::connect(stop, &QCheckBox::toggled, journal_, [](bool stopped) {
        GameActions::shared().keepReadings()->setChecked(!stopped);
      });
    }
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

Reading SharedWindows::shownReading() {
  const engine::GameRecord* game = lancement_.CurrentGame();
  // The game's last text under the caption it gave it: the window keeps a complement's caption
  // over the synthesis shown after it, and the player may have typed into the window.
  if (game && !game->texts.empty()) return {*game, {game->texts.back()}};
  // May load the window, hidden, just to read its caption and text, which is why this method is
  // not const.
  const frmAide& window = readingWindow();
  const std::string text = window.Text1()->toPlainText().toStdString();
  Reading reading{std::nullopt, {{window.windowTitle().toStdString(), text}}};
  if (game) reading.game = *game;
  return reading;
}

// Reached only through the enlarged card's own handlers, so enlargedCard_ is set. The window is
// hidden, not deleted, and serves again for the next card.
void SharedWindows::putEnlargedCardAway() {
  enlargedCard_->hide();
  showReadingWindow();
  readingWindow().activateWindow();
}

void SharedWindows::putEnlargedCardAwayByKey() {
  enlargedCard_->hide();
  showReadingWindow();
  // Comes last, so that the game's window, not the reading window, ends up active.
  if (enlargedFrom_) focusControl(enlargedFrom_);
}

}  // namespace windows
