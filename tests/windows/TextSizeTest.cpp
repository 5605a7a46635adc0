// The size of the texts the player reads: the keys and Ctrl+wheel that change it, the texts that
// follow it together, and the settings that keep it for the next runs (in a scratch folder).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <vector>

#include "journal/SettingsFile.h"
#include "windows/TextSize.h"
#include "windows/frmAide.h"

using windows::TextSize;

namespace {

// Reads the size in points, fractions included, since the sizes checked here fall on quarters such
// as 8.25; an integer size would lose the .25.
double pointSizeOf(const QWidget* widget) {
  return widget->font().pointSizeF();
}

}  // namespace

// The tests share one process-wide TextSize and one settings file in the scratch folder. init()
// puts the shared step back to 0 and builds a new window before each row, so a row doesn't inherit
// the size chosen by the one before; the settings file does stay between rows unless a test
// rewrites or removes it.
class TextSizeTest : public QObject {
  Q_OBJECT

  QTemporaryDir configuration_;
  std::unique_ptr<windows::frmAide> reading_;
  // Point size of Text1 as measured at step 0. Expected sizes are worked out from it, so the
  // window tests don't depend on the font size set in the form.
  double design_ = 0;

  // Must name the very file that TextSize reads under XDG_CONFIG_HOME, because the tests plant
  // damaged contents here and expect a new TextSize to meet them.
  QString settingsFile() const {
    return configuration_.filePath(QStringLiteral("valpernoise/valpernoise.conf"));
  }
  void writeSettings(const QByteArray& text) {
    // QFile::open creates a file but not its parent folders, so the folder is made first; no
    // settings may have been saved yet when a test runs alone.
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
  }

 private slots:
  void initTestCase() {
    QVERIFY(configuration_.isValid());
    // Before the first settings are read: never the player's own.
    qputenv("XDG_CONFIG_HOME", configuration_.path().toLocal8Bit());
  }

  void init() {
    // Comes before the window is built: the next lines take its font size as the design size,
    // which holds only at step 0.
    TextSize::shared().setStep(0);
    reading_ = std::make_unique<windows::frmAide>();
    design_ = pointSizeOf(reading_->Text1());
    reading_->show();
    reading_->activateWindow();
    // Qt matches window shortcuts only in the active window, so key presses sent before activation
    // could go unnoticed.
    QVERIFY(QTest::qWaitForWindowActive(reading_.get()));
  }

  void cleanup() { reading_.reset(); }

  void pointSizes_data() {
    QTest::addColumn<double>("design");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("points");
    // The rows fit design + 2 × step: 8.25 + 2 = 10.25 and 8.25 - 2 = 6.25. By the same rule 40.25
    // lies 16 steps above the design size.
    QTest::newRow("design") << 8.25 << 0 << 8.25;
    QTest::newRow("one larger") << 8.25 << 1 << 10.25;
    QTest::newRow("one smaller") << 8.25 << -1 << 6.25;
    QTest::newRow("largest") << 8.25 << TextSize::kLargest << 40.25;
  }
  void pointSizes() {
    QFETCH(double, design);
    QFETCH(int, step);
    QFETCH(double, points);
    QCOMPARE(TextSize::pointSize(design, step), points);
  }

  // A size chosen in one run is the size of the next: a new TextSize reads the settings.
  void keptForTheNextRuns_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("kept");
    QTest::newRow("larger") << 3 << 3;
    QTest::newRow("smaller") << -1 << -1;
    QTest::newRow("design again") << 0 << 0;
    QTest::newRow("beyond the largest") << 99 << int(TextSize::kLargest);
    QTest::newRow("below the smallest") << -7 << int(TextSize::kSmallest);
  }
  void keptForTheNextRuns() {
    QFETCH(int, chosen);
    QFETCH(int, kept);
    // A different step is chosen first so that the row's own choice is a real change. After init()
    // the step is already 0, so the "design again" row would otherwise pass without showing that 0
    // replaces a kept size.
    TextSize::shared().setStep(5);
    TextSize::shared().setStep(chosen);
    QCOMPARE(TextSize::shared().step(), kept);
    QVERIFY(QFile::exists(settingsFile()));
    // The temporary object has to take its step from the settings file, whereas shared() could
    // answer from memory.
    QCOMPARE(TextSize().step(), kept);
  }

  // A step out of range is brought into it; a step that is no number is told once and the
  // design size used (once a run: one row tells it).
  void damagedSetting_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("told");
    QTest::newRow("beyond the largest")
        << QByteArray("sizeStep=1000") << int(TextSize::kLargest) << false;
    QTest::newRow("below the smallest")
        << QByteArray("sizeStep=-50") << int(TextSize::kSmallest) << false;
    QTest::newRow("no number") << QByteArray("sizeStep=grand") << 0 << true;
  }
  void damagedSetting() {
    QFETCH(QByteArray, line);
    QFETCH(int, step);
    QFETCH(bool, told);
    std::vector<engine::Problem> problems;
    journal::SettingsFile::tellProblemsTo(
        [&problems](const engine::Problem& problem) { problems.push_back(problem); });
    writeSettings("[text]\n" + line + "\n");
    QCOMPARE(TextSize().step(), step);
    // The second object reads the same damaged file again. The step must come out the same, and
    // the count below shows that the problem was not told a second time.
    QCOMPARE(TextSize().step(), step);
    // The function set above holds a reference to the local vector, so it is withdrawn before the
    // vector ends.
    journal::SettingsFile::tellProblemsTo(nullptr);
    QCOMPARE(problems.size(), std::size_t(told ? 1 : 0));
    if (told) QCOMPARE(problems.front().kind, engine::ProblemKind::SettingsValueBad);
  }

  // A settings file far too large is neither read again nor written by the keys: the size
  // changes for the run.
  void hugeSettingsLeftAlone() {
    // The 18 bytes of valid settings in front push the file over the limit by that much. They hold
    // step 3, a usable value, so getting 0 below shows that the content was refused and not merely
    // lacking a step.
    const QByteArray huge =
        "[text]\nsizeStep=3\n" + QByteArray(journal::SettingsFile::kLargestSize, ';');
    writeSettings(huge);
    std::vector<engine::Problem> problems;
    journal::SettingsFile::tellProblemsTo(
        [&problems](const engine::Problem& problem) { problems.push_back(problem); });
    QCOMPARE(TextSize().step(), 0);
    QTest::keyClick(reading_->Text1(), Qt::Key_Plus, Qt::ControlModifier);
    // Two presses take the step from 0 to 2 and give the saving two occasions to touch the file or
    // to tell the problem again.
    QTest::keyClick(reading_->Text1(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(TextSize::shared().step(), 2);
    QCOMPARE(pointSizeOf(reading_->Text1()), TextSize::pointSize(design_, 2));
    journal::SettingsFile::tellProblemsTo(nullptr);
    // One problem for the read and both key presses together.
    QCOMPARE(problems.size(), std::size_t{1});
    QCOMPARE(problems.front().kind, engine::ProblemKind::SettingsTooLarge);
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), huge);
    file.close();
    // Removed so that the tests that follow start without an oversized file, which would keep
    // their sizes from being saved.
    QVERIFY(file.remove());
  }

  // The keys in the reading window change every followed text at once; a text made later starts
  // at the size chosen.
  void keysChangeEveryText_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<int>("step");
    const auto ctrl = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };
    QTest::newRow("Ctrl++") << QList{ctrl(Qt::Key_Plus)} << 1;
    QTest::newRow("Ctrl+= twice") << QList{ctrl(Qt::Key_Equal), ctrl(Qt::Key_Equal)} << 2;
    QTest::newRow("Ctrl+-") << QList{ctrl(Qt::Key_Minus)} << -1;
    // Three presses from 0 ask for -3; the step has to stop at kSmallest.
    QTest::newRow("Ctrl+- below the smallest")
        << QList{ctrl(Qt::Key_Minus), ctrl(Qt::Key_Minus), ctrl(Qt::Key_Minus)}
        << int(TextSize::kSmallest);
    // The step goes 0, 1, 2 and back to 0 in one press, not down by one.
    QTest::newRow("Ctrl+0 after Ctrl++")
        << QList{ctrl(Qt::Key_Plus), ctrl(Qt::Key_Plus), ctrl(Qt::Key_0)} << 0;
    QTest::newRow("plus without Ctrl types") << QList{QKeyCombination(Qt::Key_Plus)} << 0;
  }
  void keysChangeEveryText() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, step);
    // Built before the keys are pressed and never shown or sent a key, so its text can change size
    // only by following the shared step.
    windows::frmAide other;
    for (const QKeyCombination key : keys) {
      QTest::keyClick(reading_->Text1(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(TextSize::shared().step(), step);
    const double expected = TextSize::pointSize(design_, step);
    QCOMPARE(pointSizeOf(reading_->Text1()), expected);
    QCOMPARE(pointSizeOf(other.Text1()), expected);
    // This window is built after the keys, so its text must take the current step on construction
    // without seeing a change.
    QCOMPARE(pointSizeOf(windows::frmAide().Text1()), expected);
  }

  void ctrlWheel_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("notch");
    QTest::addColumn<int>("step");
    // Qt counts wheel angles in eighths of a degree: 120 is 15 degrees, one notch of a common
    // mouse wheel.
    QTest::newRow("up with Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 120 << 1;
    QTest::newRow("down with Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << -120 << -1;
    QTest::newRow("up alone scrolls") << Qt::KeyboardModifiers() << 120 << 0;
  }
  void ctrlWheel() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, notch);
    QFETCH(int, step);
    // In a scroll area the viewport receives the wheel events, so the event is sent there as a
    // real one would be.
    QWidget* viewport = reading_->Text1()->viewport();
    const QPointF at(10, 10);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // sendEvent returns after the event has been handled, so the step can be checked without
    // waiting.
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(TextSize::shared().step(), step);
    QCOMPARE(pointSizeOf(reading_->Text1()), TextSize::pointSize(design_, step));
  }
};

QTEST_MAIN(TextSizeTest)
#include "TextSizeTest.moc"
