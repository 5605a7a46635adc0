#include "journalview/EntryListModel.h"

#include <algorithm>

#include "engine/GameText.h"
#include "windows/DisplayText.h"

namespace journalview {

namespace {

// As many rows as a tall list shows, and a few screens more.
constexpr int kPageSize = 200;

// "01/05/2024 à 14:03 — La Croix — L’Homme, La Santé", the game named "La Croix, lames posées"
// when the player laid its cards.
QString entryLine(const journal::EntrySummary& entry) {
  QString game = windows::toQString(engine::gameName(entry.game));
  if (entry.laid) game += QStringLiteral(", ") + windows::toQString(engine::kLaidCards);
  return windows::toQString(engine::shownDate(entry.playedAt)) + QStringLiteral(" — ") + game +
         QStringLiteral(" — ") + windows::toQString(entry.cardNames);
}

}  // namespace

EntryListModel::EntryListModel(journal::JournalStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store) {}

void EntryListModel::setWords(std::string words) {
  beginResetModel();
  words_ = std::move(words);
  entries_.clear();
  complete_ = false;
  entries_ = nextPage();
  complete_ = entries_.empty();
  endResetModel();
}

const journal::EntrySummary* EntryListModel::entryAt(int row) const {
  return row >= 0 && row < rowCount() ? &entries_[static_cast<std::size_t>(row)] : nullptr;
}

int EntryListModel::rowOf(long long id) {
  // Newest first: the entry lies among the rows read once the last of them is as old as it.
  while (canFetchMore({}) && (entries_.empty() || entries_.back().id > id)) fetchMore({});
  const auto found =
      std::find_if(entries_.begin(), entries_.end(),
                   [id](const journal::EntrySummary& entry) { return entry.id == id; });
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

void EntryListModel::markNote(long long id, bool hasNote) {
  for (std::size_t row = 0; row < entries_.size(); ++row) {
    if (entries_[row].id != id) continue;
    entries_[row].hasNote = hasNote;
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
  }
}

int EntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  const journal::EntrySummary* entry = entryAt(index.row());
  if (!entry || index.parent().isValid()) return {};
  const QString line = entryLine(*entry);
  switch (role) {
    case Qt::DisplayRole:
      return entry->hasNote ? QStringLiteral("✎ ") + line : line;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return entry->hasNote ? line + QStringLiteral(" — avec une note") : line;
    default:
      return {};
  }
}

bool EntryListModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && !complete_;
}

void EntryListModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  // Read until a page comes back empty: a page may hold fewer entries than asked when some are
  // games that this version does not know.
  std::vector<journal::EntrySummary> page = nextPage();
  complete_ = page.empty();
  if (complete_) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
  entries_.insert(entries_.end(), std::make_move_iterator(page.begin()),
                  std::make_move_iterator(page.end()));
  endInsertRows();
}

std::vector<journal::EntrySummary> EntryListModel::nextPage() const {
  return store_.entries(words_, entries_.empty() ? 0 : entries_.back().id, kPageSize);
}

}  // namespace journalview
