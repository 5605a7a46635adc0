#pragma once
// "Journal des tirages": the games kept in the journal, newest first, with the chosen one's
// whole reading; a search box that finds games by card name or by any word of their texts; save,
// print, delete one or all (each asked once) and the box that stops keeping readings. Ctrl+C in
// the list copies the chosen reading; Escape closes the window.

#include <QWidget>
#include <functional>
#include <vector>

#include "journal/JournalStore.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace windows {

class JournalWindow : public QWidget {
  Q_OBJECT
 public:
  // Asks the player a yes-or-no question; true for yes.
  using Confirmation = std::function<bool(QWidget* parent, const QString& question)>;

  explicit JournalWindow(journal::JournalStore& store);

  // Reads the journal again, keeping the search.
  void refresh();
  // Where the deletions are confirmed (a message box by default).
  void setConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }

  // The chosen entry's whole reading, as saved and printed; empty when none is chosen.
  QString chosenReading() const;
  void removeChosen();
  void removeAll();

 private:
  void showChosen();
  long long chosenId() const;

  journal::JournalStore& store_;
  Confirmation confirm_;
  std::vector<journal::EntrySummary> entries_;

  QLineEdit* search_;
  QListWidget* list_;
  QPlainTextEdit* text_;
  QPushButton* save_;
  QPushButton* print_;
  QPushButton* remove_;
  QPushButton* removeAll_;
  QCheckBox* stopKeeping_;
};

}  // namespace windows
