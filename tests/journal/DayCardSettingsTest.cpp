// The day's card in the player's settings: kept in one writing and read back by the next run,
// a card that is not the deck's told and not taken, and a settings file the player made
// read-only left as it was.

#include <QFile>
#include <QTest>
#include <filesystem>
#include <memory>

#include "Fixtures.h"
#include "ScratchSettings.h"
#include "journal/DayCardSettings.h"

using engine::KeptDayCard;
using engine::Problem;
using engine::ProblemKind;
namespace fs = std::filesystem;

// Each test starts from a fresh scratch settings object, writes the raw text of the settings file
// where it needs one, then calls save() and load() on DayCardSettings objects that live for one
// statement. A card read back therefore cannot come from a member of the object that saved it.
// Problems told on the way gather in settings_->told, which separates a card that is simply absent
// from one that was refused.
class DayCardSettingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchSettings> settings_;
  fs::path file() const {
    return settings_->scratch.path() / "config/valpernoise/valpernoise.conf";
  }
  void writeSettings(const QByteArray& text) {
    fs::create_directories(file().parent_path());
    testsupport::writeFile(file(), text.toStdString());
  }

 private slots:
  void init() { settings_ = std::make_unique<testsupport::ScratchSettings>(); }
  void cleanup() { settings_.reset(); }

  void keptAndReadByTheNextRun() {
    writeSettings("[journal]\nkeep=false\n");
    QVERIFY(journal::DayCardSettings().save({"2026-12-19", 27, true}));
    // The whole text is compared: the new section follows the untouched [journal] lines after one
    // blank line, with its keys in the order date, card, laid.
    QCOMPARE(
        QByteArray::fromStdString(testsupport::readFile(file())),
        QByteArray("[journal]\nkeep=false\n\n[dayCard]\ndate=2026-12-19\ncard=27\nlaid=true\n"));
    QCOMPARE(journal::DayCardSettings().load(), (KeptDayCard{"2026-12-19", 27, true}));
    // This save replaces a section that already exists. Cards 27 and 1 are the two ends of the
    // accepted range, as nothingKept() has 0 and 28 refused.
    QVERIFY(journal::DayCardSettings().save({"2026-12-20", 1, false}));
    QCOMPARE(journal::DayCardSettings().load(), (KeptDayCard{"2026-12-20", 1, false}));
    QVERIFY(settings_->told.empty());
  }

  void nothingKept_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("told");  // the card told as a value that cannot be read
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("no date") << QByteArray("[dayCard]\ncard=5\n") << false;
    QTest::newRow("no card") << QByteArray("[dayCard]\ndate=2026-12-19\n") << false;
    QTest::newRow("card 0") << QByteArray("[dayCard]\ndate=2026-12-19\ncard=0\n") << true;
    QTest::newRow("card 28") << QByteArray("[dayCard]\ndate=2026-12-19\ncard=28\n") << true;
    QTest::newRow("a word") << QByteArray("[dayCard]\ndate=2026-12-19\ncard=sept\n") << true;
  }
  void nothingKept() {
    QFETCH(QByteArray, text);
    QFETCH(bool, told);
    // An empty text means that no file is written, so load() meets a missing path here and not an
    // empty file.
    if (!text.isEmpty()) writeSettings(text);
    QCOMPARE(journal::DayCardSettings().load(), std::nullopt);
    if (!told) {
      QVERIFY(settings_->told.empty());
      return;
    }
    QCOMPARE(settings_->told.size(), std::size_t{1});
    QCOMPARE(settings_->told.front(),
             (Problem{ProblemKind::SettingsValueBad, "dayCard/card", file().string()}));
  }

  void aReadOnlyFileIsLeftAsItWas() {
    const QByteArray before = "[dayCard]\ndate=2026-12-18\ncard=3\nlaid=false\n";
    writeSettings(before);
    // Mode 0400 does not stop the superuser from writing, so under root the refusal cannot come
    // from a failed write alone.
    fs::permissions(file(), fs::perms(0400));
    QVERIFY(!journal::DayCardSettings().save({"2026-12-19", 9, false}));
    QCOMPARE(QByteArray::fromStdString(testsupport::readFile(file())), before);
    QCOMPARE(journal::DayCardSettings().load(), (KeptDayCard{"2026-12-18", 3, false}));
    // One problem in all: the refused save tells it, and the load that follows adds nothing.
    QCOMPARE(settings_->told.size(), std::size_t{1});
    QCOMPARE(settings_->told.front().kind, ProblemKind::SettingsUnwritable);
  }
};

QTEST_GUILESS_MAIN(DayCardSettingsTest)
#include "DayCardSettingsTest.moc"
