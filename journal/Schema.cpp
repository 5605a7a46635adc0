#include "journal/Schema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "engine/GameDescription.h"

namespace journal {

namespace {

// Version 1 as the first journal created it.
const QStringList kCreateVersion1{
    QStringLiteral("CREATE TABLE entries (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, "
                   "game TEXT NOT NULL)"),
    QStringLiteral("CREATE TABLE cards (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE "
                   "CASCADE, seq INTEGER NOT NULL, position INTEGER NOT NULL, number TEXT NOT "
                   "NULL, name TEXT NOT NULL, PRIMARY KEY (entry, seq))"),
    QStringLiteral("CREATE TABLE texts (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE "
                   "CASCADE, seq INTEGER NOT NULL, caption TEXT NOT NULL, body TEXT NOT NULL, "
                   "PRIMARY KEY (entry, seq))"),
};

// From version 1 to 2; the index is filled from the entries already kept.
const QStringList kUpgradeTo2{
    QStringLiteral("ALTER TABLE entries ADD COLUMN sex TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE entries ADD COLUMN subject TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE entries ADD COLUMN status TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE entries ADD COLUMN card_names TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("UPDATE entries SET card_names = coalesce((SELECT group_concat(name, ', ') "
                   "FROM (SELECT name FROM cards WHERE entry = entries.id ORDER BY seq)), '')"),
    QStringLiteral("CREATE VIRTUAL TABLE entry_search USING fts5(cards, texts, "
                   "tokenize = 'unicode61 remove_diacritics 2')"),
    QStringLiteral("INSERT INTO entry_search (rowid, cards, texts) SELECT id, card_names, "
                   "coalesce((SELECT group_concat(body, char(10)) FROM (SELECT body FROM texts "
                   "WHERE entry = entries.id ORDER BY seq)), '') FROM entries"),
};

// From version 3 to 4.
const QStringList kUpgradeTo4{
    QStringLiteral("ALTER TABLE entries ADD COLUMN laid INTEGER NOT NULL DEFAULT 0"),
};

// From version 4 to 5. An FTS5 table takes no new column: the index is made again with the
// notes' column, from what it holds.
const QStringList kUpgradeTo5{
    QStringLiteral("CREATE TABLE notes (entry INTEGER PRIMARY KEY REFERENCES entries(id) ON "
                   "DELETE CASCADE, written_at TEXT NOT NULL, body TEXT NOT NULL)"),
    QStringLiteral("CREATE VIRTUAL TABLE entry_search_5 USING fts5(cards, texts, notes, "
                   "tokenize = 'unicode61 remove_diacritics 2')"),
    QStringLiteral("INSERT INTO entry_search_5 (rowid, cards, texts, notes) SELECT rowid, cards, "
                   "texts, '' FROM entry_search"),
    QStringLiteral("DROP TABLE entry_search"),
    QStringLiteral("ALTER TABLE entry_search_5 RENAME TO entry_search"),
};

// From version 5 to 6; each game's spread is written from its cards.
const QStringList kUpgradeTo6{
    QStringLiteral("ALTER TABLE entries ADD COLUMN spread TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("UPDATE entries SET spread = coalesce((SELECT group_concat(char(64 + position) "
                   "|| char(64 + CAST(number AS INTEGER)), '') FROM (SELECT position, number FROM "
                   "cards WHERE entry = entries.id ORDER BY seq)), '')"),
};

// Stops at the first statement that fails and puts its fault in `error`, which is otherwise left
// alone. It rolls nothing back: the transaction belongs to prepareSchema.
bool run(QSqlDatabase& db, const QStringList& statements, QSqlError& error) {
  QSqlQuery query(db);
  for (const QString& statement : statements) {
    if (!query.exec(statement)) {
      error = query.lastError();
      return false;
    }
  }
  return true;
}

// From version 2 to 3. The Cross's synthesis is the one text of the game that holds the cards'
// headings; shown after a complement it was kept under that complement's caption.
bool fileCrossSyntheses(QSqlDatabase& db, QSqlError& error) {
  // One test for each place of the Cross, joined by OR: two places would give "instr(body, ?) > 0
  // OR instr(body, ?) > 0". One heading found in a text is enough.
  QStringList holdsHeading;
  QSqlQuery query(db);
  const engine::GameDescription& cross = engine::describe(engine::GameKind::Cross);
  const auto places = cross.places;
  for (std::size_t i = 0; i < places.size(); ++i)
    holdsHeading << QStringLiteral("instr(body, ?) > 0");
  // The parentheses around %1 are needed: AND binds tighter than OR, so without them a text of
  // another game holding the second heading would be given the caption too.
  query.prepare(QStringLiteral("UPDATE texts SET caption = ? WHERE entry IN (SELECT id FROM "
                               "entries WHERE game = ?) AND (%1)")
                    .arg(holdsHeading.join(QStringLiteral(" OR "))));
  // A string_view need not end in a null character, so its size is passed along.
  const auto text = [](std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  };
  // The values are bound by position, in the order of the question marks: the new caption, the
  // game's code, then the headings.
  query.addBindValue(text(cross.synthesisCaption));
  query.addBindValue(text(cross.code));
  for (const engine::SpreadPlace& place : places) query.addBindValue(text(place.heading));
  if (query.exec()) return true;
  error = query.lastError();
  return false;
}

}  // namespace

// `db` must be open with no transaction under way, since SQLite refuses a BEGIN inside another. On
// Failed, `error` holds the first fault met.
SchemaState prepareSchema(QSqlDatabase& db, QSqlError& error) {
  QSqlQuery query(db);
  // IMMEDIATE takes the write lock before the version is read. Two programs opening the same new
  // file thus cannot both find version 0 and both create the tables.
  if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
    error = query.lastError();
    return SchemaState::Failed;
  }
  if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
    // The fault is copied before the ROLLBACK, which runs on the same query and would replace it.
    error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK"));
    return SchemaState::Failed;
  }
  const int version = query.value(0).toInt();
  query.finish();
  // Nothing has been written here, so the ROLLBACK only gives the lock back.
  if (version >= kSchemaVersion) {
    query.exec(QStringLiteral("ROLLBACK"));
    return version == kSchemaVersion ? SchemaState::Ready : SchemaState::Newer;
  }
  // A step is skipped when the version already has it, and the first failure stops the chain. A
  // file at version 3 skips the first three lines, runs the steps to 4, 5 and 6, then sets the
  // number and commits; a new file, at 0, runs them all.
  const bool done =
      (version >= 1 || run(db, kCreateVersion1, error)) &&
      (version >= 2 || run(db, kUpgradeTo2, error)) &&
      (version >= 3 || fileCrossSyntheses(db, error)) &&
      (version >= 4 || run(db, kUpgradeTo4, error)) &&
      (version >= 5 || run(db, kUpgradeTo5, error)) &&
      (version >= 6 || run(db, kUpgradeTo6, error)) &&
      run(db, {QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)}, error) &&
      run(db, {QStringLiteral("COMMIT")}, error);
  // This also covers a COMMIT that failed, which can leave the transaction open. The rollback's
  // own result is not looked at, so `error` still tells why the step failed.
  if (!done) query.exec(QStringLiteral("ROLLBACK"));
  return done ? SchemaState::Ready : SchemaState::Failed;
}

}  // namespace journal
