// Two screens side by side, an ordinary one and one of twice its density (the offscreen
// platform's screen configuration, written before the application starts): a picture control
// shows the copy of its picture for the screen that its window is shown on, and takes the other
// copy when the window moves to the other screen.

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "windows/PictureBox.h"
#include "windows/Pictures.h"

using windows::PictureBox;

namespace {

// Checks that a PictureBox follows the density of the screen its window is on. main describes two
// screens to the offscreen platform, at ratios 1 and 2, before it builds the application. The test
// then finds them here by name, puts a window on one, shows it, perhaps on the other, and moves it
// again. A name that is not found gives nullptr, which moveTo would dereference. initTestCase
// therefore looks for both screens first, and QTest runs no row when it fails.
QScreen* screenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  return nullptr;
}

// Puts `window` on `screen`, at its top left corner.
void moveTo(QWidget& window, const QString& screen) {
  window.setScreen(screenNamed(screen));
  window.move(screenNamed(screen)->geometry().topLeft());
}

}  // namespace

class MixedScreensTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(screenNamed("ordinary") && screenNamed("dense"));
    QCOMPARE(screenNamed("ordinary")->devicePixelRatio(), 1.0);
    QCOMPARE(screenNamed("dense")->devicePixelRatio(), 2.0);
  }

  void copyForTheScreenShownOn_data() {
    QTest::addColumn<QString>("builtOn");
    QTest::addColumn<QString>("shownOn");
    QTest::addColumn<QString>("movedTo");
    QTest::newRow("shown on the ordinary screen") << "ordinary"
                                                  << "ordinary"
                                                  << "ordinary";
    QTest::newRow("built on one, shown on the dense one") << "ordinary"
                                                          << "dense"
                                                          << "dense";
    QTest::newRow("built on one, shown on the ordinary one") << "dense"
                                                             << "ordinary"
                                                             << "ordinary";
    QTest::newRow("moved to the dense screen") << "ordinary"
                                               << "ordinary"
                                               << "dense";
    QTest::newRow("moved to the ordinary screen") << "dense"
                                                  << "dense"
                                                  << "ordinary";
  }
  void copyForTheScreenShownOn() {
    QFETCH(QString, builtOn);
    QFETCH(QString, shownOn);
    QFETCH(QString, movedTo);
    QWidget window;
    window.resize(300, 400);
    moveTo(window, builtOn);
    // The window owns the box as its parent, so the box goes with the window at the end of the
    // row.
    auto* box = new PictureBox(PictureBox::Fit::NaturalSize, PictureBox::Border::None, &window);
    // The picture is set while the window is still hidden on the `builtOn` screen. When `shownOn`
    // differs, the box has to change its copy by the time it is shown.
    windows::showCardBack(*box);

    moveTo(window, shownOn);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal shownRatio = screenNamed(shownOn)->devicePixelRatio();
    QCOMPARE(window.devicePixelRatioF(), shownRatio);
    QCOMPARE(box->picture().devicePixelRatio(), shownRatio);

    moveTo(window, movedTo);
    const qreal movedRatio = screenNamed(movedTo)->devicePixelRatio();
    // The new ratio may reach the window through the event loop, hence the retrying check. The
    // picture is then compared at once: it must have changed along with the window.
    QTRY_COMPARE(window.devicePixelRatioF(), movedRatio);
    QCOMPARE(box->picture().devicePixelRatio(), movedRatio);
    // At ratio 2 the copy holds 406 x 704 pixels, while the control keeps its 203 x 352 logical
    // size.
    QCOMPARE(box->picture().size(), QSize(203, 352) * movedRatio);
    QCOMPARE(box->size(), QSize(203, 352));
  }
};

int main(int argc, char* argv[]) {
  QTemporaryDir dir;
  QFile screens(dir.filePath("screens.json"));
  if (!screens.open(QIODevice::WriteOnly)) return 1;
  screens.write(R"({"screens": [
    {"name": "ordinary", "x": 0, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
    {"name": "dense", "x": 1280, "y": 0, "width": 2560, "height": 2048, "dpr": 2}]})");
  screens.close();
  // QApplication reads this variable as it starts its platform, so the file must be complete and
  // closed by now. `dir` is declared before the application, so the file outlives it.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
  QApplication app(argc, argv);
  MixedScreensTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "MixedScreensTest.moc"
