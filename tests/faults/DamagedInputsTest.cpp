// Damaged and missing inputs met by the whole program. Each row puts one fault into the data
// folder or the environment, or into the journal's folder once the Cross has drawn its first card,
// starts the program on its menu and plays it as a user would: the introduction, a whole Cross
// with its synthesis, back to the menu, and the card viewer paged forward and back. Each time the
// program goes on to the end, tells the user about the fault once, still composes its readings,
// and leaves no temporary file behind.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardFiles.h"
#include "Fixtures.h"
#include "FullDisk.h"
#include "NonRegularFiles.h"
#include "QtTestSupport.h"
#include "WarningLog.h"
#include "Watchdog.h"
#include "app/ProblemNotices.h"
#include "app/ProblemWording.h"
#include "app/Program.h"
#include "app/TextWindow.h"
#include "app/frmIntro.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/Record.h"
#include "journal/JournalFile.h"
#include "journal/JournalStore.h"
#include "journal/SettingsFile.h"
#include "viewer/frmdefil.h"
#include "windows/PictureBox.h"

namespace fs = std::filesystem;

namespace {

enum class Fault {
  None,
  BaseMissing,
  BaseEmpty,
  BaseShorterThanARecord,
  BaseCutMidRecord,
  BaseUnsorted,
  BaseNaNKeys,
  BaseLinesZero,
  BaseLinesHuge,
  BaseNulBytes,        // inside the texts of the cards' meanings
  BaseUndefinedBytes,  // 0x81, which Windows-1252 leaves undefined, in the same place
  BaseIsAFifo,
  BaseIsADevice,
  PictureMissing,
  PictureEmpty,
  PictureNotJpeg,
  PictureCutShort,  // a JPEG without its second half
  PictureIsAFifo,
  PictureIsADevice,
  TemporaryIsAFile,
  TemporaryHasNoParent,
  SettingsFifo,
  SettingsDevice,
  SettingsHuge,
  SettingsBadValue,
  // While the Cross is played:
  JournalFolderRemoved,
  JournalDiskFull,
  JournalMadeReadOnly,
};

// The card whose picture the picture rows spoil, 0 in the other rows. Every row is a run of its
// own, in which the picture that cannot be read is told once.
int spoiledCard(Fault fault) {
  switch (fault) {
    case Fault::PictureMissing:
    case Fault::PictureEmpty:
    case Fault::PictureNotJpeg:
    case Fault::PictureCutShort:
    case Fault::PictureIsAFifo:
    case Fault::PictureIsADevice:
      return 2;
    default:
      return 0;
  }
}

// The knowledge base of the rows: the introduction, and for each card a one-record name, a
// two-record meaning and a one-record advice that name the card.
std::vector<testsupport::Paragraph> knowledge() {
  std::vector<testsupport::Paragraph> paragraphs{{"00000000000", {"Bienvenue au jeu."}}};
  for (int card = 1; card <= engine::kCardCount; ++card) {
    const std::string n = engine::twoDigitNumber(card);
    paragraphs.push_back({engine::CardKey(n, engine::kSectionName), {"Lame " + n}});
    paragraphs.push_back(
        {engine::CardKey(n, engine::kSectionMeaning), {"Sens " + n, "suite " + n}});
    paragraphs.push_back({engine::CardKey(n, engine::kSectionAdvice), {"Conseil " + n}});
  }
  return paragraphs;
}

void putFloat(std::string& bytes, std::size_t offset, float value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Rewrites every record of `bytes` whose key is a card's name (section 0), whose text is a card's
// meaning ("Sens NN", which gets a foreign byte after "Se"), or every record's line field.
void damageRecords(std::string& bytes, Fault fault) {
  const std::size_t count = bytes.size() / engine::kRecordSize;
  for (std::size_t r = 0; r < count; ++r) {
    const std::size_t at = r * engine::kRecordSize;
    const engine::Record record = engine::decodeRecord(bytes.data() + at);
    if (fault == Fault::BaseNaNKeys && record.text.starts_with("Lame")) {
      putFloat(bytes, at, std::numeric_limits<float>::quiet_NaN());
    } else if (fault == Fault::BaseLinesZero) {
      putFloat(bytes, at + engine::kKeySize, 0.0f);
    } else if (fault == Fault::BaseLinesHuge) {
      putFloat(bytes, at + engine::kKeySize, 1e30f);
    } else if ((fault == Fault::BaseNulBytes || fault == Fault::BaseUndefinedBytes) &&
               record.text.starts_with("Sens")) {
      const char foreign = fault == Fault::BaseNulBytes ? '\0' : '\x81';
      bytes.replace(at, engine::kRecordSize,
                    engine::encodeRecord(record.key, record.line,
                                         "Se" + std::string(1, foreign) + record.text.substr(2)));
    }
  }
}

std::string reversedRecords(const std::string& bytes) {
  std::string reversed;
  for (std::size_t end = bytes.size(); end >= engine::kRecordSize; end -= engine::kRecordSize) {
    reversed += bytes.substr(end - engine::kRecordSize, engine::kRecordSize);
  }
  return reversed;
}

// The knowledge base's bytes with the row's fault in them; nothing when the row has no base.
std::optional<std::string> knowledgeBaseWith(Fault fault) {
  std::string bytes = testsupport::knowledgeBaseBytes(knowledge());
  switch (fault) {
    case Fault::BaseMissing:
    case Fault::BaseIsAFifo:
    case Fault::BaseIsADevice:
      return std::nullopt;
    case Fault::BaseEmpty:
      return "";
    case Fault::BaseShorterThanARecord:
      return bytes.substr(0, engine::kRecordSize - 7);
    case Fault::BaseCutMidRecord:  // inside the last record, the advice of card 27
      return bytes.substr(0, bytes.size() - 40);
    case Fault::BaseUnsorted:
      return reversedRecords(bytes);
    case Fault::BaseNaNKeys:
    case Fault::BaseLinesZero:
    case Fault::BaseLinesHuge:
    case Fault::BaseNulBytes:
    case Fault::BaseUndefinedBytes:
      damageRecords(bytes, fault);
      return bytes;
    default:
      return bytes;
  }
}

// Lays out the data folder (knowledge base and card pictures) with the row's fault in it.
void writeData(const fs::path& data, Fault fault) {
  fs::create_directories(data);
  testsupport::writeCardPictures(data, 1, engine::kCardCount);
  if (const auto base = knowledgeBaseWith(fault)) testsupport::writeFile(data / "kvr.dir", *base);
  const fs::path picture = data / ("kvr" + engine::twoDigitNumber(spoiledCard(fault)) + ".jpg");
  switch (fault) {
    case Fault::BaseIsAFifo:
      testsupport::makeNonRegularFile(data / "kvr.dir", testsupport::NonRegularFile::Fifo);
      break;
    case Fault::BaseIsADevice:
      testsupport::makeNonRegularFile(data / "kvr.dir", testsupport::NonRegularFile::Device);
      break;
    case Fault::PictureMissing:
      fs::remove(picture);
      break;
    case Fault::PictureEmpty:
      testsupport::writeFile(picture, "");
      break;
    case Fault::PictureNotJpeg:
      testsupport::writeFile(picture, "Ceci n'est pas une image.\n");
      break;
    case Fault::PictureCutShort: {
      const std::string whole = testsupport::readFile(picture);
      testsupport::writeFile(picture, whole.substr(0, whole.size() / 2));
      break;
    }
    case Fault::PictureIsAFifo:
      fs::remove(picture);
      testsupport::makeNonRegularFile(picture, testsupport::NonRegularFile::Fifo);
      break;
    case Fault::PictureIsADevice:
      fs::remove(picture);
      testsupport::makeNonRegularFile(picture, testsupport::NonRegularFile::Device);
      break;
    default:
      break;
  }
}

// Puts the row's settings file into `folder`, the settings folder of the run.
void writeSettings(const fs::path& folder, Fault fault) {
  const fs::path file = folder / "valpernoise/valpernoise.conf";
  fs::create_directories(file.parent_path());
  switch (fault) {
    case Fault::SettingsFifo:
      testsupport::makeNonRegularFile(file, testsupport::NonRegularFile::Fifo);
      break;
    case Fault::SettingsDevice:
      testsupport::makeNonRegularFile(file, testsupport::NonRegularFile::Device);
      break;
    case Fault::SettingsHuge:
      testsupport::writeFile(file, "[journal]\nkeep=false\n" + std::string(100 * 1024, '#'));
      break;
    case Fault::SettingsBadValue:
      testsupport::writeFile(file, "[journal]\nkeep=@Invalid()\n");
      break;
    default:
      break;
  }
}

QList<QMessageBox*> visibleMessageBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) boxes.append(box);
  }
  return boxes;
}

using testsupport::processDeferredDeletes;

// One run of the program over the row's data folder, with TMPDIR pointing where the row says and
// no runtime folder, so that the reading directory is made there.
class Run {
 public:
  Run(Fault fault, const fs::path& temporary) : tmpDir_(temporary) {
    writeData(data(), fault);
    writeSettings(scratch_.path() / "config", fault);
    lancement_ =
        std::make_unique<engine::Lancement>(testsupport::sequence(testsupport::everyCardOnce()));
    lancement_->dataFolders().set({data()});
    // The journal as the program keeps it, in a folder of the run's own.
    journal_ = std::make_unique<journal::JournalStore>(
        journal::defaultJournalFile(),
        [this](const engine::Problem& problem) { lancement_->problems().tell(problem); });
    lancement_->SetJournal(journal_.get());
    lancement_->problems().listen([this](const engine::Problem& problem) {
      // A card picture is told on standard error only; every other problem in a box.
      if (problem.kind != engine::ProblemKind::CardPictureUnreadable) {
        reports.push_back(app::problemSentence(problem).toStdString());
      }
      notices_->report(problem);
    });
    journal::SettingsFile::tellProblemsTo(
        [this](const engine::Problem& problem) { lancement_->problems().tell(problem); });
    program_ = std::make_unique<app::Program>(*lancement_);
    program_->StartUp();
  }

  ~Run() {
    journal::SettingsFile::tellProblemsTo(nullptr);
    processDeferredDeletes();
    program_.reset();
    notices_.reset();
    lancement_.reset();
    journal_.reset();
    processDeferredDeletes();
  }

  fs::path data() const { return scratch_.path() / "data"; }
  QString journalFolder() const { return QFileInfo(journal::defaultJournalFile()).path(); }
  engine::Lancement& lancement() { return *lancement_; }
  app::Program& program() { return *program_; }
  journal::JournalStore& journal() { return *journal_; }

  void choose(int index) {
    QVERIFY(program_->menu());
    program_->menu()->Option1(index)->click();
    processDeferredDeletes();
  }
  void click(const char* button) {
    auto* target = program_->gameScreen()->findChild<QPushButton*>(QString::fromLatin1(button));
    QVERIFY2(target && target->isVisible(), button);
    target->click();
    processDeferredDeletes();
  }
  QString reading() { return program_->windows().readingWindow().Text1()->toPlainText(); }
  int shownCard(int image) {
    const auto* box = program_->gameScreen()->findChild<windows::PictureBox*>(
        QStringLiteral("Image%1").arg(image));
    return box ? testsupport::cardOfPicture(box->picture()) : -1;
  }

  std::vector<std::string> reports;

 private:
  testsupport::ScratchDirectory scratch_;
  testsupport::EnvironmentVariable journalData_{"XDG_DATA_HOME",
                                                (scratch_.path() / "journal").c_str()};
  testsupport::EnvironmentVariable settings_{"XDG_CONFIG_HOME",
                                             (scratch_.path() / "config").c_str()};
  testsupport::TmpDirOverride tmpDir_;
  std::unique_ptr<app::ProblemNotices> notices_ = std::make_unique<app::ProblemNotices>();
  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<journal::JournalStore> journal_;
  std::unique_ptr<app::Program> program_;
};

// What a face shows for `card`: its own picture, or the plain face (203 pixels wide) when the
// row spoiled its file.
int expectedFace(int card, Fault fault) {
  return card == spoiledCard(fault) ? 203 - 100 : card;
}

QString withCard(const QString& text, int card) {
  return QString(text).replace(QLatin1String("NN"),
                               QString::fromStdString(engine::twoDigitNumber(card)));
}

}  // namespace

Q_DECLARE_METATYPE(Fault)

class DamagedInputsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  void playsOnAndTellsOnce_data();
  void playsOnAndTellsOnce();
};

void DamagedInputsTest::playsOnAndTellsOnce_data() {
  QTest::addColumn<Fault>("fault");
  // A phrase of the one problem the user is told, or empty when there is none to tell.
  QTest::addColumn<QString>("problem");
  // Texts that every reading of a card NN still holds.
  QTest::addColumn<QStringList>("kept");

  const QStringList whole{"Lame NN", "Sens NN suite NN"};
  const QString absent = QStringLiteral("« kvr.dir » est absent ou illisible");
  const QString tooShort = QStringLiteral("« kvr.dir » est vide ou trop court");
  const QString damaged = QStringLiteral("« kvr.dir » est endommagé");
  const QString noFolder = QStringLiteral("Le dossier des lectures n'a pas pu être créé");

  QTest::newRow("sound data") << Fault::None << QString() << whole;
  QTest::newRow("knowledge base missing") << Fault::BaseMissing << absent << QStringList();
  QTest::newRow("knowledge base empty") << Fault::BaseEmpty << tooShort << QStringList();
  QTest::newRow("knowledge base shorter than a record")
      << Fault::BaseShorterThanARecord << tooShort << QStringList();
  QTest::newRow("knowledge base cut mid-record") << Fault::BaseCutMidRecord << damaged << whole;
  QTest::newRow("knowledge base unsorted") << Fault::BaseUnsorted << damaged << QStringList();
  QTest::newRow("knowledge base with NaN keys") << Fault::BaseNaNKeys << damaged << QStringList();
  // A line field of 0 backs up nothing: a paragraph found on its second record loses its first.
  QTest::newRow("knowledge base with line fields 0")
      << Fault::BaseLinesZero << damaged << QStringList{"Lame NN", "suite NN"};
  // A huge line field backs up to the first record and passes over the records of other keys.
  QTest::newRow("knowledge base with huge line fields") << Fault::BaseLinesHuge << damaged << whole;
  // The foreign bytes are left out of the readings.
  QTest::newRow("knowledge base with NUL bytes in texts")
      << Fault::BaseNulBytes << damaged << whole;
  QTest::newRow("knowledge base with undefined bytes in texts")
      << Fault::BaseUndefinedBytes << damaged << whole;
  QTest::newRow("knowledge base is a FIFO") << Fault::BaseIsAFifo << absent << QStringList();
  QTest::newRow("knowledge base is a device") << Fault::BaseIsADevice << absent << QStringList();
  QTest::newRow("card picture missing") << Fault::PictureMissing << QString() << whole;
  QTest::newRow("card picture empty") << Fault::PictureEmpty << QString() << whole;
  QTest::newRow("card picture not a JPEG") << Fault::PictureNotJpeg << QString() << whole;
  QTest::newRow("card picture cut short") << Fault::PictureCutShort << QString() << whole;
  QTest::newRow("card picture is a FIFO") << Fault::PictureIsAFifo << QString() << whole;
  QTest::newRow("card picture is a device") << Fault::PictureIsADevice << QString() << whole;
  QTest::newRow("temporary directory is a file") << Fault::TemporaryIsAFile << noFolder << whole;
  QTest::newRow("temporary directory without parent")
      << Fault::TemporaryHasNoParent << noFolder << whole;
  // The journal is kept whatever the settings file holds.
  const QString notASettingsFile = QStringLiteral("n'est pas un fichier ordinaire");
  QTest::newRow("settings file a FIFO") << Fault::SettingsFifo << notASettingsFile << whole;
  QTest::newRow("settings file a device") << Fault::SettingsDevice << notASettingsFile << whole;
  QTest::newRow("settings file huge")
      << Fault::SettingsHuge << QStringLiteral("est trop grand (plus de 64 Kio)") << whole;
  QTest::newRow("journal setting unreadable")
      << Fault::SettingsBadValue << QStringLiteral("Le réglage « journal/keep » du fichier")
      << whole;
  QTest::newRow("journal folder removed while playing")
      << Fault::JournalFolderRemoved << QStringLiteral("ne peut pas être écrit") << whole;
  QTest::newRow("disk full while playing")
      << Fault::JournalDiskFull << QStringLiteral("Le disque est plein") << whole;
  QTest::newRow("journal made read-only while playing")
      << Fault::JournalMadeReadOnly
      << QStringLiteral("journal.sqlite » est en lecture seule : il est laissé tel quel") << whole;
}

void DamagedInputsTest::playsOnAndTellsOnce() {
  QFETCH(Fault, fault);
  QFETCH(QString, problem);
  QFETCH(QStringList, kept);

  // Root may write anywhere, so an unwritable temporary directory is one that cannot exist.
  const testsupport::ScratchDirectory temporaries;
  fs::path temporary = temporaries.path() / "tmp";
  fs::create_directory(temporary);
  if (fault == Fault::TemporaryIsAFile) {
    temporary = temporaries.path() / "file";
    testsupport::writeFile(temporary, "");
  } else if (fault == Fault::TemporaryHasNoParent) {
    temporary = temporaries.path() / "none" / "tmp";
  }
  // Warnings that the program writes to standard error.
  const testsupport::WarningLog log;
  // A read that waits on a FIFO or a device fails the row instead of hanging it.
  const testsupport::Watchdog watchdog(QTest::currentDataTag(), std::chrono::seconds(120));
  // Every SQLite file of the run is written through it; it fills up only in its row.
  testsupport::FullDisk disk;
  {
    Run run(fault, temporary);

    // The menu's introduction.
    run.choose(0);
    QVERIFY(run.program().menu()->textWindow());

    // A whole Cross: five cards, each shown with its reading, then the synthesis.
    run.choose(3);
    QVERIFY(run.program().gameScreen());
    for (int k = 1; k <= 5; ++k) {
      run.click("Command1");
      if (k == 1 && fault == Fault::JournalFolderRemoved) {
        QVERIFY(QDir(run.journalFolder()).removeRecursively());
      }
      if (k == 1 && fault == Fault::JournalDiskFull) disk.setRoom(0);
      if (k == 1 && fault == Fault::JournalMadeReadOnly) {
        QVERIFY(QFile::setPermissions(journal::defaultJournalFile(), QFile::ReadOwner));
      }
      QVERIFY2(run.lancement().SlotAt(k) > 0, "a card is drawn");
      const int card = testsupport::cardAt(run.lancement(), k);
      QCOMPARE(run.shownCard(k), expectedFace(card, fault));
      for (const QString& text : kept) {
        QVERIFY2(run.reading().contains(withCard(text, card)), qPrintable(run.reading()));
      }
    }
    QVERIFY(run.reading().contains(QStringLiteral("Signification de rencontres de lames :")));
    QVERIFY(run.reading().contains(QStringLiteral("Il n'y a pas de rencontres particulières.")));
    std::vector<int> drawn;
    for (int k = 1; k <= 5; ++k) drawn.push_back(testsupport::cardAt(run.lancement(), k));
    run.click("Command4");
    for (const int card : drawn) {
      for (const QString& text : kept) QVERIFY(run.reading().contains(withCard(text, card)));
    }
    run.click("Command2");
    QVERIFY2(run.program().menu(), "Retour comes back to the menu");
    if (fault >= Fault::SettingsFifo && fault <= Fault::SettingsBadValue) {
      QCOMPARE(run.journal().list().size(), std::size_t{1});
    }

    // The viewer, paged forward past every spoiled picture and back.
    run.choose(2);
    auto* viewer = qobject_cast<viewer::frmdefil*>(run.program().gameScreen());
    QVERIFY(viewer);
    auto* text = viewer->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    for (const char* button : {"Command1", "Command1", "Command1", "Command1", "Command3",
                               "Command3", "Command3", "Command3"}) {
      run.click(button);
      const int card = viewer->CurrentCard();
      QCOMPARE(run.shownCard(1), expectedFace(card, fault));
      QVERIFY(text->toPlainText().startsWith(QStringLiteral("Sens général de la lame : ")));
      for (const QString& words : kept) {
        QVERIFY(text->toPlainText().contains(withCard(words, card)));
      }
    }
    run.click("Command2");
    QVERIFY(run.program().menu());

    // Told once, in a box and in the run's report, of the one problem of the row; the box comes
    // up once the click that met the problem has ended.
    QCoreApplication::processEvents();
    if (problem.isEmpty()) {
      QCOMPARE(run.reports.size(), std::size_t{0});
      QCOMPARE(visibleMessageBoxes().size(), 0);
    } else {
      QCOMPARE(run.reports.size(), std::size_t{1});
      const QString report = QString::fromStdString(run.reports.front());
      QVERIFY2(report.contains(problem), qPrintable(report));
      const auto boxes = visibleMessageBoxes();
      QCOMPARE(boxes.size(), 1);
      QCOMPARE(boxes.front()->text(), report);
    }
  }

  // A spoiled picture: one line on standard error naming its file, and no warning of the JPEG
  // decoder's ("Premature end of JPEG file") beside it.
  const int spoiled = spoiledCard(fault);
  QStringList pictureLines;
  QStringList decoderLines;
  for (const QString& line : log.warnings()) {
    if (line.contains(QStringLiteral(".jpg"))) {
      pictureLines.append(line);
    } else if (line.contains(QStringLiteral("JPEG"))) {
      decoderLines.append(line);
    }
  }
  QVERIFY2(decoderLines.isEmpty(), qPrintable(decoderLines.join('\n')));
  if (spoiled == 0) {
    QVERIFY2(pictureLines.isEmpty(), qPrintable(pictureLines.join('\n')));
  } else {
    QCOMPARE(pictureLines.size(), 1);
    QVERIFY(pictureLines.front().contains(
        QString::fromStdString("kvr" + engine::twoDigitNumber(spoiled) + ".jpg")));
  }

  // Nothing left in the temporary directory once the program has ended.
  if (fs::is_directory(temporary)) QVERIFY(fs::is_empty(temporary));
}

QTEST_MAIN(DamagedInputsTest)
#include "DamagedInputsTest.moc"
