#pragma once
// The journal window's list: the games kept, or those a search finds, newest first, one row a
// game, "01/05/2024 à 14:03 — La Croix — L’Homme, La Santé", marked "✎ " at its start when the
// player wrote a note on the game (its tooltip and what a screen reader reads: the whole line,
// then " — avec une note"). The rows are read from the journal a page at a time as the view comes
// to them, so that a journal of years opens and searches at once.

#include <QAbstractListModel>
#include <string>
#include <vector>

#include "journal/JournalStore.h"

namespace journalview {

class EntryListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit EntryListModel(journal::JournalStore& store, QObject* parent = nullptr);

  // The games that hold every word of `words` (all of them when empty), read again from the
  // newest.
  void setWords(std::string words);
  // The entry of `row`, or nullptr outside the rows read.
  const journal::EntrySummary* entryAt(int row) const;
  // The row of the entry `id`, the rows down to it read; -1 when the list does not hold it.
  int rowOf(long long id);
  // The entry `id` marked as having a note, or not, when its row has been read.
  void markNote(long long id, bool hasNote);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  // The next page of entries after those read.
  std::vector<journal::EntrySummary> nextPage() const;

  journal::JournalStore& store_;
  std::string words_;
  std::vector<journal::EntrySummary> entries_;
  bool complete_ = false;  // every entry read
};

}  // namespace journalview
