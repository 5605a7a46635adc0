#include "windows/SharedWindows.h"

#include <QApplication>
#include <QShortcut>

#include "engine/Lancement.h"
#include "windows/Pictures.h"
#include "windows/ReadingExport.h"
#include "windows/WindowManagerClose.h"

namespace windows {

namespace {

const QKeySequence kReadingKey(Qt::Key_F6);

// Makes `control`'s window the active one and gives `control` the keyboard focus.
void focusControl(QWidget* control) {
  control->window()->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
}

}  // namespace

SharedWindows::SharedWindows(engine::Lancement& lancement)
    : lancement_(lancement), faces_(windows::cardImages(lancement)) {}

SharedWindows::~SharedWindows() {
  delete readingWindow_;
  delete enlargedCard_;
  delete journal_;
}

frmAide& SharedWindows::readingWindow() {
  if (!readingWindow_) {
    readingWindow_ = new frmAide;
    // Closed by its close box: the next use loads it afresh with its design values.
    QObject::connect(readingWindow_, &frmAide::closed, readingWindow_,
                     [this] { readingWindow_.clear(); });
    auto* back = new QShortcut(kReadingKey, readingWindow_);
    QObject::connect(back, &QShortcut::activated, readingWindow_, [this] { leaveReadingText(); });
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
}

void SharedWindows::showReadingWindow() {
  frmAide& window = readingWindow();
  window.show();
  window.raise();
}

void SharedWindows::offerReadingKey(QWidget* screen) {
  auto* key = new QShortcut(kReadingKey, screen);
  QObject::connect(key, &QShortcut::activated, screen,
                   [this, screen] { focusReadingText(screen); });
}

void SharedWindows::focusReadingText(QWidget* screen) {
  readingFrom_ = screen->focusWidget() ? screen->focusWidget() : screen;
  showReadingWindow();
  focusControl(readingWindow().Text1());
}

void SharedWindows::leaveReadingText() {
  if (readingFrom_) focusControl(readingFrom_);
}

void SharedWindows::unloadReadingWindow() {
  delete readingWindow_;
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
  }
  enlargedFrom_ = QApplication::focusWidget();
  showCard(*enlargedCard_->Image1(), lancement_, slot);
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
  if (!store_) return;
  if (journal_) {
    journal_->refresh();
  } else {
    journal_ = new JournalWindow(*store_, faces_);
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

Reading SharedWindows::shownReading() {
  const frmAide& window = readingWindow();
  const std::string text = window.Text1()->toPlainText().toStdString();
  Reading reading{std::nullopt, {{window.windowTitle().toStdString(), text}}};
  if (const engine::GameRecord* game = lancement_.CurrentGame()) reading.game = *game;
  return reading;
}

void SharedWindows::putEnlargedCardAway() {
  enlargedCard_->hide();
  showReadingWindow();
  readingWindow().activateWindow();
}

void SharedWindows::putEnlargedCardAwayByKey() {
  enlargedCard_->hide();
  showReadingWindow();
  if (enlargedFrom_) focusControl(enlargedFrom_);
}

}  // namespace windows
