#pragma once
// "Journal des tirages": the games kept in the journal, newest first (a game whose cards the
// player laid says "lames posées", one the player wrote a note on starts with "✎"), and the chosen
// one shown as a page: its spread as it lay on the table, then its texts under their headings,
// with the words found by the search marked, and under them the player's own note, "Mes notes"
// (NoteBox.h). A search box finds games by card name or by any word of their texts or notes;
// save, print, delete one or all (each asked once), export the journal or import one from
// "Sauvegarde" (windows/JournalTransfer.h), and the box that stops keeping readings. The list is
// as wide as its rows as long as the page keeps room beside it; rows that do not fit are cut to
// its width, each whole in its tooltip. In the game's sans face. Ctrl+C in the list copies the
// chosen reading; the context menus copy the spread's picture; Escape closes the window. It opens
// centred in the work area. A second page, "Statistiques", counts the cards of the games the list
// shows (StatisticsPage.h); Ctrl+S there saves the statistics. A third, "Calendrier", shows the
// days' cards month by month (CalendarPage.h): choosing a day shows its entry on the first page.

#include <QWidget>
#include <functional>
#include <vector>

#include "journal/JournalStore.h"
#include "journalview/StatisticsPage.h"
#include "windows/JournalPages.h"
#include "windows/ReadingPage.h"

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTextBrowser;

namespace journalview {

class EntryListModel;
class CalendarPage;
class NoteBox;
class SpreadView;

class JournalWindow : public QWidget, public windows::JournalPages {
  Q_OBJECT
 public:
  // Asks the player a yes-or-no question; true for yes.
  using Confirmation = std::function<bool(QWidget* parent, const QString& question)>;

  // `names` names the cards on the page "Statistiques".
  JournalWindow(journal::JournalStore& store, windows::CardImages faces, CardNames names);
  // The note being typed is saved.
  ~JournalWindow() override;

  QWidget* widget() override { return this; }
  // Reads the journal again, keeping the search.
  void refresh() override;
  // Where the deletions are confirmed (a message box by default).
  void setConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }

  // The chosen entry's whole reading, as saved and printed; no game when none is chosen.
  windows::Reading chosenReading() const;
  void removeChosen();
  void removeAll();
  // Turns to the page "Statistiques", counting the games the list shows.
  void showStatistics() override;
  // Turns to the first page with the entry `id` chosen in the list, the search cleared when it
  // hides the entry.
  void showEntry(long long id);
  void showNote(long long entry) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Measures the list's rows `first` to `last`, as they come or change, and fits the list to its
  // widest row when that grew.
  void measureRows(int first, int last);
  // Gives the list the width of its widest row, leaving the page room enough, unless the player
  // chose the list's width.
  void fitListToItsRows();
  void showChosen();
  // The list's row of `entry` marked, or no longer, as having a note.
  void markNote(long long entry, bool hasNote);
  // What the page says when the list is empty: nothing kept, or nothing found.
  QString nothingToShow() const;
  // Counts the games the list shows into the page "Statistiques".
  void countStatistics();
  long long chosenId() const;
  // The menu of the list and of the spread: copy the reading, copy the spread's picture.
  void showEntryMenu(const QPoint& globalPlace);
  void showPageMenu(const QPoint& place);

  journal::JournalStore& store_;
  windows::CardImages faces_;
  Confirmation confirm_;
  EntryListModel* model_;

  QLineEdit* search_;
  QTabWidget* pages_;
  StatisticsPage* statistics_;
  CalendarPage* calendar_;
  QSplitter* splitter_;
  QListView* list_;
  int widestRow_ = 0;         // in pixels
  qsizetype longestRow_ = 0;  // in characters
  bool listWidthChosen_ = false;
  SpreadView* spread_;
  QTextBrowser* page_;
  NoteBox* note_;
  QPushButton* save_;
  QPushButton* print_;
  QPushButton* remove_;
  QPushButton* removeAll_;
  QCheckBox* stopKeeping_;
  QAction* copyReading_;
  QAction* copySpread_;
};

}  // namespace journalview
