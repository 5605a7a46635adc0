/*
 * Builds one text key per game in both journals and sorts the imported games by it: a game whose
 * key the journal has can only pass on its note, the others are copied under new ids. The table
 * rows and the search index are written together, so that a merged game or note can be searched.
 * Every step shares the caller's single query, so a result must be read out before the next
 * statement runs. A fault comes back as false at once, leaving half-done work for the caller's
 * transaction to undo.
 */
#include "journal/JournalMerge.h"

#include <QSet>
#include <QSqlError>
#include <QVariant>
#include <vector>

#include "engine/GameText.h"

namespace journal {

namespace {

// What makes a game the same game in two journals, of the entry `e` of `schema`: its date, its
// game and its cards in the order they were shown.
QString gameKeys(const char* schema) {
  // Cards 5 then 12 at positions 1 and 2 end the key with "1:5,2:12" if so stored; names are not
  // compared. Without the coalesce, a game with no cards would get a NULL key, and all such games
  // would pass for one.
  return QStringLiteral(
             "SELECT e.id, e.played_at || char(31) || e.game || char(31) || coalesce((SELECT "
             "group_concat(position || ':' || number) FROM (SELECT position, number FROM "
             "%1.cards WHERE entry = e.id ORDER BY seq)), '') FROM %1.entries e ORDER BY "
             "e.played_at, e.id")
      .arg(QLatin1String(schema));
}

std::string noteHeading(const KeptNote& note) {
  return "Note du " + engine::shownDate(note.writtenAt);
}

// An empty result has two meanings, told apart by `read`: false when the query failed, true when
// the entry simply has no note.
std::optional<KeptNote> note(QSqlQuery& query, const char* schema, long long entry, bool& read) {
  query.prepare(QStringLiteral("SELECT body, written_at FROM %1.notes WHERE entry = ?")
                    .arg(QLatin1String(schema)));
  query.addBindValue(entry);
  read = query.exec();
  if (!read || !query.next()) return std::nullopt;
  KeptNote found{query.value(0).toString().toStdString(), query.value(1).toString().toStdString()};
  query.finish();
  return found;
}

// The imported entry `from`'s note joined to the note of the journal's entry `to`.
bool joinNotes(QSqlQuery& query, long long to, long long from, MergeCount& count) {
  bool read = false;
  const std::optional<KeptNote> imported = note(query, "imported", from, read);
  if (!read) return false;
  if (!imported) return true;
  const std::optional<KeptNote> kept = note(query, "main", to, read);
  if (!read) return false;
  // A missing note counts as an empty one, for which joinedNote gives back the imported note
  // whole.
  const std::optional<KeptNote> joined = joinedNote(kept.value_or(KeptNote{}), *imported);
  if (!joined) return true;
  query.prepare(QStringLiteral(
      "INSERT INTO main.notes (entry, written_at, body) VALUES (?, ?, ?) ON CONFLICT (entry) DO "
      "UPDATE SET written_at = excluded.written_at, body = excluded.body"));
  query.addBindValue(to);
  query.addBindValue(QString::fromStdString(joined->writtenAt));
  query.addBindValue(QString::fromStdString(joined->body));
  if (!query.exec()) return false;
  // The index keeps its own copy of the note's words, so it must follow the table.
  query.prepare(QStringLiteral("UPDATE main.entry_search SET notes = ? WHERE rowid = ?"));
  query.addBindValue(QString::fromStdString(joined->body));
  query.addBindValue(to);
  if (!query.exec()) return false;
  ++count.notesJoined;
  return true;
}

// The imported entries `added` (their ids there) added to the journal after its last entry, in
// the order given, with their cards, texts, notes and their rows of the index.
bool addEntries(QSqlQuery& query, const QVariantList& added) {
  if (added.isEmpty()) return true;
  if (!query.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM main.entries")) ||
      !query.next()) {
    return false;
  }
  // New ids run on from the highest one: with 40 as the last, three games get 41, 42 and 43. An
  // empty journal starts at 1.
  const long long last = query.value(0).toLongLong();
  query.finish();
  QVariantList ids;
  for (qsizetype i = 0; i < added.size(); ++i) ids << last + 1 + i;
  if (!query.exec(QStringLiteral("CREATE TEMP TABLE imported_ids (old INTEGER PRIMARY KEY, new "
                                 "INTEGER NOT NULL)"))) {
    return false;
  }
  query.prepare(QStringLiteral("INSERT INTO temp.imported_ids (old, new) VALUES (?, ?)"));
  query.addBindValue(added);
  query.addBindValue(ids);
  // The two lists are bound as columns, one row per index, so they must have the same length.
  if (!query.execBatch()) return false;
  // Entries go in before the rows that carry their ids. The map is dropped last, since a later
  // import on this connection creates it again.
  for (const char* sql : {
           "INSERT INTO main.entries (id, played_at, game, sex, subject, status, card_names, "
           "laid, spread) SELECT m.new, e.played_at, e.game, e.sex, e.subject, e.status, "
           "e.card_names, e.laid, e.spread FROM imported.entries e JOIN temp.imported_ids m ON "
           "m.old = e.id",
           "INSERT INTO main.cards (entry, seq, position, number, name) SELECT m.new, c.seq, "
           "c.position, c.number, c.name FROM imported.cards c JOIN temp.imported_ids m ON m.old "
           "= c.entry",
           "INSERT INTO main.texts (entry, seq, caption, body) SELECT m.new, t.seq, t.caption, "
           "t.body FROM imported.texts t JOIN temp.imported_ids m ON m.old = t.entry",
           "INSERT INTO main.notes (entry, written_at, body) SELECT m.new, n.written_at, n.body "
           "FROM imported.notes n JOIN temp.imported_ids m ON m.old = n.entry",
           "INSERT INTO main.entry_search (rowid, cards, texts, notes) SELECT m.new, s.cards, "
           "s.texts, s.notes FROM imported.entry_search s JOIN temp.imported_ids m ON m.old = "
           "s.rowid",
           "DROP TABLE temp.imported_ids",
       }) {
    if (!query.exec(QString::fromLatin1(sql))) return false;
  }
  return true;
}

}  // namespace

std::optional<KeptNote> joinedNote(const KeptNote& kept, const KeptNote& imported) {
  // This test comes first so that equal notes cause no write. It also makes a repeated import
  // harmless: a joined note already contains the imported words.
  if (imported.body.empty() || kept.body.find(imported.body) != std::string::npos) {
    return std::nullopt;
  }
  if (kept.body.empty() || imported.body.find(kept.body) != std::string::npos) return imported;
  // The dates compare correctly as text because their fields run from year to second at fixed
  // width. On a tie the journal's note goes first.
  const bool keptFirst = kept.writtenAt <= imported.writtenAt;
  const KeptNote& first = keptFirst ? kept : imported;
  const KeptNote& second = keptFirst ? imported : kept;
  return KeptNote{
      noteHeading(first) + "\n" + first.body + "\n\n" + noteHeading(second) + "\n" + second.body,
      second.writtenAt};
}

bool mergeImported(QSqlQuery& query, MergeCount& count) {
  QHash<QString, long long> kept;  // the journal's games by what makes them the same
  // Rows come by date, then id, so among identical games in the journal the highest id stays in
  // the hash and receives the note.
  if (!query.exec(gameKeys("main"))) return false;
  while (query.next()) kept.insert(query.value(1).toString(), query.value(0).toLongLong());
  // Read out in full first, because joinNotes reuses `query` and would end a select still being
  // stepped through.
  std::vector<std::pair<long long, QString>> imported;
  if (!query.exec(gameKeys("imported"))) return false;
  while (query.next())
    imported.emplace_back(query.value(0).toLongLong(), query.value(1).toString());
  query.finish();
  QVariantList added;
  // Say the journal has game A as 7, and the import has A as 2, then B as 3 and again as 4: the
  // note of 2 is joined to 7, 3 is added, and 4 meets the 0 left by 3 and is passed over.
  for (const auto& [id, key] : imported) {
    const auto same = kept.constFind(key);
    if (same == kept.cend()) {
      added << id;
      kept.insert(key, 0);  // a game the imported journal holds twice is added once
    } else if (same.value() != 0 && !joinNotes(query, same.value(), id, count)) {
      return false;
    }
  }
  if (!addEntries(query, added)) return false;
  count.added += static_cast<int>(added.size());
  return true;
}

}  // namespace journal
