// Window places by their outer frame, in the work area. The offscreen platform frames every
// window with a border of its own, as a window manager does, so the frame counts here.

#include <QScreen>
#include <QTest>
#include <QWidget>

#include "windows/WindowPlacement.h"

namespace {

enum class Rule { Centred, TopLeft, Filling, PastTheCorner };

// The window's work area is taken when the rule is built, which may be before the window is shown.
windows::Placement placement(Rule rule, const QWidget* window) {
  const QRect area = windows::workArea(window);
  switch (rule) {
    case Rule::Centred:
      return windows::centredInWorkArea(window);
    case Rule::TopLeft:
      return windows::atTopLeftOfWorkArea(window);
    case Rule::Filling:
      // Starting at the centre with half the size, the rectangle ends inside the work area: in an
      // area of 800 x 600 at the origin it starts at (399, 299) and ends at (798, 598).
      return windows::filling(QRect(area.center(), area.size() / 2));
    case Rule::PastTheCorner:
      // The area is captured by value because the function outlives this call. Its rectangle
      // starts 10 pixels from the corner, so a larger window would run off the work area and has
      // to be moved back.
      return [area](const QSize& outerSize) {
        return QRect(area.bottomRight() - QPoint(10, 10), outerSize);
      };
  }
  return {};
}

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void placesTheOuterFrame_data() {
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<bool>("shownFirst");
    // Each rule is tried with keepPlaced() called both before and after the first show, since the
    // frame may not be known until the window is shown.
    for (const bool shown : {false, true}) {
      const char* when = shown ? "shown" : "before shown";
      QTest::addRow("centred, %s", when) << Rule::Centred << shown;
      QTest::addRow("top left, %s", when) << Rule::TopLeft << shown;
      QTest::addRow("filling, %s", when) << Rule::Filling << shown;
      QTest::addRow("past the corner, %s", when) << Rule::PastTheCorner << shown;
    }
  }
  void placesTheOuterFrame() {
    QFETCH(Rule, rule);
    QFETCH(bool, shownFirst);
    QWidget window;
    window.resize(200, 100);
    if (shownFirst) window.show();
    windows::keepPlaced(&window, placement(rule, &window));
    window.show();

    const QRect area = windows::workArea(&window);
    const QRect outer = window.frameGeometry();
    // Without a frame the inner and outer rectangles would be equal, and the checks below could
    // not tell which one was placed.
    QVERIFY2(outer != window.geometry(), "the window has a frame");
    QCOMPARE(windows::outerFrame(&window), outer);
    QVERIFY(area.contains(outer));
    switch (rule) {
      case Rule::Centred:
        QCOMPARE(window.size(), QSize(200, 100));
        // One pixel is allowed for rounding when the spare space is odd.
        QVERIFY((outer.center() - area.center()).manhattanLength() <= 1);
        break;
      case Rule::TopLeft:
        QCOMPARE(window.size(), QSize(200, 100));
        QCOMPARE(outer.topLeft(), area.topLeft());
        break;
      case Rule::Filling:
        QCOMPARE(outer, QRect(area.center(), area.size() / 2));
        break;
      case Rule::PastTheCorner:
        QCOMPARE(outer.bottomRight(), area.bottomRight());
        break;
    }
  }

  // A maximized window lies where it is maximized.
  void leavesAMaximizedWindowAlone() {
    QWidget window;
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    // Noted before the call, so that any move or resize towards the 100 x 100 rectangle would
    // show.
    const QRect maximized = window.geometry();
    windows::keepPlaced(&window, windows::filling(QRect(10, 10, 100, 100)));
    QVERIFY(window.isMaximized());
    QCOMPARE(window.geometry(), maximized);
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
