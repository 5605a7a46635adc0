/*
 * Copies a chosen file into a temporary folder and decides whether that copy can be used as a
 * journal. The constructor does all the work: copyAside() tests the source's kind, size and header
 * before copying it, and only then does check() open the copy with SQLite, upgrade it and probe
 * its tables. Both steps end in refusal_, and a refused copy's path is cleared. The folder is
 * removed with the object, so the path must not be used after it.
 */
#include "journal/ImportedJournal.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

#include "engine/RegularFile.h"
#include "journal/Schema.h"

namespace journal {

namespace {

// The first bytes of every SQLite database.
constexpr std::string_view kSqliteHeader("SQLite format 3\0", 16);
// An SQLite database is at least one page of 512 bytes.
constexpr std::uint64_t kSmallestDatabase = 512;
constexpr std::size_t kCopyStep = 1 << 20;

// The columns the journal takes from each table; a table without one of them is not a journal's.
const char* const kTakenColumns[] = {
    "SELECT id, played_at, game, sex, subject, status, card_names, laid FROM entries LIMIT 0",
    "SELECT entry, seq, position, number, name FROM cards LIMIT 0",
    "SELECT entry, seq, caption, body FROM texts LIMIT 0",
    "SELECT entry, written_at, body FROM notes LIMIT 0",
    "SELECT rowid, cards, texts, notes FROM entry_search LIMIT 0",
};

}  // namespace

ImportedJournal::ImportedJournal(const QString& source) {
  if (!folder_.isValid() || !copyAside(source)) return;
  refusal_ = check();
  if (refusal_ != ImportRefusal::None) copy_.clear();
}

bool ImportedJournal::copyAside(const QString& source) {
  const engine::RegularFile file(std::filesystem::path(QFile::encodeName(source).toStdString()));
  if (file.status() != engine::RegularFile::Status::Open) {
    refusal_ = file.status() == engine::RegularFile::Status::NotRegular ? ImportRefusal::NotRegular
                                                                        : ImportRefusal::Unreadable;
    return false;
  }
  std::array<char, kSqliteHeader.size()> header{};
  // Tested before reading, so that an empty or very short file is told as another kind rather than
  // as a failed read.
  if (file.size() < kSmallestDatabase) {
    refusal_ = ImportRefusal::OtherKind;
    return false;
  }
  if (!file.read(0, header)) {
    refusal_ = ImportRefusal::Unreadable;
    return false;
  }
  if (std::memcmp(header.data(), kSqliteHeader.data(), header.size()) != 0) {
    refusal_ = ImportRefusal::OtherKind;
    return false;
  }
  QFile copy(folder_.filePath(QStringLiteral("journal.sqlite")));
  // Set before the copying so that each early return below reports it; only the end of the copy
  // clears it.
  refusal_ = ImportRefusal::Unreadable;
  if (!copy.open(QIODevice::WriteOnly)) return false;
  std::vector<char> bytes(kCopyStep);
  for (std::uint64_t at = 0; at < file.size(); at += kCopyStep) {
    // The last step may be shorter: a file of 2.5 MiB is read as 1, 1 and 0.5 MiB.
    const std::span<char> step(bytes.data(), std::min<std::uint64_t>(kCopyStep, file.size() - at));
    if (!file.read(at, step) ||
        copy.write(step.data(), static_cast<qint64>(step.size())) != qint64(step.size())) {
      return false;
    }
  }
  if (!copy.flush()) return false;
  copy_ = copy.fileName();
  refusal_ = ImportRefusal::None;
  return true;
}

ImportRefusal ImportedJournal::check() {
  // Each check takes a number of its own, since adding a connection under a name in use would
  // replace the other one.
  static std::atomic<int> checks{0};
  const QString connection = QStringLiteral("valpernoise-import-%1").arg(++checks);
  ImportRefusal refusal = ImportRefusal::None;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(copy_);
    refusal = [&db] {
      if (!db.open()) return ImportRefusal::Damaged;
      QSqlQuery query(db);
      if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next() ||
          query.value(0).toString() != QStringLiteral("ok")) {
        return ImportRefusal::Damaged;
      }
      if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return ImportRefusal::Damaged;
      }
      const int version = query.value(0).toInt();
      if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND name = 'entries'")) ||
          !query.next()) {
        return ImportRefusal::Damaged;
      }
      if (query.value(0).toInt() == 0 || version < 1) return ImportRefusal::OtherKind;
      // This comes before prepareSchema(), so that a later version's tables are not touched.
      if (version > kSchemaVersion) return ImportRefusal::Newer;
      // Ends the last SELECT, so that no open statement stands in the way of changes to the
      // tables.
      query.finish();
      QSqlError error;
      if (prepareSchema(db, error) != SchemaState::Ready) return ImportRefusal::OtherKind;
      for (const char* sql : kTakenColumns) {
        // LIMIT 0 gives no rows, but SQLite still has to find the table and its columns to prepare
        // the statement.
        if (!query.exec(QString::fromLatin1(sql))) return ImportRefusal::OtherKind;
      }
      // The index's own check, which quick_check does not make.
      if (!query.exec(QStringLiteral(
              "INSERT INTO entry_search (entry_search) VALUES ('integrity-check')"))) {
        return ImportRefusal::Damaged;
      }
      return ImportRefusal::None;
    }();
    db.close();
  }
  // The block above has ended, so its database object and query are gone, as Qt requires before a
  // connection is removed.
  QSqlDatabase::removeDatabase(connection);
  return refusal;
}

}  // namespace journal
