#include "windows/SharedWindows.h"

#include "engine/GameText.h"
#include "engine/Lancement.h"
#include "windows/Pictures.h"
#include "windows/ReadingExport.h"
#include "windows/WindowManagerClose.h"

namespace windows {

SharedWindows::SharedWindows(engine::Lancement& lancement) : lancement_(lancement) {}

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
    frmAide* window = readingWindow_;
    QObject::connect(window, &frmAide::readingSet, window, [this, window](const std::string& text) {
      lancement_.NoteShown(window->windowTitle().toStdString(), text);
    });
    QObject::connect(window, &frmAide::saveAsked, window, [this, window] {
      askAndSaveReading(window, shownReading(), QStringLiteral("lecture.txt"));
    });
    QObject::connect(window, &frmAide::printAsked, window,
                     [this, window] { askAndPrintReading(window, shownReading()); });
    QObject::connect(window, &frmAide::journalAsked, window, [this] { showJournal(); });
  }
  return *readingWindow_;
}

bool SharedWindows::isReadingWindowLoaded() const {
  return !readingWindow_.isNull();
}

void SharedWindows::showReadingWindow() {
  frmAide& window = readingWindow();
  window.show();
  window.raise();
  window.activateWindow();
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
    leaveOnWindowManagerClose(enlargedCard_, [this] { putEnlargedCardAway(); });
  }
  showCard(*enlargedCard_->Image1(), lancement_, slot);
  showReadingWindow();
  enlargedCard_->show();
  enlargedCard_->raise();
  enlargedCard_->activateWindow();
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
    journal_ = new JournalWindow(*store_);
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

QString SharedWindows::shownReading() {
  const frmAide& window = readingWindow();
  const std::string text = window.Text1()->toPlainText().toStdString();
  return QString::fromStdString(
      engine::gameText(lancement_.CurrentGame(), {{window.windowTitle().toStdString(), text}}));
}

void SharedWindows::putEnlargedCardAway() {
  enlargedCard_->hide();
  showReadingWindow();
}

}  // namespace windows
