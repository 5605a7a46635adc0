// The player's settings file: what earlier versions wrote (Qt's INI) read back, values the game
// cannot read told once with their default used, writing that changes only the key's line, and
// files that are no settings (a FIFO, a device, a folder, a huge file) told once, never blocking,
// never written.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "ScratchSettings.h"
#include "Watchdog.h"
#include "journal/SettingsFile.h"

using engine::Problem;
using engine::ProblemKind;
using journal::SettingsFile;
namespace fs = std::filesystem;

namespace {

// The marker in place of an empty result keeps a missing or unreadable file from passing for an
// empty one.
QByteArray contentsOf(const fs::path& file) {
  QFile read(QString::fromStdString(file.string()));
  return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("<unreadable>");
}

// lstat looks at a link itself, not at its target. The result holds the file type as well as the
// permissions, so callers mask it with 0777 when only the latter matter; 0 means there is nothing
// at the path.
mode_t modeOf(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

enum class Strange { Fifo, Device, Folder, Huge };

}  // namespace

// Lets the enum be a column type for addColumn and QFETCH; the macro has to stand at global scope.
Q_DECLARE_METATYPE(Strange)

class SettingsFileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchSettings> settings_;

  // The problems reported so far in this test or data row; init() starts each one with a fresh
  // list.
  std::vector<Problem>& told() { return settings_->told; }
  fs::path scratch() const { return settings_->scratch.path(); }
  fs::path folder() const { return scratch() / "config/valpernoise"; }
  fs::path file() const { return folder() / "valpernoise.conf"; }
  void writeSettings(const QByteArray& text) {
    fs::create_directories(folder());
    testsupport::writeFile(file(), text.toStdString());
  }

 private slots:
  // Qt Test runs init() and cleanup() around every data row too. The reset in cleanup() matters:
  // assigning over a live object would build the new surroundings before the old ones were taken
  // down.
  void init() { settings_ = std::make_unique<testsupport::ScratchSettings>(); }
  void cleanup() { settings_.reset(); }

  void theFileLiesInTheConfigFolder() {
    QCOMPARE(journal::defaultSettingsFile(), QString::fromStdString(file().string()));
    // The XDG rules want an absolute path, so a relative one is ignored and the folder falls back
    // to .config under HOME.
    testsupport::EnvironmentVariable relative("XDG_CONFIG_HOME", "relative/config");
    testsupport::EnvironmentVariable home("HOME", "/home/joueur");
    QCOMPARE(journal::defaultSettingsFile(),
             QStringLiteral("/home/joueur/.config/valpernoise/valpernoise.conf"));
  }

  // Read as earlier versions wrote them, and as players edit them; a value that is not the key's
  // is told once, naming the key, and its default used.
  void reads_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("read");  // as an integer, or a boolean as 0 or 1
    QTest::addColumn<bool>("bad");
    // Shared by the first three rows. Where a value should be read, the fallback differs from it
    // (1 against 0, 0 against 3), so returning the default cannot pass for reading the file.
    const QByteArray written = "[journal]\nkeep=false\n\n[text]\nsizeStep=3\n";
    QTest::newRow("boolean as written") << written << "journal/keep" << 1 << 0 << false;
    QTest::newRow("integer as written") << written << "text/sizeStep" << 0 << 3 << false;
    QTest::newRow("absent key") << written << "display/gameSize" << 100 << 100 << false;
    QTest::newRow("negative, CRLF")
        << QByteArray("[text]\r\nsizeStep=-1\r\n") << "text/sizeStep" << 0 << -1 << false;
    QTest::newRow("spaces, comments, quotes")
        << QByteArray("; mine\n[text]\n# step\n  sizeStep = \"4\"  \n") << "text/sizeStep" << 0 << 4
        << false;
    // With a repeated key the later line wins: 1 then 2 reads as 2.
    QTest::newRow("the last line of a key")
        << QByteArray("[text]\nsizeStep=1\nsizeStep=2\n") << "text/sizeStep" << 0 << 2 << false;
    QTest::newRow("same name in another section")
        << QByteArray("[other]\nkeep=false\n") << "journal/keep" << 1 << 1 << false;
    // The fallback is 0 here, so the 1 can only come from the capitalized word.
    QTest::newRow("boolean True") << QByteArray("[journal]\nkeep=True\n") << "journal/keep" << 0
                                  << 1 << false;
    QTest::newRow("invalid variant keeps the journal")
        << QByteArray("[journal]\nkeep=@Invalid()\n") << "journal/keep" << 1 << 1 << true;
    // An empty value counts as bad and is reported, unlike an absent key, which quietly gives the
    // default.
    QTest::newRow("empty boolean")
        << QByteArray("[journal]\nkeep=\n") << "journal/keep" << 1 << 1 << true;
    QTest::newRow("word for a number")
        << QByteArray("[text]\nsizeStep=trois\n") << "text/sizeStep" << 0 << 0 << true;
    QTest::newRow("number with more")
        << QByteArray("[text]\nsizeStep=3px\n") << "text/sizeStep" << 0 << 0 << true;
    // 99999999999 is above 2147483647, the largest 32-bit int; it must give the default, not a
    // wrapped or clipped number.
    QTest::newRow("number beyond int")
        << QByteArray("[text]\nsizeStep=99999999999\n") << "text/sizeStep" << 0 << 0 << true;
  }
  void reads() {
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(int, fallback);
    QFETCH(int, read);
    QFETCH(bool, bad);
    writeSettings(text);
    const SettingsFile settings;
    // The key decides which reader is used; journal/keep is the only boolean in the table.
    const bool boolean = key == u"journal/keep";
    // The second pass must give the same value and, for a bad one, must not add a second report.
    for (int time = 0; time < 2; ++time) {
      QCOMPARE(
          boolean ? int(settings.boolean(key, fallback != 0)) : settings.integer(key, fallback),
          read);
    }
    if (!bad) {
      QCOMPARE(told().size(), std::size_t{0});
      return;
    }
    QCOMPARE(told().size(), std::size_t{1});
    QCOMPARE(told().front(),
             (Problem{ProblemKind::SettingsValueBad, key.toStdString(), file().string()}));
  }

  // Only the key's line changes; the file is replaced whole, private, with nothing left beside.
  void writesOnlyTheKeysLine_data() {
    // An empty `before` means that no file is written at all, so the folder is missing too.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");  // once journal/keep is set to false
    QTest::newRow("no file") << QByteArray() << QByteArray("[journal]\nkeep=false\n");
    // The indent and the spaces around the equals sign go with the old line, while the comments
    // and the other section stay byte for byte.
    QTest::newRow("the key's line replaced")
        << QByteArray("; mine\n[text]\nsizeStep=2\n\n[journal]\n  keep = @Invalid()\n# end\n")
        << QByteArray("; mine\n[text]\nsizeStep=2\n\n[journal]\nkeep=false\n# end\n");
    QTest::newRow("CRLF kept") << QByteArray("[journal]\r\nkeep=true\r\nother=1\r\n")
                               << QByteArray("[journal]\r\nkeep=false\r\nother=1\r\n");
    // The new line goes right after the section's last entry, before the blank line that separates
    // it from the next section.
    QTest::newRow("added to its section")
        << QByteArray("[journal]\nother=1\n\n[text]\nsizeStep=1\n")
        << QByteArray("[journal]\nother=1\nkeep=false\n\n[text]\nsizeStep=1\n");
    QTest::newRow("added to its section, ended as its lines")
        << QByteArray("[journal]\r\nother=1\r\n[text]\r\n")
        << QByteArray("[journal]\r\nother=1\r\nkeep=false\r\n[text]\r\n");
    // The unfinished last line gets its end first, then a blank line and the new section;
    // otherwise the header would be glued to "sizeStep=1".
    QTest::newRow("section added after a last line without its end")
        << QByteArray("[text]\nsizeStep=1")
        << QByteArray("[text]\nsizeStep=1\n\n[journal]\nkeep=false\n");
  }
  void writesOnlyTheKeysLine() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (!before.isEmpty()) writeSettings(before);
    QVERIFY(SettingsFile().setBoolean(QStringLiteral("journal/keep"), false));
    QCOMPARE(contentsOf(file()), after);
    // Read through a new object with the opposite fallback, so only the stored false can satisfy
    // the check.
    QVERIFY(!SettingsFile().boolean(QStringLiteral("journal/keep"), true));
    QCOMPARE(told().size(), std::size_t{0});
    // The settings file must be the folder's single entry, so no temporary file may remain.
    QCOMPARE(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
    // Only in this row does SettingsFile create the folder and file itself; in the others the test
    // made them, with modes of its own.
    if (before.isEmpty()) {
      QCOMPARE(modeOf(folder()) & 0777, mode_t{0700});
      QCOMPARE(modeOf(file()) & 0777, mode_t{0600});
    }
  }

  // A mode the player gave is kept; a link is written where it points; a file made read-only is
  // left as it is and told.
  void thePlayersFileKeepsItsWays() {
    writeSettings("[text]\nsizeStep=1\n");
    // 0644 differs from the 0600 given to new files, so a rewrite that used the default mode would
    // show.
    fs::permissions(file(), fs::perms(0644));
    QVERIFY(SettingsFile().setInteger(QStringLiteral("text/sizeStep"), 5));
    QCOMPARE(modeOf(file()) & 0777, mode_t{0644});

    // Moves the file out of the config folder and leaves a link in its place. Replacing the file
    // at the link's own path would turn the link into a plain file and leave the real one at 5.
    const fs::path real = scratch() / "dotfiles.conf";
    fs::rename(file(), real);
    fs::create_symlink(real, file());
    QVERIFY(SettingsFile().setInteger(QStringLiteral("text/sizeStep"), 6));
    QVERIFY(fs::is_symlink(file()));
    QCOMPARE(contentsOf(real), QByteArray("[text]\nsizeStep=6\n"));

    // Replacing a file by renaming needs write permission on its folder only, so the file's own
    // mode has to be respected for this write to be refused.
    fs::permissions(real, fs::perms(0400));
    QVERIFY(!SettingsFile().setInteger(QStringLiteral("text/sizeStep"), 7));
    QCOMPARE(contentsOf(real), QByteArray("[text]\nsizeStep=6\n"));
    // One report for the whole test also shows that the earlier writes reported nothing.
    QCOMPARE(told(), (std::vector<Problem>{{ProblemKind::SettingsUnwritable, file().string()}}));
  }

  // What is not a settings file is read without blocking, told once, and never written: the
  // defaults hold.
  void strangeFilesAreToldOnce_data() {
    QTest::addColumn<Strange>("strange");
    QTest::addColumn<ProblemKind>("kind");
    QTest::newRow("FIFO") << Strange::Fifo << ProblemKind::SettingsUnreadable;
    QTest::newRow("device") << Strange::Device << ProblemKind::SettingsUnreadable;
    QTest::newRow("folder") << Strange::Folder << ProblemKind::SettingsUnreadable;
    QTest::newRow("huge file") << Strange::Huge << ProblemKind::SettingsTooLarge;
  }
  void strangeFilesAreToldOnce() {
    QFETCH(Strange, strange);
    QFETCH(ProblemKind, kind);
    fs::create_directories(folder());
    // The first 18 bytes are valid settings and the filler alone reaches the limit, so the file is
    // 18 bytes over it. The 4 must not be used: the read below expects the fallback 0.
    QByteArray huge = "[text]\nsizeStep=4\n";
    huge += QByteArray(SettingsFile::kLargestSize, '#');
    switch (strange) {
      case Strange::Fifo:
        testsupport::makeNonRegularFile(file(), testsupport::NonRegularFile::Fifo);
        break;
      case Strange::Device:
        testsupport::makeNonRegularFile(file(), testsupport::NonRegularFile::Device);
        break;
      case Strange::Folder:
        fs::create_directory(file());
        break;
      case Strange::Huge:
        writeSettings(huge);
        break;
    }
    // Type and permissions are noted now and compared after the write attempts, so a FIFO or
    // folder replaced by a plain file is noticed.
    const mode_t mode = modeOf(file());
    {
      // Opening a FIFO that nobody writes to normally blocks for ever; the watchdog covers just
      // the reads and writes of this block.
      const testsupport::Watchdog watchdog("reading and writing a strange settings file");
      const SettingsFile settings;
      QCOMPARE(settings.integer(QStringLiteral("text/sizeStep"), 0), 0);
      QCOMPARE(settings.boolean(QStringLiteral("journal/keep"), true), true);
      QVERIFY(!settings.setInteger(QStringLiteral("text/sizeStep"), 2));
      QVERIFY(!settings.setBoolean(QStringLiteral("journal/keep"), false));
    }
    // Four refused calls, two reads and two writes, give a single report.
    QCOMPARE(told(), (std::vector<Problem>{{kind, file().string()}}));
    QCOMPARE(modeOf(file()), mode);
    // Only the huge file is read back, since contentsOf() would itself wait on a FIFO.
    if (strange == Strange::Huge) QCOMPARE(contentsOf(file()), huge);
    QCOMPARE(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
  }

  // Problems met before anyone listens are told when someone does, each once.
  void toldOnceSomeoneListens() {
    // Takes the listener away before the bad value is met, so the report has to be held back.
    SettingsFile::tellProblemsTo(nullptr);
    writeSettings("[text]\nsizeStep=x\n");
    // Two separate objects meet the same bad value, yet one report is expected later, so the
    // memory of what was told cannot belong to a single object.
    QCOMPARE(SettingsFile().integer(QStringLiteral("text/sizeStep"), 0), 0);
    QCOMPARE(SettingsFile().integer(QStringLiteral("text/sizeStep"), 0), 0);
    QVERIFY(told().empty());
    // The held report is delivered during this call; nothing is read again before the count is
    // checked.
    SettingsFile::tellProblemsTo([this](const Problem& problem) { told().push_back(problem); });
    QCOMPARE(told().size(), std::size_t{1});
    QCOMPARE(told().front().kind, ProblemKind::SettingsValueBad);
  }
};

// Runs with a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
