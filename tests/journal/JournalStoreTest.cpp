// The journal on real SQLite files in a scratch folder: games kept and read back, drawn or laid,
// the player's notes, search, deletion, "stop keeping", the upgrades from version-1, version-3
// and version-4 files, each fault
// told once with the player's data left intact, the player's modes kept, and a small disk filled.

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "FullDisk.h"
#include "NonRegularFiles.h"
#include "ScratchHome.h"
#include "Version4Journal.h"
#include "Watchdog.h"
#include "engine/GameRecorder.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journal/Schema.h"
#include "journal/SettingsFile.h"

namespace {

using engine::GameKind;
using engine::GameRecord;

GameRecord crossGame(const std::string& playedAt = "2024-05-01 14:03:27") {
  return {GameKind::Cross,
          playedAt,
          {},
          {{1, "05", "La Santé"}, {2, "12", "Le Pont"}},
          {{"La Dominante de votre question.", "\r\nLa Santé — souffle\r\nUn matin clair."},
           {"Désirs, Espoirs et craintes.", "\r\nLe Pont — passage\r\nTraverser la rivière."}}};
}

GameRecord questionGame() {
  return {
      GameKind::Question,
      "2024-05-02 09:00:00",
      {"Féminin", "Un procès", "Célibataire"},
      {{1, "02", "La Femme"}, {2, "25", "Le Juge"}, {4, "07", "Le Voyage"}},
      {{"Explication des Lames", "Première Lame.\r\nLe Voyage — départ\r\nUne malle bouclée."}}};
}

// The `n`-th Cross of a long evening: five cards, each read in a text of its own.
GameRecord eveningGame(int n) {
  GameRecord game{GameKind::Cross, "2024-05-01 20:00:00", {}, {}, {}};
  game.playedAt += " #" + std::to_string(n);
  for (int k = 1; k <= 5; ++k) {
    const std::string card = std::to_string(10 + (n + k) % 17);
    game.cards.push_back({k, card, "Lame " + card});
    game.texts.push_back({"Lecture " + std::to_string(k), "Partie " + std::to_string(n) +
                                                              ", lame " + card + ".\r\n" +
                                                              std::string(200 + 37 * k, 'x')});
  }
  return game;
}

// A Cross as long as the game's own: five readings of some eight hundred bytes of words, then the
// synthesis that repeats them.
GameRecord longCross(int n) {
  GameRecord game = eveningGame(n);
  std::string synthesis;
  for (engine::ShownText& text : game.texts) {
    for (int line = 0; line < 12; ++line) {
      text.text += " Lame " + std::to_string(n + line) + ", un chemin s'ouvre devant vous.";
    }
    synthesis += text.text;
  }
  game.texts.push_back({"La Synthèse récapitulative.", synthesis});
  return game;
}

// Plays `game` into `journal` as the games tell it: a card and its text at a time, then the texts
// beyond the cards; `between` runs after each, as the player's next click comes.
void play(
    engine::GameJournal& journal, const GameRecord& game,
    const std::function<void()>& between = [] {}) {
  engine::GameRecorder recorder;
  recorder.setJournal(&journal);
  recorder.begin(game.game, game.playedAt);
  for (std::size_t i = 0; i < game.texts.size(); ++i) {
    if (i < game.cards.size()) recorder.card(game.cards[i], true);
    recorder.text(game.texts[i]);
    between();
  }
  recorder.end();
}

// A filesystem of 1 MB mounted on `folder` while the object lives, in a mount namespace of this
// thread's own, so that nothing else sees it; `refusal` says why not when the system refuses it.
struct SmallFilesystem {
  explicit SmallFilesystem(std::string on) : folder(std::move(on)) {
    const char* step = "unshare";
    if (::unshare(CLONE_NEWNS) == 0) {
      step = "mount --make-rprivate /";
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
        step = "mount -t tmpfs";
        mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                          "size=1m,mode=0700") == 0;
      }
    }
    if (!mounted) refusal = std::string(step) + ": " + std::strerror(errno);
  }
  ~SmallFilesystem() {
    if (mounted) ::umount2(folder.c_str(), MNT_DETACH);
  }
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  // The bytes still free on it.
  long long free() const {
    struct statvfs status {};
    return ::statvfs(folder.c_str(), &status) == 0
               ? static_cast<long long>(status.f_bavail) * static_cast<long long>(status.f_frsize)
               : -1;
  }

  std::string folder;
  bool mounted = false;
  std::string refusal;
};

// The games `journal` holds, by the time each was played at.
std::map<std::string, GameRecord> keptGames(journal::JournalStore& journal) {
  std::map<std::string, GameRecord> kept;
  for (const auto& entry : journal.list()) {
    GameRecord game = journal.entry(entry.id).value();
    kept[game.playedAt] = game;
  }
  return kept;
}

// The permission bits of `path`.
int modeOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  return static_cast<int>(status.st_mode & 07777);
}

// A connection of the test's own to the journal file, closed with the object.
class Connection {
 public:
  explicit Connection(const QString& file) : name_(QStringLiteral("test-%1").arg(++count_)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    if (!db.open()) qFatal("cannot open %s", qPrintable(file));
  }
  ~Connection() {
    { QSqlDatabase::database(name_).close(); }
    QSqlDatabase::removeDatabase(name_);
  }
  // The first column of the first row of `sql`.
  QVariant value(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    if (!query.exec(sql) || !query.next())
      qFatal("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query.value(0);
  }
  bool exec(const QString& sql) { return QSqlQuery(QSqlDatabase::database(name_)).exec(sql); }

 private:
  QString name_;
  static inline int count_ = 0;
};

}  // namespace

class JournalStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void keepsAGameAsItGoesOn();
  void keepsWhetherTheCardsWereLaid_data();
  void keepsWhetherTheCardsWereLaid();
  void anUpdateWritesOnlyWhatChanged();
  void listsNewestFirst();
  void leavesOutAGameItDoesNotKnow();
  void aDamagedSpreadLeavesTheOthersAlone_data();
  void aDamagedSpreadLeavesTheOthersAlone();
  void searches_data();
  void searches();
  void pagesMakeTheWholeList_data();
  void pagesMakeTheWholeList();
  void deletesOneAndAll();
  void keepsTheNotes();
  void searchFindsANotesWords_data();
  void searchFindsANotesWords();
  void stopKeepingWritesNothing();
  void privateFolderAndFileInWalMode();
  void upgradesAVersion1File();
  void upgradeFilesTheCrossSynthesisUnderItsCaption();
  void upgradesAVersion3File();
  void upgradesAVersion4File();
  void damagedNamesNeverOverwrite();
  void faults_data();
  void faults();
  void keepingSettingFaults_data();
  void keepingSettingFaults();
  void diskFullAtAChosenByte_data();
  void diskFullAtAChosenByte();
  void smallDiskKeepsEveryGameThatFits_data();
  void smallDiskKeepsEveryGameThatFits();
  void keepsThePlayersModes_data();
  void keepsThePlayersModes();

 private:
  QString file() const { return QString::fromStdString(home_->journalFile().string()); }
  std::unique_ptr<journal::JournalStore> store(
      std::chrono::milliseconds busy = std::chrono::seconds(2)) {
    return std::make_unique<journal::JournalStore>(
        file(), [this](const engine::Problem& problem) { told_.push_back(problem); }, busy);
  }

  std::unique_ptr<testsupport::ScratchHome> home_;
  std::vector<engine::Problem> told_;
};

void JournalStoreTest::init() {
  home_ = std::make_unique<testsupport::ScratchHome>();
  told_.clear();
}

void JournalStoreTest::cleanup() {
  home_.reset();
}

void JournalStoreTest::keepsAGameAsItGoesOn() {
  QCOMPARE(journal::defaultJournalFile(), file());
  GameRecord game = crossGame();
  GameRecord first = game;
  first.cards.resize(1);
  first.texts.resize(1);
  {
    auto journal = store();
    const long long id = journal->add(first);
    QVERIFY(id > 0);
    QCOMPARE(journal->entry(id).value(), first);
    journal->update(id, game);
  }
  // Read back by another run.
  auto journal = store();
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(1));
  QCOMPARE(entries[0].cardNames, std::string("La Santé, Le Pont"));
  QCOMPARE(journal->entry(entries[0].id).value(), game);
  QVERIFY(told_.empty());
}

void JournalStoreTest::keepsWhetherTheCardsWereLaid_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<QStringList>("found");  // the games found, newest first
  QTest::newRow("the list's words") << "lames posées" << QStringList{"laid question", "laid cross"};
  QTest::newRow("one of them") << "posées" << QStringList{"laid question", "laid cross"};
  QTest::newRow("without accents") << "posees" << QStringList{"laid question", "laid cross"};
  QTest::newRow("with a card") << "posées pont" << QStringList{"laid cross"};
  QTest::newRow("a card of all") << "santé" << QStringList{"laid cross", "drawn cross"};
}

// Whether the player laid the cards is kept with the game from its first card on, read back by
// another run, and found by the words the list shows it with.
void JournalStoreTest::keepsWhetherTheCardsWereLaid() {
  QFETCH(QString, words);
  QFETCH(QStringList, found);
  GameRecord drawn = crossGame("2024-05-01 10:00:00");
  GameRecord laid = crossGame("2024-05-01 11:00:00");
  laid.laid = true;
  GameRecord laidQuestion = questionGame();
  laidQuestion.laid = true;
  std::map<long long, QString> names;
  {
    auto journal = store();
    names[journal->add(drawn)] = "drawn cross";
    GameRecord first = laid;
    first.cards.resize(1);
    first.texts.resize(1);
    const long long id = journal->add(first);
    names[id] = "laid cross";
    QCOMPARE(journal->entry(id).value(), first);
    journal->update(id, laid);
    names[journal->add(laidQuestion)] = "laid question";
  }
  auto journal = store();
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(3));
  for (const auto& entry : entries) {
    const GameRecord kept = journal->entry(entry.id).value();
    const QString name = names[entry.id];
    QCOMPARE(kept, name == "drawn cross" ? drawn : name == "laid cross" ? laid : laidQuestion);
    QCOMPARE(entry.laid, name.startsWith("laid"));
    // The list gives the card names alone, whatever the index holds to be found by.
    QCOMPARE(entry.cardNames.find("posées"), std::string::npos);
  }
  QStringList games;
  for (const auto& entry : journal->search(words.toStdString())) {
    QVERIFY(entry.laid == names[entry.id].startsWith("laid"));
    games << names[entry.id];
  }
  QCOMPARE(games, found);
  QVERIFY(told_.empty());
}

void JournalStoreTest::anUpdateWritesOnlyWhatChanged() {
  GameRecord game = crossGame();
  GameRecord first = game;
  first.cards.resize(1);
  first.texts.resize(1);
  auto journal = store();
  const long long id = journal->add(first);
  {
    // Every row of the cards and the texts that is deleted or changed leaves a line here.
    Connection watch(file());
    for (const char* sql :
         {"CREATE TABLE rewritten (what TEXT)",
          "CREATE TRIGGER card_deleted AFTER DELETE ON cards BEGIN INSERT INTO rewritten VALUES "
          "('card'); END",
          "CREATE TRIGGER card_changed AFTER UPDATE ON cards BEGIN INSERT INTO rewritten VALUES "
          "('card'); END",
          "CREATE TRIGGER text_deleted AFTER DELETE ON texts BEGIN INSERT INTO rewritten VALUES "
          "('text'); END",
          "CREATE TRIGGER text_changed AFTER UPDATE ON texts BEGIN INSERT INTO rewritten VALUES "
          "('text'); END"}) {
      QVERIFY2(watch.exec(sql), sql);
    }
  }
  journal->update(id, game);
  journal->update(id, game);  // nothing new
  QCOMPARE(journal->entry(id).value(), game);
  QCOMPARE(journal->search("rivière").size(), std::size_t(1));
  Connection check(file());
  QCOMPARE(check.value("SELECT count(*) FROM rewritten").toInt(), 0);
  QCOMPARE(check.value("SELECT count(*) FROM cards").toInt(), 2);
  QVERIFY(told_.empty());
}

void JournalStoreTest::listsNewestFirst() {
  auto journal = store();
  const long long older = journal->add(questionGame());
  const long long newer = journal->add(crossGame("2024-05-01 08:00:00"));
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(2));
  QCOMPARE(entries[0].id, newer);
  QCOMPARE(entries[0].game, GameKind::Cross);
  QCOMPARE(entries[1].id, older);
  QCOMPARE(entries[1].game, GameKind::Question);
  QCOMPARE(entries[1].playedAt, std::string("2024-05-02 09:00:00"));
}

// An entry of a game this program does not have (a later version's) is never read as another
// game: it is left out of the list, the search, the page and the statistics, and kept in the file.
void JournalStoreTest::leavesOutAGameItDoesNotKnow() {
  auto journal = store();
  const long long known = journal->add(crossGame());
  const long long stranger = journal->add(questionGame());
  {
    Connection connection(file());
    QVERIFY(connection.exec(
        QStringLiteral("UPDATE entries SET game = 'lendemain' WHERE id = %1").arg(stranger)));
  }
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(1));
  QCOMPARE(entries[0].id, known);
  QCOMPARE(journal->search("la").size(), std::size_t(1));
  QVERIFY(!journal->entry(stranger).has_value());
  QVERIFY(journal->entry(known).has_value());
  const auto spreads = journal->spreads("");
  QCOMPARE(spreads.size(), std::size_t(1));
  QCOMPARE(spreads[0].game, GameKind::Cross);
  journal.reset();
  Connection connection(file());
  QCOMPARE(connection.value(QStringLiteral("SELECT game FROM entries WHERE id = %1").arg(stranger))
               .toString(),
           QStringLiteral("lendemain"));
}

// A row changed by hand or by a fault: the games around it keep their own spreads, in the
// statistics' one pass over every game as in the page's list of spreads.
void JournalStoreTest::aDamagedSpreadLeavesTheOthersAlone_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<int>("spreadsLeft");  // the damaged game's own counted or not
  QTest::newRow("a code with a space") << "game = 'cross question'" << 2;
  QTest::newRow("a space in the spread") << "spread = 'AB CD'" << 3;
  QTest::newRow("a spread of odd length") << "spread = 'ABC'" << 3;
  QTest::newRow("an empty spread") << "spread = ''" << 3;
}

void JournalStoreTest::aDamagedSpreadLeavesTheOthersAlone() {
  QFETCH(QString, change);
  QFETCH(int, spreadsLeft);
  auto journal = store();
  const GameRecord first = crossGame("2024-05-01 10:00:00");
  const GameRecord last = crossGame("2024-05-03 10:00:00");
  journal->add(first);
  const long long damaged = journal->add(questionGame());
  journal->add(last);
  {
    Connection connection(file());
    QVERIFY(connection.exec(
        QStringLiteral("UPDATE entries SET %1 WHERE id = %2").arg(change).arg(damaged)));
  }
  const auto positions = [](const GameRecord& game) {
    std::vector<std::pair<int, std::string>> placed;
    for (const engine::ShownCard& card : game.cards)
      placed.emplace_back(card.position, card.number);
    return placed;
  };
  const std::vector<GameRecord> spreads = journal->spreads("");
  QCOMPARE(static_cast<int>(spreads.size()), spreadsLeft);
  QCOMPARE(positions(spreads.front()), positions(last));
  QCOMPARE(positions(spreads.back()), positions(first));
  std::vector<std::vector<std::pair<int, int>>> visited;
  journal->forEachSpread("", [&](GameKind, std::span<const journal::PlacedCard> cards) {
    auto& game = visited.emplace_back();
    for (const journal::PlacedCard& card : cards) game.emplace_back(card.position, card.card);
  });
  QCOMPARE(static_cast<int>(visited.size()), spreadsLeft);
  const auto numbered = [](const std::vector<std::pair<int, int>>& game) {
    std::vector<std::pair<int, std::string>> placed;
    for (const auto& [position, card] : game) {
      placed.emplace_back(position, (card < 10 ? "0" : "") + std::to_string(card));
    }
    return placed;
  };
  QCOMPARE(numbered(visited.front()), positions(first));
  QCOMPARE(numbered(visited.back()), positions(last));
}

void JournalStoreTest::searches_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<QStringList>("found");  // games found, newest first
  QTest::newRow("card name") << "pont" << QStringList{"cross"};
  QTest::newRow("card name of both") << "la" << QStringList{"question", "cross"};
  QTest::newRow("word of a text") << "malle" << QStringList{"question"};
  QTest::newRow("without its accents") << "sante" << QStringList{"cross"};
  QTest::newRow("start of a word") << "travers" << QStringList{"cross"};
  QTest::newRow("every word") << "Voyage malle" << QStringList{"question"};
  QTest::newRow("words of two games") << "pont malle" << QStringList{};
  QTest::newRow("no such word") << "licorne" << QStringList{};
  QTest::newRow("quotes") << "\"pont" << QStringList{"cross"};
  QTest::newRow("blank: everything") << "  " << QStringList{"question", "cross"};
}

void JournalStoreTest::searches() {
  QFETCH(QString, words);
  QFETCH(QStringList, found);
  auto journal = store();
  journal->add(crossGame());
  journal->add(questionGame());
  QStringList games;
  for (const auto& entry : journal->search(words.toStdString())) {
    games << (entry.game == GameKind::Cross ? "cross" : "question");
  }
  QCOMPARE(games, found);
  QVERIFY(told_.empty());
}

void JournalStoreTest::pagesMakeTheWholeList_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<int>("size");  // entries a page
  QTest::newRow("the list, one a page") << "" << 1;
  QTest::newRow("the list, three a page") << "" << 3;
  QTest::newRow("a search, two a page") << "pont" << 2;
  QTest::newRow("a search, more than it finds") << "malle" << 20;
  QTest::newRow("a search that finds nothing") << "licorne" << 2;
}

// Read a page at a time, each page after the last entry of the one before: list() or search(),
// each entry once, in its order.
void JournalStoreTest::pagesMakeTheWholeList() {
  QFETCH(QString, words);
  QFETCH(int, size);
  auto journal = store();
  for (int n = 0; n < 7; ++n) journal->add(n % 3 == 0 ? questionGame() : crossGame());
  const std::string searched = words.toStdString();
  std::vector<long long> whole;
  for (const auto& entry : journal->search(searched)) whole.push_back(entry.id);
  std::vector<long long> paged;
  for (int page = 0; page <= 7; ++page) {
    const auto entries = journal->entries(searched, paged.empty() ? 0 : paged.back(), size);
    QVERIFY(entries.size() <= static_cast<std::size_t>(size));
    for (const auto& entry : entries) paged.push_back(entry.id);
    if (entries.size() < static_cast<std::size_t>(size)) break;
  }
  QCOMPARE(paged, whole);
  QVERIFY(told_.empty());
}

void JournalStoreTest::deletesOneAndAll() {
  auto journal = store();
  const long long cross = journal->add(crossGame());
  const long long question = journal->add(questionGame());
  journal->remove(cross);
  QCOMPARE(journal->list().size(), std::size_t(1));
  QVERIFY(!journal->entry(cross));
  QVERIFY(journal->search("pont").empty());
  QCOMPARE(journal->search("malle").size(), std::size_t(1));
  // A game deleted while it goes on stays deleted.
  journal->update(cross, crossGame());
  QCOMPARE(journal->list().size(), std::size_t(1));

  journal->removeAll();
  QVERIFY(journal->list().empty());
  QVERIFY(journal->search("malle").empty());
  QVERIFY(!journal->entry(question));
  Connection check(file());
  QCOMPARE(check.value("SELECT count(*) FROM cards").toInt(), 0);
  QCOMPARE(check.value("SELECT count(*) FROM texts").toInt(), 0);
  QVERIFY(told_.empty());
}

// A note is kept as typed, across runs, beside a game that goes on; an empty note is no note; a
// note goes with its game.
void JournalStoreTest::keepsTheNotes() {
  const std::string note = "Premier paragraphe,\n  avec un retrait.\n\nDeuxième — « fini ».\n" +
                           std::string(100000, 'z');
  long long cross = 0;
  long long question = 0;
  {
    auto journal = store();
    GameRecord first = crossGame();
    first.texts.resize(1);
    cross = journal->add(first);
    question = journal->add(questionGame());
    journal->setNote(cross, note);
    // The game goes on after the note was written: the note stays.
    journal->update(cross, crossGame());
  }
  auto journal = store();
  GameRecord expected = crossGame();
  expected.note = note;
  QCOMPARE(journal->entry(cross).value(), expected);
  QCOMPARE(journal->entry(question).value(), questionGame());
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(2));
  QVERIFY(!entries[0].hasNote);
  QVERIFY(entries[1].hasNote);
  // A note typed again replaces the one before; emptied, it is gone.
  journal->setNote(cross, "Autre chose.");
  QCOMPARE(journal->entry(cross).value().note, std::string("Autre chose."));
  journal->setNote(cross, "");
  QCOMPARE(journal->entry(cross).value(), crossGame());
  QVERIFY(!journal->list().at(1).hasNote);
  QVERIFY(journal->search("chose").empty());
  // Written for a game deleted meanwhile, a note is dropped without a fault.
  journal->setNote(question, "Sur le procès.");
  journal->remove(question);
  journal->setNote(question, "Sur le procès, encore.");
  QVERIFY(!journal->entry(question));
  QVERIFY(!journal->holds(question));
  QVERIFY(journal->holds(cross));
  // Written while the readings are not kept: the note is the player's own.
  journal->setKeeping(false);
  journal->setNote(cross, "Gardée.");
  QCOMPARE(journal->entry(cross).value().note, std::string("Gardée."));
  QVERIFY(told_.empty());
  Connection check(file());
  QCOMPARE(check.value("SELECT count(*) FROM notes").toInt(), 1);
  QCOMPARE(check.value("SELECT count(*) FROM entry_search").toInt(), 1);
}

void JournalStoreTest::searchFindsANotesWords_data() {
  QTest::addColumn<QString>("words");
  QTest::addColumn<QStringList>("found");  // games found, newest first
  QTest::newRow("word of a note") << "lettre" << QStringList{"cross"};
  QTest::newRow("without its accents") << "recue" << QStringList{"cross"};
  QTest::newRow("start of a note's word") << "lett" << QStringList{"cross"};
  QTest::newRow("a note's word and a text's") << "lettre rivière" << QStringList{"cross"};
  QTest::newRow("a note's word and a card's") << "lettre pont" << QStringList{"cross"};
  QTest::newRow("a note's word and another game's") << "lettre malle" << QStringList{};
  QTest::newRow("in both notes") << "attendre" << QStringList{"question", "cross"};
}

void JournalStoreTest::searchFindsANotesWords() {
  QFETCH(QString, words);
  QFETCH(QStringList, found);
  auto journal = store();
  const long long cross = journal->add(crossGame());
  const long long question = journal->add(questionGame());
  journal->setNote(cross, "Une lettre reçue le lendemain. À attendre.");
  journal->setNote(question, "Attendre l'audience.");
  QStringList games;
  for (const auto& entry : journal->search(words.toStdString())) {
    games << (entry.game == GameKind::Cross ? "cross" : "question");
  }
  QCOMPARE(games, found);
  QCOMPARE(journal->spreads(words.toStdString()).size(), std::size_t(found.size()));
  QVERIFY(told_.empty());
}

void JournalStoreTest::stopKeepingWritesNothing() {
  {
    auto journal = store();
    QVERIFY(journal->keeping());
    journal->setKeeping(false);
    QCOMPARE(journal->add(crossGame()), 0LL);
  }
  auto journal = store();
  QVERIFY(!journal->keeping());  // the setting outlives the run
  QVERIFY(journal->list().empty());
  journal->setKeeping(true);
  QVERIFY(journal->add(crossGame()) > 0);
  QCOMPARE(journal->list().size(), std::size_t(1));
}

void JournalStoreTest::privateFolderAndFileInWalMode() {
  auto journal = store();
  QVERIFY(journal->add(crossGame()) > 0);
  namespace fs = std::filesystem;
  const fs::path journalFile = file().toStdString();
  QCOMPARE(fs::status(journalFile.parent_path()).permissions(), fs::perms::owner_all);
  QCOMPARE(fs::status(journalFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  Connection check(file());
  QCOMPARE(check.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
  QCOMPARE(check.value("PRAGMA user_version").toInt(), journal::kSchemaVersion);
  QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void JournalStoreTest::upgradesAVersion1File() {
  QDir().mkpath(QFileInfo(file()).path());
  {
    // The first journal: entries, cards and texts, no answers, no search index.
    Connection v1(file());
    for (const char* sql :
         {"CREATE TABLE entries (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, game TEXT NOT "
          "NULL)",
          "CREATE TABLE cards (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE, "
          "seq INTEGER NOT NULL, position INTEGER NOT NULL, number TEXT NOT NULL, name TEXT NOT "
          "NULL, PRIMARY KEY (entry, seq))",
          "CREATE TABLE texts (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE, "
          "seq INTEGER NOT NULL, caption TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (entry, "
          "seq))",
          "INSERT INTO entries VALUES (7, '2023-12-24 20:00:00', 'cross')",
          "INSERT INTO cards VALUES (7, 0, 1, '12', 'Le Pont'), (7, 1, 2, '05', 'La Santé')",
          "INSERT INTO texts VALUES (7, 0, 'La Dominante de votre question.', 'Une neige "
          "douce.')",
          "PRAGMA user_version = 1"}) {
      QVERIFY2(v1.exec(sql), sql);
    }
  }
  auto journal = store();
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(1));
  QCOMPARE(entries[0].id, 7LL);
  QCOMPARE(entries[0].cardNames, std::string("Le Pont, La Santé"));
  const GameRecord kept = journal->entry(7).value();
  QCOMPARE(kept.texts.at(0).text, std::string("Une neige douce."));
  QCOMPARE(kept.setup, engine::SetupAnswers{});
  QCOMPARE(journal->search("neige").size(), std::size_t(1));
  QCOMPARE(journal->search("pont").size(), std::size_t(1));
  QVERIFY(journal->add(questionGame()) > 0);
  QVERIFY(told_.empty());
  Connection check(file());
  QCOMPARE(check.value("PRAGMA user_version").toInt(), journal::kSchemaVersion);
}

// A version-2 journal kept the Cross's synthesis shown after a complement under the
// complement's caption; the upgrade files it under the synthesis's own, and leaves the Question
// game's texts and the readings shown alone as they were.
void JournalStoreTest::upgradeFilesTheCrossSynthesisUnderItsCaption() {
  {
    auto journal = store();
    GameRecord cross = crossGame();
    const std::string synthesis =
        "Première Lame, la Dominante de votre vie acuelle, \r\nLa Santé — souffle\r\n"
        "\r\nComplément à la troisième Lame.\r\nLe Sage — patience\r\n";
    cross.texts.push_back({"Complément de la troisième Lame", "\r\nLe Sage — patience"});
    cross.texts.push_back({"Complément de la troisième Lame", synthesis});
    QVERIFY(journal->add(cross) > 0);
    QVERIFY(journal->add(questionGame()) > 0);
  }
  {
    // Back to version 2's tables.
    Connection v2(file());
    for (const char* sql :
         {"ALTER TABLE entries DROP COLUMN laid", "ALTER TABLE entries DROP COLUMN spread",
          "DROP TABLE notes",
          "CREATE VIRTUAL TABLE search_2 USING fts5(cards, texts, tokenize = 'unicode61 "
          "remove_diacritics 2')",
          "INSERT INTO search_2 (rowid, cards, texts) SELECT rowid, cards, texts FROM "
          "entry_search",
          "DROP TABLE entry_search", "ALTER TABLE search_2 RENAME TO entry_search",
          "PRAGMA user_version = 2"}) {
      QVERIFY2(v2.exec(QString::fromLatin1(sql)), sql);
    }
  }
  auto journal = store();
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(2));
  std::vector<std::string> captions;
  for (const auto& entry : entries) {
    const GameRecord kept = journal->entry(entry.id).value();
    for (const auto& text : kept.texts) captions.push_back(text.caption);
  }
  QCOMPARE(captions, (std::vector<std::string>{
                         "Explication des Lames", "La Dominante de votre question.",
                         "Désirs, Espoirs et craintes.", "Complément de la troisième Lame",
                         "La Synthèse récapitulative."}));
  QVERIFY(told_.empty());
  Connection check(file());
  QCOMPARE(check.value("PRAGMA user_version").toInt(), journal::kSchemaVersion);
}

// A version-3 journal, as that version created it: its games are drawn ones, found, read and
// counted as before, and the games laid since are kept as laid.
void JournalStoreTest::upgradesAVersion3File() {
  QDir().mkpath(QFileInfo(file()).path());
  {
    Connection v3(file());
    for (const char* sql :
         {"CREATE TABLE entries (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, game TEXT NOT "
          "NULL, sex TEXT NOT NULL DEFAULT '', subject TEXT NOT NULL DEFAULT '', status TEXT NOT "
          "NULL DEFAULT '', card_names TEXT NOT NULL DEFAULT '')",
          "CREATE TABLE cards (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE, "
          "seq INTEGER NOT NULL, position INTEGER NOT NULL, number TEXT NOT NULL, name TEXT NOT "
          "NULL, PRIMARY KEY (entry, seq))",
          "CREATE TABLE texts (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE, "
          "seq INTEGER NOT NULL, caption TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (entry, "
          "seq))",
          "CREATE VIRTUAL TABLE entry_search USING fts5(cards, texts, tokenize = 'unicode61 "
          "remove_diacritics 2')",
          "INSERT INTO entries VALUES (9, '2024-02-01 20:00:00', 'question', 'Féminin', 'Un "
          "procès', 'Célibataire', 'La Femme, Le Juge')",
          "INSERT INTO cards VALUES (9, 0, 1, '02', 'La Femme'), (9, 1, 2, '25', 'Le Juge')",
          "INSERT INTO texts VALUES (9, 0, 'Explication des Lames', 'Une balance juste.')",
          "INSERT INTO entry_search (rowid, cards, texts) VALUES (9, 'La Femme, Le Juge', 'Une "
          "balance juste.')",
          "PRAGMA journal_mode = WAL", "PRAGMA user_version = 3"}) {
      QVERIFY2(v3.exec(sql), sql);
    }
  }
  auto journal = store();
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(1));
  QCOMPARE(entries[0].id, 9LL);
  QVERIFY(!entries[0].laid);
  const GameRecord kept = journal->entry(9).value();
  QVERIFY(!kept.laid);
  QCOMPARE(kept.setup, (engine::SetupAnswers{"Féminin", "Un procès", "Célibataire"}));
  QCOMPARE(kept.texts.at(0).text, std::string("Une balance juste."));
  QCOMPARE(journal->search("balance juge").size(), std::size_t(1));
  QVERIFY(journal->search("posées").empty());
  // Its cards are counted by the statistics, which read the spread the upgrade wrote.
  const std::vector<GameRecord> spreads = journal->spreads("");
  QCOMPARE(spreads.size(), std::size_t(1));
  QCOMPARE(spreads[0].cards,
           (std::vector<engine::ShownCard>{{1, "02", "La Femme"}, {2, "25", "Le Juge"}}));
  GameRecord laid = crossGame();
  laid.laid = true;
  const long long id = journal->add(laid);
  QVERIFY(id > 0);
  QCOMPARE(journal->entry(id).value(), laid);
  QCOMPARE(journal->search("posées").size(), std::size_t(1));
  QVERIFY(told_.empty());
  Connection check(file());
  QCOMPARE(check.value("PRAGMA user_version").toInt(), journal::kSchemaVersion);
  QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

// A version-4 journal, as that version created it: its games are found as before, and take
// notes that the search finds.
void JournalStoreTest::upgradesAVersion4File() {
  QDir().mkpath(QFileInfo(file()).path());
  {
    Connection v4(file());
    for (const char* sql : journaltest::kVersion4Journal) {
      QVERIFY2(v4.exec(sql), sql);
    }
  }
  auto journal = store();
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(2));
  QVERIFY(!entries[0].hasNote && !entries[1].hasNote);
  QCOMPARE(journal->entry(3).value().note, std::string());
  QCOMPARE(journal->search("riviere").size(), std::size_t(1));
  QCOMPARE(journal->search("posées").at(0).id, 3LL);
  QCOMPARE(journal->search("pont").at(0).id, 3LL);
  journal->setNote(4, "Le rendez-vous a eu lieu.");
  QCOMPARE(journal->search("rendez").at(0).id, 4LL);
  QCOMPARE(journal->search("matin rendez").size(), std::size_t(1));
  QVERIFY(journal->list().at(0).hasNote);
  QVERIFY(told_.empty());
  Connection check(file());
  QCOMPARE(check.value("PRAGMA user_version").toInt(), journal::kSchemaVersion);
  QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
  QCOMPARE(check.value("SELECT count(*) FROM entry_search").toInt(), 2);
}

void JournalStoreTest::damagedNamesNeverOverwrite() {
  const QDateTime when(QDate(2024, 5, 1), QTime(14, 3, 27));
  const QString base = QStringLiteral("journal.sqlite");
  QCOMPARE(journal::damagedName(base, when), base + ".damaged-20240501-140327");
  testsupport::writeFile("journal.sqlite.damaged-20240501-140327", "earlier");
  QCOMPARE(journal::damagedName(base, when), base + ".damaged-20240501-140327-2");
  testsupport::writeFile("journal.sqlite.damaged-20240501-140327-2", "earlier");
  QCOMPARE(journal::damagedName(base, when), base + ".damaged-20240501-140327-3");
}

void JournalStoreTest::faults_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<engine::ProblemKind>("told");  // the kind of the one problem told
  QTest::addColumn<bool>("goesOnKeeping");        // a new journal is started and keeps the game
  using engine::ProblemKind;
  QTest::newRow("locked by a second copy") << "locked" << ProblemKind::JournalLocked << false;
  QTest::newRow("random bytes") << "random" << ProblemKind::JournalMovedAside << true;
  QTest::newRow("truncated database") << "truncated" << ProblemKind::JournalMovedAside << true;
  QTest::newRow("data folder is a file")
      << "folder-file" << ProblemKind::JournalUnwritable << false;
  QTest::newRow("read-only folder") << "read-only" << ProblemKind::JournalUnwritable << false;
  QTest::newRow("from a later version") << "newer" << ProblemKind::JournalNewer << false;
  // Once a game is kept, the journal's folder goes while the program runs.
  QTest::newRow("folder removed while playing")
      << "removed" << ProblemKind::JournalUnwritable << false;
  QTest::newRow("folder moved while playing") << "moved" << ProblemKind::JournalUnwritable << false;
  QTest::newRow("folder made read-only while playing")
      << "made read-only" << ProblemKind::JournalUnwritable << false;
  QTest::newRow("file made read-only while playing")
      << "file made read-only" << ProblemKind::JournalReadOnly << false;
}

void JournalStoreTest::faults() {
  QFETCH(QString, fault);
  QFETCH(engine::ProblemKind, told);
  QFETCH(bool, goesOnKeeping);
  const QString folder = QFileInfo(file()).path();
  QDir().mkpath(folder);
  std::unique_ptr<Connection> holder;
  std::string before;  // the player's file as it was
  if (fault == "locked") {
    store()->add(crossGame());
    holder = std::make_unique<Connection>(file());
    QVERIFY(holder->exec("BEGIN IMMEDIATE"));
    QVERIFY(holder->exec(
        "INSERT INTO entries (played_at, game) VALUES ('2024-01-01 00:00:00', 'cross')"));
  } else if (fault == "random") {
    QByteArray bytes(8192, 0);
    QRandomGenerator(13).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    testsupport::writeFile(file().toStdString(), bytes.toStdString());
  } else if (fault == "truncated") {
    {
      auto journal = store();
      for (int i = 0; i < 200; ++i) journal->add(crossGame());
    }
    Connection(file()).exec("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string whole = testsupport::readFile(file().toStdString());
    testsupport::writeFile(file().toStdString(), whole.substr(0, whole.size() / 2));
  } else if (fault == "folder-file") {
    QDir(folder).removeRecursively();
    testsupport::writeFile(folder.toStdString(), "not a folder");
  } else if (fault == "read-only" || fault == "made read-only") {
    if (geteuid() == 0) QSKIP("the superuser writes in a read-only folder");
    if (fault == "read-only") QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  } else if (fault == "newer") {
    Connection(file()).exec(
        QStringLiteral("PRAGMA user_version = %1").arg(journal::kSchemaVersion + 1));
  }
  if (QFile::exists(file())) before = testsupport::readFile(file().toStdString());
  told_.clear();

  const QString moved = folder + QStringLiteral("-moved");
  {
    auto journal = store(std::chrono::milliseconds(100));
    if (fault == "removed" || fault == "moved" || fault == "made read-only" ||
        fault == "file made read-only") {
      QVERIFY(journal->add(crossGame()) > 0);
      if (fault == "removed") QVERIFY(QDir(folder).removeRecursively());
      if (fault == "moved") QVERIFY(QDir().rename(folder, moved));
      if (fault == "made read-only") {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
      }
      if (fault == "file made read-only") QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
      QVERIFY(told_.empty());  // told at the next write
    }
    const long long first = journal->add(questionGame());
    QCOMPARE(first > 0, goesOnKeeping);
    journal->update(first, questionGame());
    journal->add(crossGame());  // the next game: nothing more is told
  }
  QCOMPARE(told_.size(), std::size_t(1));
  QCOMPARE(told_[0].kind, told);
  QCOMPARE(told_[0].subject, file().toStdString());

  if (fault == "random" || fault == "truncated") {
    // Moved aside untouched, and a new journal holds the games played since.
    const QStringList aside = QDir(folder).entryList({"journal.sqlite.damaged-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(testsupport::readFile((folder + "/" + aside[0]).toStdString()), before);
    QCOMPARE(store()->list().size(), std::size_t(2));
  } else if (fault == "locked") {
    holder->exec("COMMIT");
    holder.reset();
    QCOMPARE(store()->list().size(), std::size_t(2));  // the other copy's, and the one before
  } else if (fault == "read-only" || fault == "made read-only") {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  } else if (fault == "moved") {
    // The game kept before lies whole where the folder went.
    journal::JournalStore there(moved + QStringLiteral("/journal.sqlite"), {});
    const auto entries = there.list();
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(there.entry(entries[0].id).value(), crossGame());
  } else if (fault == "newer") {
    QCOMPARE(testsupport::readFile(file().toStdString()), before);
  }
}

// The keeping setting in a settings file the game cannot use: the journal goes on keeping, the
// fault is told once, and a file that is no settings file is left as it was. Other lines and
// comments are kept when the setting is written.
void JournalStoreTest::keepingSettingFaults_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QByteArray>("before");  // the settings file's text
  QTest::addColumn<QByteArray>(
      "after");  // what it holds once keeping is turned off; empty: untouched
  QTest::addColumn<std::optional<engine::ProblemKind>>("told");
  using engine::ProblemKind;
  const QByteArray other = "; mes réglages\n[text]\nsizeStep=2\n";
  QTest::newRow("invalid variant") << "text" << other + "[journal]\nkeep=@Invalid()\n"
                                   << other + "[journal]\nkeep=false\n"
                                   << std::optional(ProblemKind::SettingsValueBad);
  QTest::newRow("a word") << "text" << QByteArray("[journal]\nkeep=oui\n")
                          << QByteArray("[journal]\nkeep=false\n")
                          << std::optional(ProblemKind::SettingsValueBad);
  QTest::newRow("other lines kept") << "text" << other << other + "\n[journal]\nkeep=false\n"
                                    << std::optional<ProblemKind>();
  QTest::newRow("FIFO") << "fifo" << QByteArray() << QByteArray()
                        << std::optional(ProblemKind::SettingsUnreadable);
  QTest::newRow("device") << "device" << QByteArray() << QByteArray()
                          << std::optional(ProblemKind::SettingsUnreadable);
  QTest::newRow("huge file") << "text"
                             << "[journal]\nkeep=false\n" +
                                    QByteArray(journal::SettingsFile::kLargestSize, '#')
                             << QByteArray() << std::optional(ProblemKind::SettingsTooLarge);
}

void JournalStoreTest::keepingSettingFaults() {
  QFETCH(QString, fault);
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, after);
  QFETCH(std::optional<engine::ProblemKind>, told);
  namespace fs = std::filesystem;
  const fs::path settings = journal::defaultSettingsFile().toStdString();
  fs::create_directories(settings.parent_path());
  if (fault == "fifo") testsupport::makeNonRegularFile(settings, testsupport::NonRegularFile::Fifo);
  if (fault == "device") {
    testsupport::makeNonRegularFile(settings, testsupport::NonRegularFile::Device);
  }
  if (fault == "text") testsupport::writeFile(settings, before.toStdString());
  std::vector<engine::Problem> settingsTold;
  journal::SettingsFile::tellProblemsTo(
      [&settingsTold](const engine::Problem& problem) { settingsTold.push_back(problem); });
  {
    const testsupport::Watchdog watchdog("the journal's setting in a strange settings file");
    auto journal = store();
    QVERIFY(journal->keeping());
    QVERIFY(journal->add(crossGame()) > 0);
    journal->setKeeping(false);
    QVERIFY(!journal->keeping());
    QCOMPARE(journal->add(crossGame()), 0LL);  // off for the run, whatever the file
  }
  journal::SettingsFile::tellProblemsTo(nullptr);
  QCOMPARE(settingsTold.size(), std::size_t(told ? 1 : 0));
  if (told) QCOMPARE(settingsTold.front().kind, *told);
  QVERIFY(told_.empty());
  if (fault == "fifo") QVERIFY(fs::is_fifo(settings));
  if (fault == "device") QCOMPARE(fs::read_symlink(settings), fs::path("/dev/zero"));
  if (fault == "text") {
    QCOMPARE(QByteArray::fromStdString(testsupport::readFile(settings)),
             after.isEmpty() ? before : after);
  }
}

void JournalStoreTest::diskFullAtAChosenByte_data() {
  QTest::addColumn<long long>("room");  // bytes that may still be written after the first games
  QTest::newRow("full already") << 0LL;
  QTest::newRow("within the first page") << 1000LL;
  QTest::newRow("a few pages on") << 30000LL;
  QTest::newRow("a game on") << 250000LL;
  // The write-ahead log is copied into the file every thousand pages or so.
  QTest::newRow("past a checkpoint") << 6000000LL;
}

// The disk fills up at a chosen byte while games are played: told once, the games go on without
// the journal, and every game finished before is kept whole in a sound file.
void JournalStoreTest::diskFullAtAChosenByte() {
  QFETCH(long long, room);
  std::vector<GameRecord> finished;
  {
    testsupport::FullDisk disk;
    auto journal = store();
    for (int n = 1; n <= 3; ++n) {
      play(*journal, eveningGame(n));
      finished.push_back(eveningGame(n));
    }
    QVERIFY2(disk.filesOpened() > 0, "the journal writes through the test's VFS");
    QVERIFY(told_.empty());
    disk.setRoom(room);
    const long long before = disk.written();
    for (int n = 4; n <= 200 && told_.empty(); ++n) {
      play(*journal, eveningGame(n));
      if (told_.empty()) finished.push_back(eveningGame(n));
    }
    QCOMPARE(told_.size(), std::size_t(1));
    QCOMPARE(told_[0].kind, engine::ProblemKind::JournalDiskFull);
    QVERIFY(disk.written() <= before + room);
    // The games go on; the journal is left alone and says nothing more.
    disk.setRoom(std::nullopt);
    play(*journal, eveningGame(500));
    QCOMPARE(told_.size(), std::size_t(1));
  }
  auto journal = store();
  QVERIFY(journal->usable());
  std::map<std::string, GameRecord> kept = keptGames(*journal);
  for (const GameRecord& game : finished) {
    QVERIFY2(kept.contains(game.playedAt), game.playedAt.c_str());
    QCOMPARE(kept[game.playedAt], game);
  }
  QVERIFY(!kept.contains(eveningGame(500).playedAt));
  QCOMPARE(told_.size(), std::size_t(1));
  Connection check(file());
  QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void JournalStoreTest::smallDiskKeepsEveryGameThatFits_data() {
  QTest::addColumn<bool>("filesystem");  // a real one; else the test's VFS, as large
  QTest::addColumn<bool>("idle");        // the program idle between two clicks, as a player's is
  QTest::newRow("1 MB filesystem") << true << true;
  QTest::newRow("1 MB disk of the test's VFS") << false << true;
  // As in a program that never waits for events: the log is still bounded, by SQLite.
  QTest::newRow("1 MB disk, never idle") << false << false;
}

// An evening of 150 long Crosses on a disk of 1 MB: every game that fits is kept whole, and the
// disk's end is told once, when it is really full.
void JournalStoreTest::smallDiskKeepsEveryGameThatFits() {
  QFETCH(bool, filesystem);
  QFETCH(bool, idle);
  constexpr long long kDisk = 1 << 20;
  const QString folder = QFileInfo(file()).path();
  QVERIFY(QDir().mkpath(folder));
  std::unique_ptr<SmallFilesystem> small;
  std::optional<testsupport::FullDisk> disk;
  if (filesystem) {
    small = std::make_unique<SmallFilesystem>(folder.toStdString());
    if (!small->mounted) QSKIP(("no filesystem of 1 MB may be mounted: " + small->refusal).c_str());
  } else {
    disk.emplace();
    disk->setCapacity(kDisk);
  }
  std::vector<GameRecord> finished;
  // The room left by the last write kept before the one that failed: once told, the journal is
  // closed, and the log it deletes then frees room again.
  long long freeWhenTold = -1;
  long long freeBefore = -1;
  {
    auto journal = store();
    for (int n = 1; n <= 150; ++n) {
      play(*journal, longCross(n), [&] {
        if (idle) QCoreApplication::processEvents();
        if (told_.empty()) {
          freeBefore = small ? small->free() : kDisk - disk->held();
        } else if (freeWhenTold < 0) {
          freeWhenTold = freeBefore;
        }
      });
      if (told_.empty()) finished.push_back(longCross(n));
    }
  }
  disk.reset();
  QCOMPARE(told_.size(), std::size_t(1));
  QCOMPARE(told_[0].kind, engine::ProblemKind::JournalDiskFull);
  // Nothing like a whole game's room was left.
  QVERIFY2(freeWhenTold < kDisk / 10, std::to_string(freeWhenTold).c_str());
  QVERIFY2(finished.size() >= 25, std::to_string(finished.size()).c_str());

  auto journal = store();
  std::map<std::string, GameRecord> kept = keptGames(*journal);
  for (const GameRecord& game : finished) {
    QVERIFY2(kept.contains(game.playedAt), game.playedAt.c_str());
    QCOMPARE(kept[game.playedAt], game);
  }
  // Besides, at most the game the disk's end cut short.
  QVERIFY(kept.size() <= finished.size() + 1);
  QCOMPARE(told_.size(), std::size_t(1));
  journal.reset();
  Connection check(file());
  QCOMPARE(check.value("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void JournalStoreTest::keepsThePlayersModes_data() {
  QTest::addColumn<int>("folderMode");
  QTest::addColumn<int>("fileMode");
  QTest::addColumn<bool>("writable");  // the game is kept; else told once, the file untouched
  QTest::newRow("shared folder and file") << 0755 << 0644 << true;
  QTest::newRow("private folder and file") << 0700 << 0600 << true;
  QTest::newRow("read-only journal") << 0700 << 0400 << false;
  QTest::newRow("read-only for everyone") << 0755 << 0444 << false;
}

// Modes the player gave the journal's folder and file are never changed, even by the superuser
// that the modes do not stop; a journal made read-only is left as it is, and told once.
void JournalStoreTest::keepsThePlayersModes() {
  QFETCH(int, folderMode);
  QFETCH(int, fileMode);
  QFETCH(bool, writable);
  const QString folder = QFileInfo(file()).path();
  QVERIFY(store()->add(crossGame()) > 0);
  QVERIFY(!QFile::exists(file() + "-wal"));  // copied into the file when the journal closed
  QCOMPARE(::chmod(QFile::encodeName(folder).constData(), static_cast<mode_t>(folderMode)), 0);
  QCOMPARE(::chmod(QFile::encodeName(file()).constData(), static_cast<mode_t>(fileMode)), 0);
  const std::string before = testsupport::readFile(file().toStdString());
  {
    auto journal = store();
    play(*journal, questionGame());
    play(*journal, crossGame());
  }
  QCOMPARE(modeOf(folder), folderMode);
  QCOMPARE(modeOf(file()), fileMode);
  if (writable) {
    QVERIFY(told_.empty());
    QCOMPARE(store()->list().size(), std::size_t(3));
    return;
  }
  QCOMPARE(told_.size(), std::size_t(1));
  QCOMPARE(told_[0].kind, engine::ProblemKind::JournalReadOnly);
  QCOMPARE(told_[0].subject, file().toStdString());
  QCOMPARE(testsupport::readFile(file().toStdString()), before);
  QVERIFY(!QFile::exists(file() + "-wal"));
  QVERIFY(!QFile::exists(file() + "-shm"));
}

QTEST_GUILESS_MAIN(JournalStoreTest)
#include "JournalStoreTest.moc"
