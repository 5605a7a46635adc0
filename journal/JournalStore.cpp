#include "journal/JournalStore.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringTokenizer>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <limits>
#include <map>

#include "engine/GameText.h"
#include "journal/JournalFile.h"
#include "journal/Schema.h"
#include "journal/SettingsFile.h"
#include "journal/SqlFault.h"

namespace journal {

namespace {

const QString kKeepingKey = QStringLiteral("journal/keep");

QString q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string s(const QVariant& value) {
  return value.toString().toStdString();
}

QString gameCode(engine::GameKind game) {
  const std::string_view code = engine::describe(game).code;
  return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// The game kept under `code`, or nullptr for a code that no game of this program has (a game
// of a later version): such an entry is left out of what the journal gives.
const engine::GameDescription* gameOf(const QVariant& code) {
  return engine::gameWithCode(code.toString().toStdString());
}

QString cardNames(const engine::GameRecord& game) {
  QStringList names;
  for (const engine::ShownCard& card : game.cards) names << q(card.name);
  return names.join(QStringLiteral(", "));
}

// The game's cards in short, as Schema.h tells: two letters a card, its position and its number.
QString spreadOf(const engine::GameRecord& game) {
  QString spread;
  for (const engine::ShownCard& card : game.cards) {
    const int number = QString::fromStdString(card.number).toInt();
    if (card.position < 1 || card.position > 26 || number < 1 || number > 27) continue;
    spread += QChar(u'@' + card.position);
    spread += QChar(u'@' + number);
  }
  return spread;
}

// The entry's own columns that a game's progress changes: sex, subject, status, card_names, laid,
// spread.
QVariantList changingColumns(const engine::GameRecord& game) {
  return {q(game.setup.sex), q(game.setup.subject), q(game.setup.status), cardNames(game),
          game.laid,         spreadOf(game)};
}

// What the index holds as the game's cards: their names, and for a laid game the words the list
// shows it with, so that the search finds it by them.
QString searchedCards(const engine::GameRecord& game) {
  const QString names = cardNames(game);
  if (!game.laid) return names;
  const QString laid = QString::fromUtf8(engine::kLaidCards.data(),
                                         static_cast<qsizetype>(engine::kLaidCards.size()));
  return names.isEmpty() ? laid : names + QStringLiteral(", ") + laid;
}

QString allTexts(const engine::GameRecord& game) {
  QStringList texts;
  for (const engine::ShownText& text : game.texts) texts << q(text.text);
  return texts.join(QLatin1Char('\n'));
}

// The player's words as an FTS5 query: each word a quoted string that may begin a longer word;
// all of them must be found.
QString matchQuery(const std::string& words) {
  QStringList terms;
  for (QString word :
       q(words).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    terms << QLatin1Char('"') + word.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                 QStringLiteral("\"*");
  }
  return terms.join(QLatin1Char(' '));
}

// What a line of the list holds, in EntrySummary's order, of the entry `e`.
const QString kSummary = QStringLiteral(
    "e.id, e.played_at, e.game, e.card_names, e.laid, EXISTS (SELECT 1 FROM notes WHERE entry = "
    "e.id)");

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

}  // namespace

JournalStore::JournalStore(QString file, Report report, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), report_(std::move(report)), busyTimeout_(busyTimeout) {
  static std::atomic<int> stores{0};
  connection_ = QStringLiteral("valpernoise-journal-%1").arg(++stores);
  keeping_ = SettingsFile().boolean(kKeepingKey, true);
  logCopy_ = std::make_unique<QTimer>();
  logCopy_->setSingleShot(true);
  logCopy_->setInterval(0);
  QObject::connect(logCopy_.get(), &QTimer::timeout, [this] { copyLog(); });
}

JournalStore::~JournalStore() {
  close();
}

void JournalStore::setKeeping(bool keep) {
  keeping_ = keep;
  SettingsFile().setBoolean(kKeepingKey, keep);
}

bool JournalStore::usable() {
  if (state_ == State::Closed) state_ = open() ? State::Open : State::Failed;
  return state_ == State::Open;
}

long long JournalStore::add(const engine::GameRecord& game) {
  if (!keeping_ || !usable()) return 0;
  long long entry = 0;
  const bool kept = inTransaction([&](QSqlQuery& query) {
    query.prepare(
        QStringLiteral("INSERT INTO entries (played_at, game, sex, subject, status, card_names, "
                       "laid, spread) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(q(game.playedAt));
    query.addBindValue(gameCode(game.game));
    for (const QVariant& value : changingColumns(game)) query.addBindValue(value);
    if (!query.exec()) return false;
    entry = query.lastInsertId().toLongLong();
    if (!addDetails(query, entry, game, 0, 0)) return false;
    query.prepare(
        QStringLiteral("INSERT INTO entry_search (rowid, cards, texts) VALUES (?, ?, ?)"));
    query.addBindValue(entry);
    query.addBindValue(searchedCards(game));
    query.addBindValue(allTexts(game));
    return query.exec();
  });
  return kept ? entry : 0;
}

// A game only grows: the cards and texts beyond those the entry holds are added, the entry's
// own columns and its row of the index rewritten.
void JournalStore::update(long long entry, const engine::GameRecord& game) {
  if (!keeping_ || !usable()) return;
  inTransaction([&](QSqlQuery& query) {
    query.prepare(
        QStringLiteral("UPDATE entries SET sex = ?, subject = ?, status = ?, card_names = ?, laid "
                       "= ?, spread = ? WHERE id = ?"));
    for (const QVariant& value : changingColumns(game)) query.addBindValue(value);
    query.addBindValue(entry);
    if (!query.exec()) return false;
    // Deleted from the journal window while the game went on: it stays deleted.
    if (query.numRowsAffected() == 0) return true;
    const long long cards = rowCount(query, "cards", entry);
    const long long texts = rowCount(query, "texts", entry);
    if (cards < 0 || texts < 0) return false;
    if (!addDetails(query, entry, game, static_cast<std::size_t>(cards),
                    static_cast<std::size_t>(texts))) {
      return false;
    }
    query.prepare(QStringLiteral("UPDATE entry_search SET cards = ?, texts = ? WHERE rowid = ?"));
    query.addBindValue(searchedCards(game));
    query.addBindValue(allTexts(game));
    query.addBindValue(entry);
    return query.exec();
  });
}

long long JournalStore::rowCount(QSqlQuery& query, const char* table, long long entry) {
  if (!query.exec(
          QStringLiteral("SELECT count(*) FROM %1 WHERE entry = %2").arg(table).arg(entry)) ||
      !query.next()) {
    return -1;
  }
  const long long count = query.value(0).toLongLong();
  query.finish();
  return count;
}

bool JournalStore::addDetails(QSqlQuery& query, long long entry, const engine::GameRecord& game,
                              std::size_t cards, std::size_t texts) {
  query.prepare(QStringLiteral(
      "INSERT INTO cards (entry, seq, position, number, name) VALUES (?, ?, ?, ?, ?)"));
  for (std::size_t i = cards; i < game.cards.size(); ++i) {
    const engine::ShownCard& card = game.cards[i];
    query.addBindValue(entry);
    query.addBindValue(static_cast<int>(i));
    query.addBindValue(card.position);
    query.addBindValue(q(card.number));
    query.addBindValue(q(card.name));
    if (!query.exec()) return false;
  }
  query.prepare(
      QStringLiteral("INSERT INTO texts (entry, seq, caption, body) VALUES (?, ?, ?, ?)"));
  for (std::size_t i = texts; i < game.texts.size(); ++i) {
    query.addBindValue(entry);
    query.addBindValue(static_cast<int>(i));
    query.addBindValue(q(game.texts[i].caption));
    query.addBindValue(q(game.texts[i].text));
    if (!query.exec()) return false;
  }
  return true;
}

std::vector<EntrySummary> JournalStore::list() {
  return entries({}, 0, -1);
}

std::vector<EntrySummary> JournalStore::search(const std::string& words) {
  return entries(words, 0, -1);
}

std::vector<EntrySummary> JournalStore::entries(const std::string& words, long long before,
                                                int count) {
  std::vector<EntrySummary> entries;
  if (!usable()) return entries;
  const QString match = matchQuery(words);
  QSqlError error;
  {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // The index is read from its newest row back, so that the first rows come at once however
    // many games hold the words.
    query.prepare(
        (match.isEmpty()
             ? QStringLiteral("SELECT %1 FROM entries e WHERE e.id < ? ORDER BY e.id DESC LIMIT ?")
             : QStringLiteral("SELECT %1 FROM entry_search JOIN entries e ON e.id = "
                              "entry_search.rowid WHERE entry_search MATCH ? AND "
                              "entry_search.rowid < ? ORDER BY entry_search.rowid DESC LIMIT ?"))
            .arg(kSummary));
    if (!match.isEmpty()) query.addBindValue(match);
    query.addBindValue(before > 0 ? before : std::numeric_limits<long long>::max());
    query.addBindValue(count);
    if (!query.exec()) error = query.lastError();
    while (query.next()) {
      const engine::GameDescription* game = gameOf(query.value(2));
      if (!game) continue;
      entries.push_back({query.value(0).toLongLong(), s(query.value(1)), game->kind,
                         s(query.value(3)), query.value(4).toBool(), query.value(5).toBool()});
    }
  }
  // A search the index cannot read finds nothing; anything else is a fault.
  if (error.isValid() && match.isEmpty()) failOn(error);
  return entries;
}

std::optional<engine::GameRecord> JournalStore::entry(long long id) {
  if (!usable()) return std::nullopt;
  QSqlQuery query(database());
  query.setForwardOnly(true);
  query.prepare(
      QStringLiteral("SELECT played_at, game, sex, subject, status, laid FROM entries "
                     "WHERE id = ?"));
  query.addBindValue(id);
  if (!query.exec() || !query.next()) return std::nullopt;
  const engine::GameDescription* kind = gameOf(query.value(1));
  if (!kind) return std::nullopt;
  engine::GameRecord game;
  game.playedAt = s(query.value(0));
  game.game = kind->kind;
  game.setup = {s(query.value(2)), s(query.value(3)), s(query.value(4))};
  game.laid = query.value(5).toBool();
  query.prepare(
      QStringLiteral("SELECT position, number, name FROM cards WHERE entry = ? "
                     "ORDER BY seq"));
  query.addBindValue(id);
  if (!query.exec()) return std::nullopt;
  while (query.next()) {
    game.cards.push_back({query.value(0).toInt(), s(query.value(1)), s(query.value(2))});
  }
  query.prepare(QStringLiteral("SELECT caption, body FROM texts WHERE entry = ? ORDER BY seq"));
  query.addBindValue(id);
  if (!query.exec()) return std::nullopt;
  while (query.next()) game.texts.push_back({s(query.value(0)), s(query.value(1))});
  query.prepare(QStringLiteral("SELECT body FROM notes WHERE entry = ?"));
  query.addBindValue(id);
  if (!query.exec()) return std::nullopt;
  if (query.next()) game.note = s(query.value(0));
  return game;
}

void JournalStore::forEachSpread(const std::string& words, const SpreadVisitor& visit) {
  // One row for all the games rather than a row for each: two lists read in one pass over the
  // entries, in the order of the table, without joining each game's code to its spread.
  readSpreads(QStringLiteral("SELECT group_concat(replace(game, ' ', '_'), ' '), "
                             "group_concat(replace(spread, ' ', ''), ' ') FROM entries %1"),
              words, visit);
}

bool JournalStore::holds(long long id) {
  if (!usable()) return false;
  QSqlQuery query(database());
  query.prepare(QStringLiteral("SELECT 1 FROM entries WHERE id = ?"));
  query.addBindValue(id);
  return query.exec() && query.next();
}

void JournalStore::readSpreads(const QString& sql, const std::string& words,
                               const SpreadVisitor& visit) {
  if (!usable()) return;
  const QString match = matchQuery(words);
  QSqlQuery query(database());
  query.setForwardOnly(true);
  query.prepare(sql.arg(match.isEmpty()
                            ? QString()
                            : QStringLiteral("WHERE id IN (SELECT rowid FROM "
                                             "entry_search WHERE entry_search MATCH ?)")));
  if (!match.isEmpty()) query.addBindValue(match);
  // A search the index cannot read finds nothing, as search() does.
  if (!query.exec()) return;
  std::vector<PlacedCard> cards;
  while (query.next()) {
    // The games' codes and their spreads, in the same order, a space between two. Neither holds
    // a space of its own: in a damaged file, a code with one is no game's, and a spread loses it.
    const QString codes = query.value(0).toString();
    const QString spreads = query.value(1).toString();
    if (codes.isEmpty()) continue;
    const QChar* at = spreads.constData();
    const QChar* const end = at + spreads.size();
    // Each code looked up once: none for a code this version does not know.
    std::vector<std::pair<QStringView, const engine::GameDescription*>> known;
    for (const QStringView code : QStringTokenizer(codes, u' ')) {
      auto seen = std::find_if(known.begin(), known.end(),
                               [code](const auto& game) { return game.first == code; });
      if (seen == known.end()) seen = known.insert(known.end(), {code, gameOf(code.toString())});
      const engine::GameDescription* game = seen->second;
      // This game's spread runs to the next space; a damaged one of odd length loses its last
      // character rather than the space.
      const QChar* const spreadEnd = std::find(at, end, QChar(u' '));
      cards.clear();
      for (; at + 1 < spreadEnd; at += 2) {
        cards.push_back({at[0].unicode() - u'@', at[1].unicode() - u'@'});
      }
      at = spreadEnd < end ? spreadEnd + 1 : end;  // past the space before the next spread
      if (game) visit(game->kind, cards);
    }
  }
}

std::vector<engine::GameRecord> JournalStore::spreads(const std::string& words) {
  std::vector<engine::GameRecord> games;
  std::map<int, std::string> names;  // by card
  const auto keep = [&](engine::GameKind kind, std::span<const PlacedCard> cards) {
    engine::GameRecord& game = games.emplace_back();
    game.game = kind;
    for (const PlacedCard& card : cards) {
      game.cards.push_back(
          {card.position, (card.card < 10 ? "0" : "") + std::to_string(card.card), {}});
      names.try_emplace(card.card);
    }
  };
  readSpreads(QStringLiteral("SELECT replace(game, ' ', '_'), replace(spread, ' ', '') FROM "
                             "entries %1 ORDER BY id DESC"),
              words, keep);
  if (games.empty()) return games;
  // Each card's name as the newest game names it: a few look-ups from the newest entry back,
  // rather than a name read with every card.
  QSqlQuery query(database());
  query.prepare(
      QStringLiteral("SELECT name FROM cards WHERE number = ? ORDER BY entry DESC LIMIT 1"));
  for (auto& [card, name] : names) {
    query.addBindValue(QStringLiteral("%1").arg(card, 2, 10, QLatin1Char('0')));
    if (query.exec() && query.next()) name = s(query.value(0));
  }
  for (engine::GameRecord& game : games) {
    for (engine::ShownCard& card : game.cards) card.name = names[std::stoi(card.number)];
  }
  return games;
}

std::vector<DayCardEntry> JournalStore::dayCards(const std::string& from, const std::string& to) {
  std::vector<DayCardEntry> days;
  if (!usable()) return days;
  QSqlQuery query(database());
  query.setForwardOnly(true);
  query.prepare(
      QStringLiteral("SELECT e.id, e.played_at, c.number, c.name FROM entries e JOIN cards c ON "
                     "c.entry = e.id WHERE e.game = ? AND e.played_at >= ? AND e.played_at < ? "
                     "ORDER BY e.id"));
  query.addBindValue(gameCode(engine::GameKind::DayCard));
  query.addBindValue(q(from));
  query.addBindValue(q(to));
  if (!query.exec()) {
    failOn(query.lastError());
    return days;
  }
  while (query.next()) {
    days.push_back(
        {query.value(0).toLongLong(), s(query.value(1)), s(query.value(2)), s(query.value(3))});
  }
  return days;
}

void JournalStore::remove(long long id) {
  if (!usable()) return;
  inTransaction([&](QSqlQuery& query) {
    return query.exec(QStringLiteral("DELETE FROM entries WHERE id = %1").arg(id)) &&
           query.exec(QStringLiteral("DELETE FROM entry_search WHERE rowid = %1").arg(id));
  });
}

void JournalStore::removeAll() {
  if (!usable()) return;
  const bool removed = inTransaction([&](QSqlQuery& query) {
    return query.exec(QStringLiteral("DELETE FROM entries")) &&
           query.exec(QStringLiteral("DELETE FROM entry_search"));
  });
  // The readings deleted leave the write-ahead log too.
  if (removed) QSqlQuery(database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

void JournalStore::setNote(long long id, const std::string& note) {
  if (!usable()) return;
  inTransaction([&](QSqlQuery& query) {
    if (note.empty()) {
      query.prepare(QStringLiteral("DELETE FROM notes WHERE entry = ?"));
      query.addBindValue(id);
    } else {
      query.prepare(QStringLiteral(
          "INSERT INTO notes (entry, written_at, body) SELECT id, ?, ? FROM entries WHERE id = ? "
          "ON CONFLICT (entry) DO UPDATE SET written_at = excluded.written_at, body = "
          "excluded.body"));
      query.addBindValue(q(engine::localDateTime(std::chrono::system_clock::now())));
      query.addBindValue(q(note));
      query.addBindValue(id);
    }
    if (!query.exec()) return false;
    query.prepare(QStringLiteral("UPDATE entry_search SET notes = ? WHERE rowid = ?"));
    query.addBindValue(q(note));
    query.addBindValue(id);
    return query.exec();
  });
}

bool JournalStore::exportTo(const QString& target, JournalCopy::Done done) {
  if (!usable() || (export_ && export_->running())) return false;
  export_ = std::make_unique<JournalCopy>(file_, target, std::move(done));
  return true;
}

ImportOutcome JournalStore::importFrom(const QString& source) {
  ImportOutcome outcome;
  const ImportedJournal imported(source);
  outcome.refusal = imported.refusal();
  if (outcome.refusal != ImportRefusal::None) return outcome;
  outcome.failed = true;
  if (!usable()) return outcome;
  QSqlQuery attach(database());
  attach.prepare(QStringLiteral("ATTACH DATABASE ? AS imported"));
  attach.addBindValue(imported.copy());
  if (!attach.exec()) {
    failOn(attach.lastError());
    return outcome;
  }
  outcome.failed =
      !inTransaction([&](QSqlQuery& query) { return mergeImported(query, outcome.count); });
  // A journal that failed is closed, and its attachment with it.
  if (state_ == State::Open) attach.exec(QStringLiteral("DETACH DATABASE imported"));
  if (outcome.failed) outcome.count = {};
  return outcome;
}

bool JournalStore::inTransaction(const std::function<bool(QSqlQuery&)>& write) {
  // SQLite would go on writing into a file whose folder was removed or moved away while the game
  // runs, where no later run finds it; a folder made read-only is refused as at the opening, and
  // so is a file the player makes read-only.
  const QFileInfo info(file_);
  if (madeReadOnly(file_)) {
    fail({engine::ProblemKind::JournalReadOnly, file_.toStdString()});
    return false;
  }
  if (!info.exists() || !info.isWritable() || !QFileInfo(info.path()).isWritable()) {
    fail({engine::ProblemKind::JournalUnwritable, file_.toStdString()});
    return false;
  }
  QSqlError error;
  {
    QSqlQuery query(database());
    // The write lock is taken at once: a second copy of the game that holds it makes this wait
    // for the busy timeout, then fail, before anything is changed.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
      error = query.lastError();
    } else if (!write(query) || !query.exec(QStringLiteral("COMMIT"))) {
      error = query.lastError();
      query.exec(QStringLiteral("ROLLBACK"));
    }
  }
  // Told once the statements are gone, so that the connection can close.
  if (error.isValid()) {
    failOn(error);
    return false;
  }
  // The log is copied into the file once the events already posted are handled, the reading's
  // paint among them: off the click's path, before it grows much.
  if (QAbstractEventDispatcher::instance()) logCopy_->start();
  return true;
}

void JournalStore::copyLog() {
  if (state_ != State::Open) return;
  // PASSIVE waits for no one: what a second copy of the game still reads is copied later. A
  // fault here comes back at the next write, which tells it.
  QSqlQuery(database()).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

bool JournalStore::open() {
  const QFileInfo info(file_);
  const QString folder = info.path();
  // The player's own modes are kept: only the folder and the file made here are made private.
  const bool newFolder = !QFileInfo::exists(folder);
  if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
    fail({engine::ProblemKind::JournalUnwritable, file_.toStdString()});
    return false;
  }
  if (newFolder) QFile::setPermissions(folder, kOwnerOnly | QFile::ExeOwner);
  // A journal the player made read-only is not opened at all: SQLite would write its log and
  // shared memory beside it.
  if (madeReadOnly(file_)) {
    fail({engine::ProblemKind::JournalReadOnly, file_.toStdString()});
    return false;
  }
  // A damaged journal is moved aside once; the new one must then open.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::optional<engine::Problem> problem;
    const Opening opening = connect(problem);
    if (opening == Opening::Opened) return true;
    if (opening == Opening::Failed || attempt == 1 || !moveAside()) {
      fail(problem.value_or(
          engine::Problem{engine::ProblemKind::JournalDamaged, file_.toStdString()}));
      return false;
    }
  }
  return false;
}

JournalStore::Opening JournalStore::connect(std::optional<engine::Problem>& problem) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  db.setDatabaseName(file_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_.count()));
  const auto failed = [&](const QSqlError& error) {
    if (faultOf(error) == engine::ProblemKind::JournalDamaged) return Opening::Damaged;
    problem = problemOf(error);
    return Opening::Failed;
  };
  const bool newFile = !QFileInfo::exists(file_);
  if (!db.open()) return failed(db.lastError());
  // Still empty; its write-ahead log and shared memory are made later with its mode.
  if (newFile) QFile::setPermissions(file_, kOwnerOnly);
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA quick_check"))) return failed(query.lastError());
  if (!query.next() || query.value(0).toString() != QStringLiteral("ok")) return Opening::Damaged;
  query.finish();
  QSqlError error;
  switch (prepareSchema(db, error)) {
    case SchemaState::Ready:
      break;
    case SchemaState::Newer:
      problem = engine::Problem{engine::ProblemKind::JournalNewer, file_.toStdString()};
      return Opening::Failed;
    case SchemaState::Failed:
      return failed(error);
  }
  // The write-ahead log is copied into the file after each change (copyLog), and then cut back
  // to 64 KiB when it starts again; should that copy not come, SQLite copies it every 64 pages
  // (256 KiB) itself. The page cache keeps 512 KiB at most, where a long evening's games would
  // fill the 2 MB SQLite allows by default; the system's own cache serves the other pages. No
  // memory map: its pages would count in the program's memory too.
  for (const QString& pragma :
       {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA synchronous = NORMAL"),
        QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA secure_delete = ON"),
        QStringLiteral("PRAGMA journal_size_limit = 65536"),
        QStringLiteral("PRAGMA wal_autocheckpoint = 64"),
        QStringLiteral("PRAGMA cache_size = -512"), QStringLiteral("PRAGMA mmap_size = 0")}) {
    if (!query.exec(pragma)) return failed(query.lastError());
  }
  return Opening::Opened;
}

bool JournalStore::moveAside() {
  close();
  const QString aside = damagedName(file_, QDateTime::currentDateTime());
  if (!QFile::rename(file_, aside)) return false;
  // Its write-ahead log and shared memory go with it, under its new name.
  for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
    if (QFile::exists(file_ + suffix)) QFile::rename(file_ + suffix, aside + suffix);
  }
  if (report_) {
    report_({engine::ProblemKind::JournalMovedAside, file_.toStdString(), aside.toStdString()});
  }
  return true;
}

void JournalStore::close() {
  if (!QSqlDatabase::contains(connection_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection_);
}

void JournalStore::fail(const engine::Problem& problem) {
  close();
  state_ = State::Failed;
  if (report_) report_(problem);
}

void JournalStore::failOn(const QSqlError& error) {
  fail(problemOf(error));
}

engine::Problem JournalStore::problemOf(const QSqlError& error) const {
  return {faultOf(error), file_.toStdString(), error.databaseText().toStdString()};
}

QSqlDatabase JournalStore::database() const {
  return QSqlDatabase::database(connection_, false);
}

}  // namespace journal
