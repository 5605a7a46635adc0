/*
 * Keeps the reading window and the enlarged card, each made on first use and shared by its
 * callers. Showing a card also brings up the reading window, and putting the card away returns the
 * player to it. Guarded pointers tell whether a window exists.
 */
#include "app/SharedWindows.h"

#include "app/Pictures.h"
#include "app/WindowManagerClose.h"
#include "engine/Lancement.h"

namespace app {

SharedWindows::SharedWindows(engine::Lancement& lancement) : lancement_(lancement) {}

SharedWindows::~SharedWindows() {
  delete readingWindow_;
  delete enlargedCard_;
}

frmAide& SharedWindows::readingWindow() {
  if (!readingWindow_) {
    readingWindow_ = new frmAide;
    // Closed by its close box: the next use loads it afresh with its design values.
    QObject::connect(readingWindow_, &frmAide::closed, readingWindow_,
                     [this] { readingWindow_.clear(); });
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
  // Deleting the window also nulls the guarded pointer, so isReadingWindowLoaded() turns false and
  // the next use makes a new one.
  delete readingWindow_;
}

void SharedWindows::ShowEnlargedCard(int k) {
  const int slot = lancement_.SlotAt(k);
  // Slot 0 stands for no card: nothing is shown or made.
  if (slot == 0) return;
  if (!enlargedCard_) {
    enlargedCard_ = new frmCarte;
    QObject::connect(enlargedCard_, &frmCarte::pictureClicked, enlargedCard_,
                     [this] { putEnlargedCardAway(); });
    leaveOnWindowManagerClose(enlargedCard_, [this] { putEnlargedCardAway(); });
  }
  showCard(*enlargedCard_->Image1(), lancement_, slot);
  // Comes before the card is raised, otherwise the reading window would cover it.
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

void SharedWindows::putEnlargedCardAway() {
  // Hidden, not deleted, so the next card reuses the window. Called only from the card window's
  // own handlers, when the pointer is set.
  enlargedCard_->hide();
  showReadingWindow();
}

}  // namespace app
