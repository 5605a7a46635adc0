// The journal's reading of kept games, on arbitrary rows: a journal in an in-memory SQLite
// database, its tables made by the store itself, filled with rows decoded from the input, then
// read back through the store. Reading never tells a fault, every entry of a game this program
// has is listed, and every entry listed reads back whole, marked when it has a note.
//
// An input is: the search words, up to the first "\n"; then rows. A row is a byte choosing the
// table (entries, cards, texts, notes or the search index), then a value for each of the table's
// columns as the database gives them (the index's rowid first): a byte choosing its kind and
// its bytes. Kinds: null; a one-byte integer; an eight-byte integer; an eight-byte real; text and
// a blob, each a length byte and that many bytes. A row the database refuses is left out.

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/GameDescription.h"
#include "fuzz/Require.h"
#include "journal/JournalStore.h"

namespace {

class Input {
 public:
  explicit Input(std::string_view bytes) : rest_(bytes) {}
  bool empty() const { return rest_.empty(); }
  std::string_view take(std::size_t count) {
    const std::string_view part = rest_.substr(0, count);
    rest_.remove_prefix(part.size());
    return part;
  }
  unsigned char byte() { return empty() ? 0 : static_cast<unsigned char>(take(1)[0]); }
  template <typename T>
  T number() {
    std::array<char, sizeof(T)> raw{};
    const std::string_view part = take(sizeof(T));
    std::copy(part.begin(), part.end(), raw.begin());
    T value;
    std::memcpy(&value, raw.data(), sizeof(T));
    return value;
  }
  QVariant value() {
    switch (byte() % 6) {
      case 0:
        return QVariant(QMetaType::fromType<QString>());  // NULL
      case 1:
        return static_cast<signed char>(byte());
      case 2:
        return static_cast<qlonglong>(number<std::int64_t>());
      case 3:
        return number<double>();
      case 4: {
        const std::string_view text = take(byte());
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
      }
      default: {
        const std::string_view blob = take(byte());
        return QByteArray(blob.data(), static_cast<qsizetype>(blob.size()));
      }
    }
  }

 private:
  std::string_view rest_;
};

// The tables the store reads.
const std::array<QString, 5> kTables{QStringLiteral("entries"), QStringLiteral("cards"),
                                     QStringLiteral("texts"), QStringLiteral("notes"),
                                     QStringLiteral("entry_search")};

struct Insert {
  QString sql;
  int values = 0;
};

// An INSERT of every column of `table`, as the database describes it; a table without a key of
// its own (the search index) takes its rowid first.
Insert insertInto(QSqlDatabase& db, const QString& table) {
  QStringList columns;
  bool keyed = false;
  QSqlQuery query(db);
  query.exec(QStringLiteral("SELECT name, pk FROM pragma_table_info('%1')").arg(table));
  while (query.next()) {
    columns << query.value(0).toString();
    keyed = keyed || query.value(1).toInt() > 0;
  }
  if (!keyed) columns.prepend(QStringLiteral("rowid"));
  return {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(table, columns.join(QLatin1Char(',')),
                   QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
          static_cast<int>(columns.size())};
}

long long count(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  require(query.exec(sql) && query.next(), "the fuzzer's own count runs");
  return query.value(0).toLongLong();
}

// The codes of this program's games, as an SQL list: "'cross', 'question'".
QString knownCodes() {
  QStringList codes;
  for (const engine::GameDescription* game : engine::allGames()) {
    codes << QLatin1Char('\'') +
                 QString::fromLatin1(game->code.data(), qsizetype(game->code.size())) +
                 QLatin1Char('\'');
  }
  return codes.join(QStringLiteral(", "));
}

// Whether the store told a fault.
bool told = false;

// The store and its connection, for the whole run, on an in-memory journal, and an INSERT for
// each table it reads. Each input is read inside a transaction rolled back after it, so that
// every input starts from the empty journal.
journal::JournalStore* store = nullptr;
QString connection;
std::array<Insert, kTables.size()> inserts;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  // The player's settings, which the store reads, are the fuzzer's own. The store makes the
  // folder of its file private, and an in-memory database's folder is the current one: it opens
  // in the scratch folder, then the fuzzer goes back to where libFuzzer keeps the corpus.
  static const QTemporaryDir scratch;
  const QString start = QDir::currentPath();
  require(scratch.isValid() && QDir::setCurrent(scratch.path()), "a scratch folder");
  setenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit().constData(), 1);
  // Open until the process ends: Qt SQL's own connections are gone before static objects are.
  store = new journal::JournalStore(QStringLiteral(":memory:"),
                                    [](const engine::Problem&) { told = true; });
  require(store->usable(), "an in-memory journal opens");
  QDir::setCurrent(start);
  const QStringList connections = QSqlDatabase::connectionNames();
  require(connections.size() == 1, "the store's connection");
  connection = connections.front();
  QSqlDatabase db = QSqlDatabase::database(connection, false);
  std::transform(kTables.begin(), kTables.end(), inserts.begin(),
                 [&](const QString& table) { return insertInto(db, table); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = bytes.find('\n');
  const std::string words(bytes.substr(0, newline));
  Input input(newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1));

  QSqlDatabase db = QSqlDatabase::database(connection, false);
  require(QSqlQuery(db).exec(QStringLiteral("BEGIN")), "each input starts a transaction");
  {
    QSqlQuery query(db);
    while (!input.empty()) {
      const Insert& insert = inserts[input.byte() % inserts.size()];
      query.prepare(insert.sql);
      for (int i = 0; i < insert.values; ++i) query.bindValue(i, input.value());
      query.exec();
    }
  }

  const auto listed = store->list();
  require(
      static_cast<long long>(listed.size()) ==
          count(db, QStringLiteral("SELECT count(*) FROM entries WHERE CAST(game AS TEXT) IN (%1)")
                        .arg(knownCodes())),
      "every entry of a known game is listed");
  for (const journal::EntrySummary& summary : listed) {
    const auto game = store->entry(summary.id);
    require(game.has_value(), "a listed entry reads back");
    require(game->game == summary.game && game->playedAt == summary.playedAt,
            "the entry is the one listed");
    const QString id = QString::number(summary.id);
    require(static_cast<long long>(game->cards.size()) ==
                count(db, QStringLiteral("SELECT count(*) FROM cards WHERE entry = %1").arg(id)),
            "every card of the entry");
    require(static_cast<long long>(game->texts.size()) ==
                count(db, QStringLiteral("SELECT count(*) FROM texts WHERE entry = %1").arg(id)),
            "every text of the entry");
    require(
        summary.hasNote ==
            (count(db, QStringLiteral("SELECT count(*) FROM notes WHERE entry = %1").arg(id)) > 0),
        "the list marks the entries that have a note");
  }
  const auto found = store->search(words);
  for (const journal::EntrySummary& summary : found) {
    require(std::any_of(listed.begin(), listed.end(),
                        [&](const journal::EntrySummary& e) { return e.id == summary.id; }),
            "a game found is a game listed");
  }
  require(store->spreads({}).size() == listed.size(), "a spread for every entry");
  require(store->spreads(words).size() == found.size(), "a spread for every game found");
  require(!store->entry(0).has_value() || count(db, QStringLiteral("SELECT count(*) FROM entries "
                                                                   "WHERE id = 0")) == 1,
          "an absent entry reads as none");
  require(!told, "reading the journal tells no fault");
  require(QSqlQuery(db).exec(QStringLiteral("ROLLBACK")), "the input's rows are undone");
  return 0;
}
