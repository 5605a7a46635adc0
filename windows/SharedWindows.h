#pragma once
// The windows that the games share: the reading window, the enlarged card and the journal, whose
// window the program's maker makes (JournalPages.h). A window that is not loaded is created,
// hidden and with its design values, the first time it is used. Its reading is saved and printed
// from here.

#include <QObject>
#include <QPointer>

#include "windows/JournalPages.h"
#include "windows/ReadingPage.h"
#include "windows/frmAide.h"
#include "windows/frmCarte.h"

namespace engine {
class Lancement;
}
namespace journal {
class JournalStore;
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
  // Puts `text` into the reading window (loaded hidden if needed); the game that composed it has
  // noted it in the game in progress. "Copier l'image du tirage" is offered once a card lies.
  void setReading(const std::string& text);
  // Loads the reading window if needed, makes it visible and brings it to the front; the keyboard
  // stays with the control the player pressed.
  void showReadingWindow();
  // Gives the game screen `screen` the key F6, which moves the keyboard focus into the reading
  // text; F6 there gives it back to the control that had it in the game.
  void offerReadingKey(QWidget* screen);
  // Closes the reading window; its caption, text, size and place are gone.
  void unloadReadingWindow();

  // Shows the card of position k enlarged, in front of the reading window, with the keyboard
  // focus. Does nothing for a position that holds no card. A click on it puts it away and makes
  // the reading window the active one; Escape or Enter puts it away and gives the focus back to
  // the control that had it, the card's picture.
  void ShowEnlargedCard(int k);
  // The enlarged-card window, or nullptr before the first ShowEnlargedCard.
  frmCarte* enlargedCardWindow() const;
  // Hides the enlarged-card window (leaving a game).
  void hideEnlargedCard();

  // What makes the journal window; without it (the default) there is none.
  void setJournalMaker(JournalMaker maker) { makeJournal_ = std::move(maker); }
  // The journal the journal window shows; nullptr (the default): no journal window. Not owned.
  // "Garder les tirages" (GameActions.h) shows and sets whether it keeps the readings.
  void setJournalStore(journal::JournalStore* store);
  journal::JournalStore* journalStore() const { return store_; }
  // Opens the journal window, or brings it to the front with its entries read again.
  void showJournal();
  // "Ajouter une note…": opens the journal window at the note of the game in progress.
  void showNote();
  // The journal window, or nullptr while it is not open.
  QWidget* journalWindow() const { return journal_; }

  // The reading shown in the reading window as it is saved, printed and copied: the game in
  // progress with the last text it showed, under the caption the game gave it (the journal's);
  // before the game has shown a text, or outside any game, the window's caption and text.
  Reading shownReading();
  // The card pictures that the spreads are drawn with.
  const CardImages& cardImages() const { return faces_; }

 private:
  // The game's journal, note, saving, printing, export and import actions (GameActions.h) do
  // their work here.
  void connectGameActions();
  void setKeeping(bool keep);
  // Offers "Ajouter une note…" while the journal keeps the game in progress, else says why not.
  void offerNote();
  void putEnlargedCardAway();
  void putEnlargedCardAwayByKey();
  void focusReadingText(QWidget* screen);
  void leaveReadingText();

  engine::Lancement& lancement_;
  QPointer<frmAide> readingWindow_;
  QPointer<frmCarte> enlargedCard_;
  QPointer<QWidget> enlargedFrom_;  // the control that had the focus when the card was enlarged
  QPointer<QWidget> readingFrom_;   // the control that had the focus before F6
  journal::JournalStore* store_ = nullptr;
  JournalMaker makeJournal_;
  QPointer<QWidget> journal_;
  JournalPages* journalPages_ = nullptr;  // journal_'s pages, while journal_ lives
  CardImages faces_;
  QObject connections_;  // the game actions' connections to these windows, while they live
};

}  // namespace windows
