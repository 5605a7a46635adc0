// The journal written whole to a file and read back into another: the games and their notes
// carried over, the games a journal already has never added twice, two notes on one game both
// kept; the files an import refuses, each leaving the journal exactly as it was; and the copy
// written while the game goes on keeping its readings.

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "ScratchHome.h"
#include "Version4Journal.h"
#include "journal/JournalMerge.h"
#include "journal/JournalStore.h"
#include "journal/Schema.h"

// Exercises the export of a journal to a file and its import into another, on real SQLite files in
// a scratch home made anew for each test. A test fills one store, exports it through
// exportJournal(), which turns the callback into a plain result, and imports the file into a
// second store. contentOf() dumps the tables as one string through a separate connection, so that
// two dumps can be compared. change() edits files without going through a store, to build older,
// foreign or damaged ones. Stores made by store() report into told_, which has to stay empty even
// when an import is refused.
Q_DECLARE_METATYPE(journal::ImportRefusal)
Q_DECLARE_METATYPE(journal::KeptNote)
Q_DECLARE_METATYPE(std::optional<journal::KeptNote>)

namespace {

using engine::GameKind;
using engine::GameRecord;

// A game of `kind` played at `playedAt` with `cards` ("05", "12"), each read in a text of its
// own that says `words`.
GameRecord game(const std::string& playedAt, std::vector<std::string> cards,
                const std::string& words, GameKind kind = GameKind::Cross) {
  GameRecord record{kind, playedAt, {}, {}, {}};
  // Only the Question game has setup answers; the third is left empty here, so an empty answer has
  // to survive the round trip too.
  if (kind == GameKind::Question) record.setup = {"Masculin", "Le Travail", ""};
  int position = 0;
  // Positions start at 1, since the card's line increments the counter and the text's line reuses
  // it. Cards "05" and "12" with "Un pont" give card 1 "Lame 05" with the text "Un pont 05."
  // captioned "Lecture 1", then card 2 "Lame 12" with "Un pont 12." captioned "Lecture 2".
  for (const std::string& card : cards) {
    record.cards.push_back({++position, card, "Lame " + card});
    record.texts.push_back({"Lecture " + std::to_string(position), words + " " + card + "."});
  }
  return record;
}

// Every row of the journal's tables in `file`, read through a connection of its own: what
// "left exactly as it was" compares.
QString contentOf(const QString& file) {
  // Qt registers connections by name for the whole process, and adding one under a name in use
  // replaces the earlier one, so each call takes a new number.
  static int connections = 0;
  const QString name = QStringLiteral("content-%1").arg(++connections);
  QString content;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    // Opened read-only, a missing file is an error instead of being created empty, and taking the
    // dump cannot alter what it measures.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) qFatal("cannot open %s", qPrintable(file));
    QSqlQuery query(db);
    // SQL promises no row order without ORDER BY, and two dumps of the same rows must be equal
    // strings. user_version is dumped as well, so a change of version alone shows as a difference.
    for (const char* sql :
         {"PRAGMA user_version", "SELECT * FROM entries ORDER BY id",
          "SELECT * FROM cards ORDER BY entry, seq", "SELECT * FROM texts ORDER BY entry, seq",
          "SELECT * FROM notes ORDER BY entry",
          "SELECT rowid, cards, texts, notes FROM entry_search ORDER BY rowid"}) {
      if (!query.exec(QString::fromLatin1(sql)))
        qFatal("%s: %s", sql, qPrintable(query.lastError().text()));
      content += QString::fromLatin1(sql) + QLatin1Char('\n');
      while (query.next()) {
        for (int column = 0; column < query.record().count(); ++column) {
          content += query.value(column).toString() + QLatin1Char('|');
        }
        content += QLatin1Char('\n');
      }
    }
    db.close();
  }
  // Qt warns that a connection is still in use if it is removed while a database or query object
  // refers to it; the inner block has ended both by now.
  QSqlDatabase::removeDatabase(name);
  return content;
}

// Runs `sql` on the database `file` through a connection of its own.
void change(const QString& file, const QStringList& sql) {
  static int connections = 0;
  const QString name = QStringLiteral("change-%1").arg(++connections);
  {
    // Opened for writing, unlike in contentOf(): SQLite creates the file when there is none, which
    // is how the tests make databases from nothing.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open()) qFatal("cannot open %s", qPrintable(file));
    QSqlQuery query(db);
    for (const QString& statement : sql) {
      if (!query.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

}  // namespace

class JournalBackupTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void joinedNotes_data();
  void joinedNotes();
  void roundTripAddsWhatIsMissingOnce();
  void exportsWhileTheGameGoesOn();
  void exportThatFailsLeavesNothing();
  void importsAnOlderVersionsFileLeavingItAsItWas();
  void refusedFilesLeaveTheJournalAsItWas_data();
  void refusedFilesLeaveTheJournalAsItWas();

 private:
  // Only builds the name and creates nothing; an empty name gives the scratch folder itself.
  QString path(const char* name) const {
    return QString::fromStdString((home_->scratch.path() / name).string());
  }
  QString journalFile() const { return QString::fromStdString(home_->journalFile().string()); }
  // The callback keeps a pointer to this object and writes to told_, so a store must not outlive
  // it. The tests hold their stores as locals.
  std::unique_ptr<journal::JournalStore> store(const QString& file) {
    return std::make_unique<journal::JournalStore>(
        file, [this](const engine::Problem& problem) { told_.push_back(problem); });
  }
  // Exports `from` to `target` and waits for the copy to end; its outcome.
  journal::CopyOutcome exportJournal(journal::JournalStore& from, const QString& target) {
    // Stays empty until the callback runs, so having a value is also the sign that the copy is
    // over.
    std::optional<journal::CopyOutcome> outcome;
    if (!from.exportTo(target, [&outcome](const journal::CopyOutcome& done) { outcome = done; })) {
      return {false, QStringLiteral("not started")};
    }
    // qWaitFor() runs the event loop while it waits, so a callback delivered through events can
    // arrive; a plain sleep would hold it back.
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000)) {
      return {false, QStringLiteral("not over")};
    }
    return *outcome;
  }
  // A journal of its own at `file` holding `games`, the note `note` on the first, exported to
  // `target`.
  void writeExport(const QString& file, const std::vector<GameRecord>& games,
                   const std::string& note, const QString& target) {
    auto other = store(file);
    for (const GameRecord& kept : games) other->add(kept);
    // The list runs newest first, so its last entry is the game added first. With two games added,
    // the note goes to games[0].
    if (!note.empty()) other->setNote(other->list().back().id, note);
    const journal::CopyOutcome outcome = exportJournal(*other, target);
    QVERIFY2(outcome.written, qPrintable(outcome.detail));
  }

  std::unique_ptr<testsupport::ScratchHome> home_;
  std::vector<engine::Problem> told_;
};

void JournalBackupTest::init() {
  home_ = std::make_unique<testsupport::ScratchHome>();
  // Qt Test runs the test functions and their data rows on one object, so problems told in an
  // earlier run would otherwise still be here.
  told_.clear();
}

void JournalBackupTest::cleanup() {
  home_.reset();
}

void JournalBackupTest::joinedNotes_data() {
  using journal::KeptNote;
  QTest::addColumn<KeptNote>("kept");
  QTest::addColumn<KeptNote>("imported");
  // An empty value means that the kept note stands and nothing needs writing; otherwise this is
  // the note to store in its place.
  QTest::addColumn<std::optional<KeptNote>>("joined");
  const KeptNote may{"Une lettre.", "2024-05-01 14:03:27"};
  const KeptNote june{"Un voyage.", "2024-06-02 09:00:00"};
  QTest::newRow("none imported") << may << KeptNote{} << std::optional<KeptNote>();
  QTest::newRow("none kept") << KeptNote{} << june << std::optional(june);
  // The imported note has a later time but the same words: the time alone is no reason to rewrite
  // the kept note.
  QTest::newRow("the same") << may << KeptNote{may.body, june.writtenAt}
                            << std::optional<KeptNote>();
  QTest::newRow("kept holds the imported")
      << KeptNote{"Avant. Une lettre. Après.", june.writtenAt} << may << std::optional<KeptNote>();
  // When the imported note contains the kept one, it replaces it whole, without headings, and
  // brings its own time.
  QTest::newRow("imported holds the kept")
      << may << KeptNote{"Une lettre. Puis une autre.", june.writtenAt}
      << std::optional(KeptNote{"Une lettre. Puis une autre.", june.writtenAt});
  // Two unrelated notes are joined oldest first, each under a heading with its date and its time
  // to the minute, so 14:03:27 reads 14:03. The joined note takes the later of the two times.
  const std::optional<KeptNote> both(
      KeptNote{"Note du 01/05/2024 à 14:03\nUne lettre.\n\nNote du 02/06/2024 à 09:00\nUn voyage.",
               june.writtenAt});
  QTest::newRow("two notes, the kept older") << may << june << both;
  // Swapping the sides gives the same text: the order follows the times of writing, not which
  // journal held the note.
  QTest::newRow("two notes, the imported older") << june << may << both;
}

void JournalBackupTest::joinedNotes() {
  QFETCH(journal::KeptNote, kept);
  QFETCH(journal::KeptNote, imported);
  QFETCH(std::optional<journal::KeptNote>, joined);
  const std::optional<journal::KeptNote> got = journal::joinedNote(kept, imported);
  // QCOMPARE leaves the test on a mismatch, so past this line got has a value whenever joined has
  // one.
  QCOMPARE(got.has_value(), joined.has_value());
  if (joined) {
    QCOMPARE(got->body, joined->body);
    QCOMPARE(got->writtenAt, joined->writtenAt);
  }
}

// A journal with a game of its own, one it shares with the file (noted differently on each
// side) and one whose cards differ; the file's games and notes come in once, and a second import
// of the same file adds nothing.
void JournalBackupTest::roundTripAddsWhatIsMissingOnce() {
  const GameRecord shared = game("2024-05-01 14:03:27", {"05", "12"}, "Un pont");
  const GameRecord question =
      game("2024-05-02 09:00:00", {"02", "25"}, "Un juge", GameKind::Question);
  GameRecord laid = game("2024-05-03 10:00:00", {"07"}, "Une malle");
  laid.laid = true;
  // Played at the same second as the shared game but with 13 in place of 12, so the time alone
  // must not be enough to call two games the same.
  const GameRecord otherCards = game(shared.playedAt, {"05", "13"}, "Un pont");
  const QString backup = path("sauvegarde.journal");
  {
    auto other = store(path("other.sqlite"));
    for (const GameRecord& kept : {shared, question, laid, otherCards}) other->add(kept);
    // Newest first, the reverse of the order they were added in: 0 is otherCards, 1 laid, 2
    // question and 3 shared. The notes below therefore go to shared and question.
    const auto entries = other->list();
    other->setNote(entries[3].id, "Noté ailleurs : la lettre.");
    other->setNote(entries[2].id, "Le juge a tranché.");
    const journal::CopyOutcome outcome = exportJournal(*other, backup);
    QVERIFY2(outcome.written, qPrintable(outcome.detail));
  }
  struct stat status {};
  QCOMPARE(::stat(QFile::encodeName(backup).constData(), &status), 0);
  // Read and write for the owner and nothing for anyone else, as the copy holds the player's
  // notes.
  QCOMPARE(status.st_mode & 0777, 0600u);

  auto journal = store(journalFile());
  const GameRecord own = game("2024-06-01 20:00:00", {"20"}, "Un soir");
  journal->add(own);
  const long long sharedHere = journal->add(shared);
  journal->setNote(sharedHere, "Noté ici : le voyage.");

  const journal::ImportOutcome first = journal->importFrom(backup);
  QCOMPARE(first.refusal, journal::ImportRefusal::None);
  QVERIFY(!first.failed);
  // Of the four games in the file, shared is already here, which leaves three to add. Only the
  // shared game's note counts as joined; the question's note arrives with its game.
  QCOMPARE(first.count.added, 3);
  QCOMPARE(first.count.notesJoined, 1);
  const auto entries = journal->list();
  QCOMPARE(entries.size(), std::size_t(5));
  // The key adds the last card's number to the time because shared and otherCards have the same
  // time: they end in "27 12" and "27 13".
  std::map<std::string, GameRecord> kept;
  for (const auto& entry : entries) {
    GameRecord read = journal->entry(entry.id).value();
    kept[read.playedAt + " " + read.cards.back().number] = read;
    QCOMPARE(entry.hasNote, !read.note.empty());
  }
  GameRecord questionNoted = question;
  questionNoted.note = "Le juge a tranché.";
  QCOMPARE(kept.at("2024-05-02 09:00:00 25"), questionNoted);
  QCOMPARE(kept.at("2024-05-03 10:00:00 07"), laid);
  QCOMPARE(kept.at("2024-05-01 14:03:27 13"), otherCards);
  QCOMPARE(kept.at("2024-06-01 20:00:00 20"), own);
  // setNote() is given no time, so the headings cannot be predicted here and the note is checked
  // by its parts.
  const std::string joined = kept.at("2024-05-01 14:03:27 12").note;
  QVERIFY2(joined.find("Noté ici : le voyage.") != std::string::npos, joined.c_str());
  QVERIFY2(joined.find("Noté ailleurs : la lettre.") != std::string::npos, joined.c_str());
  // The joined form has four line breaks at least: one after each of the two headings and two
  // between the notes.
  QCOMPARE(std::count(joined.begin(), joined.end(), '\n') >= 4, true);
  // The games and notes come in found by the search.
  QCOMPARE(journal->search("tranché").size(), std::size_t(1));
  // "lettre" comes from the file's note and "voyage" from the one written here, so a match needs
  // the index to hold the joined note and not just one side.
  QCOMPARE(journal->search("lettre voyage").size(), std::size_t(1));
  // No text or note contains this word: the game is found because it is marked as laid.
  QCOMPARE(journal->search("posées").size(), std::size_t(1));
  QCOMPARE(journal->search("malle").size(), std::size_t(1));
  // And counted by the statistics with their cards.
  const std::vector<GameRecord> spreads = journal->spreads("");
  // Spreads are expected in the order of the list, which lets the loop pair them by index.
  QCOMPARE(spreads.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const GameRecord read = journal->entry(entries[i].id).value();
    QCOMPARE(spreads[i].cards.size(), read.cards.size());
    for (std::size_t k = 0; k < read.cards.size(); ++k) {
      QCOMPARE(spreads[i].cards[k].position, read.cards[k].position);
      QCOMPARE(spreads[i].cards[k].number, read.cards[k].number);
    }
  }

  const QString before = contentOf(journalFile());
  const journal::ImportOutcome second = journal->importFrom(backup);
  QCOMPARE(second.refusal, journal::ImportRefusal::None);
  QCOMPARE(second.count.added, 0);
  QCOMPARE(second.count.notesJoined, 0);
  // The joined note already contains the file's note, so importing again must not join it a second
  // time; the dump would show it.
  QCOMPARE(contentOf(journalFile()), before);
  // The journal's own copy brings nothing new either.
  const QString own_copy = path("copie.journal");
  const journal::CopyOutcome copied = exportJournal(*journal, own_copy);
  QVERIFY2(copied.written, qPrintable(copied.detail));
  QCOMPARE(journal->importFrom(own_copy).count.added, 0);
  QCOMPARE(contentOf(journalFile()), before);
  // The dump includes the entries' ids and the search index's rows, so the copy matches the
  // journal row for row and not only game for game.
  QCOMPARE(contentOf(own_copy), before);
  QVERIFY(told_.empty());
}

// The game writes into the journal while the copy is being written: the copy is a whole journal
// of the games kept when it began or after, and every game is kept.
void JournalBackupTest::exportsWhileTheGameGoesOn() {
  auto journal = store(journalFile());
  // Five texts of 2000 letters in each of 300 games make about 3 MB, to keep the copy busy while
  // the test goes on writing. The number that ends the time only makes each game distinct.
  for (int n = 0; n < 300; ++n) {
    journal->add(game("2024-01-01 10:00:" + std::to_string(n), {"01", "02", "03", "04", "05"},
                      std::string(2000, 'a')));
  }
  std::optional<journal::CopyOutcome> outcome;
  QVERIFY(journal->exportTo(path("pendant.journal"),
                            [&outcome](const journal::CopyOutcome& done) { outcome = done; }));
  // A second export waits for the first.
  QVERIFY(!journal->exportTo(path("autre.journal"), {}));
  const long long during = journal->add(game("2024-01-02 10:00:00", {"09"}, "Pendant la copie"));
  QVERIFY(during > 0);
  journal->setNote(during, "Écrite pendant la copie.");
  QVERIFY(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000));
  QVERIFY2(outcome->written, qPrintable(outcome->detail));
  QVERIFY(told_.empty());
  QCOMPARE(journal->list().size(), std::size_t(301));

  auto copy = store(path("pendant.journal"));
  const std::size_t copied = copy->list().size();
  QVERIFY(copied == 300 || copied == 301);
  // Opening the copy as a journal of its own and listing it raised no problem.
  QVERIFY(told_.empty());
}

// A copy that cannot be written says why and leaves no file behind; a file it was to replace is
// left whole.
void JournalBackupTest::exportThatFailsLeavesNothing() {
  auto journal = store(journalFile());
  journal->add(game("2024-05-01 14:03:27", {"05"}, "Un pont"));
  // The folder "absent" does not exist. The export has to fail with a reason and must not create
  // the folder to make room for the file.
  const journal::CopyOutcome nowhere = exportJournal(*journal, path("absent/sauvegarde.journal"));
  QVERIFY(!nowhere.written);
  QVERIFY(!nowhere.detail.isEmpty());
  QVERIFY(!QFileInfo::exists(path("absent")));
  // A folder bearing the chosen name is not replaced.
  QVERIFY(QDir().mkpath(path("dossier.journal")));
  // A file inside gives the test something to lose: had the folder been emptied or replaced, the
  // read below would not find its text.
  testsupport::writeFile((home_->scratch.path() / "dossier.journal/garder.txt"), "à garder");
  const journal::CopyOutcome onFolder = exportJournal(*journal, path("dossier.journal"));
  QVERIFY(!onFolder.written);
  QCOMPARE(testsupport::readFile(home_->scratch.path() / "dossier.journal/garder.txt"),
           std::string("à garder"));
  // No visible file may remain beside the target, such as a half-written copy. The journal itself
  // lies in a folder further down, so the list is empty.
  QCOMPARE(QDir(path("")).entryList(QDir::Files), QStringList{});
  QVERIFY(told_.empty());
}

// A file exported by a version-4 game is read after its copy is brought to this version; the
// player's file itself is left as it was.
void JournalBackupTest::importsAnOlderVersionsFileLeavingItAsItWas() {
  const QString old = path("ancien.journal");
  change(old, QStringList(std::begin(journaltest::kVersion4Journal),
                          std::end(journaltest::kVersion4Journal)));
  // change() has closed its connection by now, so these are the bytes of the finished file, to
  // compare once the import has worked on its copy.
  const std::string bytes = testsupport::readFile(old.toStdString());
  auto journal = store(journalFile());
  const journal::ImportOutcome outcome = journal->importFrom(old);
  QCOMPARE(outcome.refusal, journal::ImportRefusal::None);
  QCOMPARE(outcome.count.added, 2);
  QCOMPARE(journal->search("riviere").size(), std::size_t(1));
  QCOMPARE(journal->search("posées").size(), std::size_t(1));
  QCOMPARE(journal->entry(journal->search("pont").at(0).id).value().cards.at(0).name,
           std::string("Le Pont"));
  QCOMPARE(testsupport::readFile(old.toStdString()), bytes);
  QVERIFY(told_.empty());
}

void JournalBackupTest::refusedFilesLeaveTheJournalAsItWas_data() {
  // Names a case that the test builds, not a file on disk: the import is given choisi.journal in
  // each of them. "missing" has no branch there, so nothing is created for it.
  QTest::addColumn<QString>("file");
  QTest::addColumn<journal::ImportRefusal>("refusal");
  using journal::ImportRefusal;
  QTest::newRow("missing") << "missing" << ImportRefusal::Unreadable;
  QTest::newRow("folder") << "folder" << ImportRefusal::NotRegular;
  QTest::newRow("FIFO") << "fifo" << ImportRefusal::NotRegular;
  QTest::newRow("device") << "device" << ImportRefusal::NotRegular;
  QTest::newRow("unreadable") << "unreadable" << ImportRefusal::Unreadable;
  // SQLite opens a file of no bytes as a valid database without tables, so it counts as another
  // kind of file and not as a damaged one.
  QTest::newRow("empty") << "empty" << ImportRefusal::OtherKind;
  QTest::newRow("text") << "text" << ImportRefusal::OtherKind;
  QTest::newRow("another program's database") << "other database" << ImportRefusal::OtherKind;
  QTest::newRow("tables of another kind") << "other tables" << ImportRefusal::OtherKind;
  QTest::newRow("truncated") << "truncated" << ImportRefusal::Damaged;
  QTest::newRow("pages overwritten") << "overwritten" << ImportRefusal::Damaged;
  QTest::newRow("index damaged") << "index" << ImportRefusal::Damaged;
  QTest::newRow("later version") << "newer" << ImportRefusal::Newer;
}

void JournalBackupTest::refusedFilesLeaveTheJournalAsItWas() {
  QFETCH(QString, file);
  QFETCH(journal::ImportRefusal, refusal);
  const QString source = path("choisi.journal");
  const std::filesystem::path sourcePath = source.toStdString();
  const std::vector<GameRecord> theirs{game("2023-01-01 10:00:00", {"03", "04"}, "Ailleurs"),
                                       game("2023-01-02 10:00:00", {"06"}, "Ailleurs encore")};
  if (file == "folder") {
    QVERIFY(QDir().mkpath(source));
  } else if (file == "fifo") {
    testsupport::makeNonRegularFile(sourcePath, testsupport::NonRegularFile::Fifo);
  } else if (file == "device") {
    testsupport::makeNonRegularFile(sourcePath, testsupport::NonRegularFile::Device);
  } else if (file == "unreadable") {
    // Permission bits do not keep root from reading, so the refusal this row expects could not be
    // brought about.
    if (geteuid() == 0) QSKIP("the superuser reads a file whatever its mode");
    writeExport(path("other.sqlite"), theirs, "Une note.", source);
    // Write permission alone: the file exists and is a sound export, but its owner cannot open it
    // for reading.
    QVERIFY(QFile::setPermissions(source, QFile::WriteOwner));
  } else if (file == "empty") {
    testsupport::writeFile(sourcePath, "");
  } else if (file == "text") {
    testsupport::writeFile(sourcePath, std::string(4096, 't'));
  } else if (file == "other database") {
    change(source, {QStringLiteral("CREATE TABLE recettes (nom TEXT)"),
                    QStringLiteral("INSERT INTO recettes VALUES ('Tarte')")});
  } else if (file == "other tables") {
    // A table named entries and a plausible version number are not enough: the columns are not the
    // journal's.
    change(source, {QStringLiteral("CREATE TABLE entries (nom TEXT)"),
                    QStringLiteral("PRAGMA user_version = 3")});
  } else if (file == "truncated" || file == "overwritten") {
    // Two texts of some 300 letters in each of 200 games come to over 100 KB, so the file has many
    // pages past the first for the damage to fall on.
    std::vector<GameRecord> many;
    for (int n = 0; n < 200; ++n)
      many.push_back(
          game("2023-02-01 10:00:" + std::to_string(n), {"03", "04"}, std::string(300, 'b')));
    writeExport(path("other.sqlite"), many, "Une note.", source);
    // Both kinds of damage spare the first 4096 bytes, where SQLite's header lies, so the file
    // still passes for a database and must be found damaged further in. The overwriting changes
    // one byte in seven to the low eight bits of its offset: 4096 gives 0 and 4103 gives 7.
    std::string bytes = testsupport::readFile(sourcePath);
    if (file == "truncated") {
      bytes.resize(bytes.size() / 2);
    } else {
      // The pages after the first, the tables' roots among them, written over.
      for (std::size_t at = 4096; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(at);
    }
    testsupport::writeFile(sourcePath, bytes);
  } else if (file == "index") {
    writeExport(path("other.sqlite"), theirs, "Une note.", source);
    // entry_search_data is the table in which FTS5 stores its index. The entries, cards, texts and
    // notes stay whole, so only a check of the index itself can find this damage.
    change(source, {QStringLiteral("DELETE FROM entry_search_data WHERE id > 10")});
  } else if (file == "newer") {
    writeExport(path("other.sqlite"), theirs, "Une note.", source);
    // Only the version number differs from a good export, by one, so nothing but that number can
    // cause the refusal.
    change(source, {QStringLiteral("PRAGMA user_version = %1").arg(journal::kSchemaVersion + 1)});
  }
  // The stores that built the file report into the same list; from here on it holds only what the
  // importing journal tells.
  told_.clear();

  auto journal = store(journalFile());
  const long long id = journal->add(game("2024-05-01 14:03:27", {"05", "12"}, "Un pont"));
  // The journal starts with a game and a note of its own, so the dump would show them altered as
  // well as rows wrongly added.
  journal->setNote(id, "Ma note.");
  const QString before = contentOf(journalFile());
  // Not read for these three: opening a FIFO waits for a writer, a device such as /dev/zero has no
  // end, and a folder has no bytes to read.
  const std::string sourceBefore = file == "fifo" || file == "device" || file == "folder"
                                       ? std::string()
                                       : testsupport::readFile(sourcePath);
  const journal::ImportOutcome outcome = journal->importFrom(source);
  QCOMPARE(outcome.refusal, refusal);
  // A refusal is a normal outcome and not a failure: the reason is in refusal, and failed stays
  // false.
  QVERIFY(!outcome.failed);
  QCOMPARE(outcome.count.added, 0);
  QCOMPARE(contentOf(journalFile()), before);
  QVERIFY(told_.empty());
  // With nothing read beforehand there is nothing to compare, so those cases end with the checks
  // on the journal.
  if (!sourceBefore.empty()) QCOMPARE(testsupport::readFile(sourcePath), sourceBefore);
  // The journal goes on keeping games.
  QVERIFY(journal->add(game("2024-05-02 14:03:27", {"06"}, "Un soir")) > 0);
  QVERIFY(told_.empty());
}

// Starts a QCoreApplication without any display, which provides the event loop that qWaitFor()
// runs while an export is under way.
QTEST_GUILESS_MAIN(JournalBackupTest)
#include "JournalBackupTest.moc"
