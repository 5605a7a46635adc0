#pragma once
// "Mes notes" under a kept game's page: the player's own plain text on the game, any length, in
// paragraphs. It is saved half a second after the last key (so that a kill a second later loses
// nothing), when the keyboard leaves it, when another game is chosen, and when the owner asks
// (the window closing, the journal exported). A game kept in the box while the list is read again
// keeps its undo and its cursor; the cursor of each game's note is where the player left it, for
// the run. The search's words are marked in it.

#include <QWidget>
#include <map>

#include "journal/JournalStore.h"

class QPlainTextEdit;
class QSyntaxHighlighter;
class QTimer;

namespace journalview {

class NoteBox : public QWidget {
  Q_OBJECT
 public:
  explicit NoteBox(journal::JournalStore& store, QWidget* parent = nullptr);

  // Shows the note `note` of the entry `entry`; the note shown before is saved first. Nothing
  // changes when `entry` is already shown.
  void showEntry(long long entry, const QString& note);
  // No entry: the box is emptied and disabled, the note shown before saved.
  void showNothing();
  // The entry whose note is shown, or 0.
  long long entry() const { return entry_; }
  // Writes the note to the journal if it changed since it was last written.
  void save();
  // Gives the keyboard to the note, at its cursor.
  void focusNote();
  // Marks the words that `search` looks for (ReadingPage.h).
  void setSearch(const QString& search);

  QPlainTextEdit* editor() const { return editor_; }

 signals:
  // The note of `entry` was written; `hasNote`: it is not empty.
  void saved(long long entry, bool hasNote);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  journal::JournalStore& store_;
  QPlainTextEdit* editor_;
  QSyntaxHighlighter* marks_;
  QTimer* saving_;
  long long entry_ = 0;
  QString written_;                   // the note as the journal holds it
  std::map<long long, int> cursors_;  // where the player left each note's cursor
};

}  // namespace journalview
