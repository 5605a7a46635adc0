// The window of the introduction and the help: its lines shown as they are, never wrapped again,
// in a window as wide as the widest of them at the text size of the moment, within the work area.

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "app/TextWindow.h"
#include "windows/Fonts.h"
#include "windows/TextSize.h"
#include "windows/WindowPlacement.h"
#include "windows/WindowSizes.h"

using windows::TextSize;

namespace {

// A record's whole length, as the help holds many.
const QString kLongLine = QStringLiteral(
    "Dans la fenêtre des explications, Ctrl+S enregistre la lecture (texte ou PDF)\u00a0;");

QString textAround(const QString& line) {
  return QStringLiteral("AIDE\n\n") + line + QStringLiteral("\nFin.");
}

int designHeight() {
  return windows::pixelSize(windows::designSize("TextWindow")).height();
}

// The width the widest line of `window` takes in its text, its margins beside it.
int widestLine(const app::TextWindow& window) {
  const QPlainTextEdit* text = window.Text1();
  const QFontMetricsF metrics(text->font());
  qreal widest = 0;
  for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
    widest = std::max(widest, metrics.horizontalAdvance(block.text()));
  }
  return qCeil(widest + 2 * text->document()->documentMargin());
}

// Every line of the text is one line on screen.
bool noLineWrapped(const app::TextWindow& window) {
  for (QTextBlock block = window.Text1()->document()->begin(); block.isValid();
       block = block.next()) {
    if (block.layout()->lineCount() > 1) return false;
  }
  return true;
}

}  // namespace

class TextWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir configuration_;
  std::unique_ptr<app::TextWindow> window_;

  app::TextWindow* open(const QString& text) {
    window_ = std::make_unique<app::TextWindow>(QStringLiteral("Aide"), text);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) return nullptr;
    QApplication::processEvents();
    return window_.get();
  }

 private slots:
  void initTestCase() {
    QVERIFY(configuration_.isValid());
    // The text size is kept in settings of the test's own.
    qputenv("XDG_CONFIG_HOME", configuration_.path().toLocal8Bit());
    windows::installFontSubstitutes();
    QCOMPARE(kLongLine.size(), 79);
  }
  void init() { TextSize::shared().setStep(0); }
  void cleanup() {
    window_.reset();
    TextSize::shared().setStep(0);
  }

  void linesShownAsTheyAre() {
    const QString text =
        QStringLiteral("Bienvenue dans le jeu.\nDeuxième ligne d'introduction.\nTroisième ligne.");
    app::TextWindow* window = open(text);
    QVERIFY(window);
    QCOMPARE(window->Text1()->toPlainText(), text);
    QCOMPARE(window->Text1()->document()->blockCount(), 3);
    QVERIFY(noLineWrapped(*window));
    QCOMPARE(window->height(), designHeight());
    // Short lines give a narrower window than a record's whole line, but not a sliver.
    const int shortLines = window->width();
    QVERIFY(shortLines > 3 * window->Command1()->width());
    QVERIFY(open(textAround(kLongLine)));
    QVERIFY2(window_->width() > shortLines, qPrintable(QString::number(shortLines)));
  }

  // A whole record line shows without scrolling sideways, and leaves no wide strip empty beside
  // it, at the design text size and larger.
  void widthFitsTheWidestLine_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("design size") << 0;
    QTest::newRow("two steps larger") << 2;
    QTest::newRow("one step smaller") << TextSize::kSmallest;
  }
  void widthFitsTheWidestLine() {
    QFETCH(int, step);
    TextSize::shared().setStep(step);
    app::TextWindow* window = open(textAround(kLongLine));
    QVERIFY(window);
    QPlainTextEdit* text = window->Text1();
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(noLineWrapped(*window));
    const int room = text->viewport()->width();
    QVERIFY2(room >= widestLine(*window), qPrintable(QString::number(room)));
    QVERIFY2(room - widestLine(*window) <= 8, qPrintable(QString::number(room)));
  }

  // Ctrl++ widens the open window with its text, up to the work area; the line stays one line,
  // and Ctrl+0 gives the window its first width back.
  void growsWithTheTextWithinTheWorkArea() {
    app::TextWindow* window = open(textAround(kLongLine));
    QVERIFY(window);
    const int first = window->width();
    const int height = window->height();
    QPlainTextEdit* text = window->Text1();

    TextSize::shared().setStep(3);
    QApplication::processEvents();
    QVERIFY2(window->width() > first, qPrintable(QString::number(window->width())));
    QCOMPARE(window->height(), height);
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);

    TextSize::shared().setStep(TextSize::kLargest);
    QApplication::processEvents();
    const QRect area = windows::workArea(window);
    QVERIFY(widestLine(*window) > area.width());
    QVERIFY(area.contains(windows::outerFrame(window)));
    QCOMPARE(windows::outerFrame(window).width(), area.width());
    QVERIFY(noLineWrapped(*window));
    QVERIFY(text->horizontalScrollBar()->maximum() > 0);

    TextSize::shared().setStep(0);
    QApplication::processEvents();
    QCOMPARE(window->width(), first);
  }
};

QTEST_MAIN(TextWindowTest)
#include "TextWindowTest.moc"
