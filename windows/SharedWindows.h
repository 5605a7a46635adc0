#pragma once
// The two windows that the games share: the reading window and the enlarged card. A window
// that is not loaded is created, hidden and with its design values, the first time it is used.

#include <QPointer>

#include "windows/frmAide.h"
#include "windows/frmCarte.h"

namespace engine {
class Lancement;
}

namespace windows {

class SharedWindows {
 public:
  explicit SharedWindows(engine::Lancement& lancement);
  ~SharedWindows();
  SharedWindows(const SharedWindows&) = delete;
  SharedWindows& operator=(const SharedWindows&) = delete;

  // The reading window, loaded hidden with its design values when it is not loaded.
  frmAide& readingWindow();
  bool isReadingWindowLoaded() const;
  // Loads the reading window if needed, makes it visible and brings it to the front.
  void showReadingWindow();
  // Closes the reading window; its caption, text, size and place are gone.
  void unloadReadingWindow();

  // Shows the card of position k enlarged, in front of the reading window. Does nothing for a
  // position that holds no card.
  void ShowEnlargedCard(int k);
  // The enlarged-card window, or nullptr before the first ShowEnlargedCard.
  frmCarte* enlargedCardWindow() const;
  // Hides the enlarged-card window (leaving a game).
  void hideEnlargedCard();

 private:
  void putEnlargedCardAway();

  engine::Lancement& lancement_;
  QPointer<frmAide> readingWindow_;
  QPointer<frmCarte> enlargedCard_;
};

}  // namespace windows
