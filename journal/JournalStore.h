#pragma once
// The reading journal: every game played, kept in an SQLite database (Qt
// SQL's QSQLITE driver) with a full-text index over the cards' names and the texts shown. The
// database is opened at its first use: a folder and a file it makes are private (0700, 0600), the
// player's own keep their modes, and a file the player made read-only is left unopened; WAL mode,
// a busy timeout, PRAGMA quick_check. A damaged file is moved aside and a new journal started.
// Every change is one transaction, after a look that the file still lies where it was, writable
// (its folder may be removed, moved or made read-only while the game runs); once the program is
// idle again, the write-ahead log is copied into the file, so that a small disk holds the games
// rather than their log. A fault is told once through `report`; the journal is then left alone
// for the rest of the run and the games go on without it.

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/GameRecord.h"
#include "engine/Problem.h"
#include "journal/CardStatistics.h"
#include "journal/ImportedJournal.h"
#include "journal/JournalCopy.h"
#include "journal/JournalMerge.h"

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class QTimer;

namespace journal {

// What an import of a journal file did: the file refused (the journal left as it was), the
// journal failed (could not be used or written: told through `report`), or what it added.
struct ImportOutcome {
  ImportRefusal refusal = ImportRefusal::None;
  bool failed = false;
  MergeCount count;
};

// One line of the journal's list.
struct EntrySummary {
  long long id = 0;
  std::string playedAt;  // "2024-05-01 14:03:27"
  engine::GameKind game = engine::GameKind::Cross;
  std::string cardNames;  // "L’Homme, La Santé, Le Pont"
  bool laid = false;      // the player laid the cards of a deck of their own
  bool hasNote = false;   // the player wrote a note on it
};

// A day's card kept in the journal (La Lame du jour).
struct DayCardEntry {
  long long id = 0;
  std::string playedAt;  // "2026-12-19 08:12:40"
  std::string number;    // "05"
  std::string name;      // "La Santé"
  bool operator==(const DayCardEntry&) const = default;
};

class JournalStore : public engine::GameJournal {
 public:
  using Report = std::function<void(const engine::Problem&)>;

  explicit JournalStore(QString file, Report report,
                        std::chrono::milliseconds busyTimeout = std::chrono::seconds(2));
  ~JournalStore() override;
  JournalStore(const JournalStore&) = delete;
  JournalStore& operator=(const JournalStore&) = delete;

  // Nothing is written while keeping is off (the player's setting, kept in the settings file).
  long long add(const engine::GameRecord& game) override;
  void update(long long entry, const engine::GameRecord& game) override;

  // The entries, newest first; those whose card names, texts or note hold every word of `words`
  // (accents and case aside, each word also as the start of a longer one); a laid game is also
  // found by "lames posées". These four leave out an entry kept under a game code that no game
  // of this program has (a later version's game), which stays in the file as it is.
  std::vector<EntrySummary> list();
  std::vector<EntrySummary> search(const std::string& words);
  // A page of list() or search(words): at most `count` entries (all for -1) older than the entry
  // `before` (from the newest for 0).
  std::vector<EntrySummary> entries(const std::string& words, long long before, int count);
  std::optional<engine::GameRecord> entry(long long id);
  // Whether the journal holds the entry `id` (a game deleted from it does not).
  bool holds(long long id);
  // The game and the cards of each entry that list() or search(words) gives, in the same order,
  // without their setup and texts: what the statistics count. Each card is named as the newest
  // game names it.
  std::vector<engine::GameRecord> spreads(const std::string& words);
  // The same games told one at a time, their cards unnamed, none of them held once told, in no
  // particular order.
  using SpreadVisitor = std::function<void(engine::GameKind, std::span<const PlacedCard>)>;
  void forEachSpread(const std::string& words, const SpreadVisitor& visit);
  // The days' cards played from the local date `from` to the day before `to` ("2026-12-01"),
  // oldest first.
  std::vector<DayCardEntry> dayCards(const std::string& from, const std::string& to);
  void remove(long long id);
  void removeAll();
  // Keeps `note` as the player's note on the entry `id`, written now; an empty note removes it.
  // Nothing is written for an entry deleted meanwhile. Written whether or not the readings are
  // kept: the note is the player's own.
  void setNote(long long id, const std::string& note);

  // Writes the whole journal, notes included, to `target` while the games go on being kept
  // (JournalCopy.h); `done` hears how it went. False, with nothing started, when the journal
  // cannot be used or a copy is still being written.
  bool exportTo(const QString& target, JournalCopy::Done done);
  // Adds the games of the journal file `source` that this one does not have, and the notes they
  // carry (JournalMerge.h), in one transaction; a file that is not a journal this version reads
  // is refused before anything is written.
  ImportOutcome importFrom(const QString& source);

  bool keeping() const { return keeping_; }
  void setKeeping(bool keep);

  const QString& file() const { return file_; }
  // Opens the journal if it is not open yet; false when it cannot be used in this run.
  bool usable();

 private:
  enum class State { Closed, Open, Failed };
  enum class Opening { Opened, Damaged, Failed };

  bool open();
  // Opens the connection; `problem` is what to tell when it fails.
  Opening connect(std::optional<engine::Problem>& problem);
  bool moveAside();
  void close();
  // Tells `problem` and leaves the journal alone from now on.
  void fail(const engine::Problem& problem);
  void failOn(const QSqlError& error);
  // The problem `error` is, on this journal's file.
  engine::Problem problemOf(const QSqlError& error) const;
  QSqlDatabase database() const;
  // Runs `write` in one transaction; false, with the fault told, when it fails.
  bool inTransaction(const std::function<bool(QSqlQuery&)>& write);
  // The write-ahead log copied into the file as far as no reader holds it.
  void copyLog();
  // The cards and the texts of `game` from the `cards`-th and the `texts`-th on.
  bool addDetails(QSqlQuery& query, long long entry, const engine::GameRecord& game,
                  std::size_t cards, std::size_t texts);
  // Tells `visit` of each game of the rows of `sql` (its %1 the entries that hold `words`, or
  // nothing): the codes of one or more games and their spreads, a space between two.
  void readSpreads(const QString& sql, const std::string& words, const SpreadVisitor& visit);
  // How many rows of `table` (cards, texts) `entry` holds, or -1 on a fault.
  long long rowCount(QSqlQuery& query, const char* table, long long entry);

  QString file_;
  Report report_;
  std::chrono::milliseconds busyTimeout_;
  QString connection_;
  State state_ = State::Closed;
  bool keeping_ = true;
  std::unique_ptr<QTimer> logCopy_;      // once the events already posted are handled
  std::unique_ptr<JournalCopy> export_;  // the last export, while this store lives
};

}  // namespace journal
