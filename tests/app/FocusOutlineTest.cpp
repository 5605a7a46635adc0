// The keyboard focus shows on every kind of control of the game's windows, on each ground the
// designs give it: some one-pixel ring around or within the control changes, at every pixel, by a
// contrast of 3:1 or more (WCAG relative luminance); and once the focus has gone, the control
// looks as it did before it had it.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "app/TextWindow.h"
#include "app/frmIntro.h"
#include "cross/frmCroix.h"
#include "engine/Lancement.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"
#include "viewer/frmdefil.h"
#include "windows/FocusOutline.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/SharedWindows.h"
#include "windows/frmAide.h"

namespace {

double channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel) {
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
         0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b) {
  const double first = luminance(a);
  const double second = luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The lowest contrast, between `before` and `after`, of the pixels on the edge of `ring` (in
// device pixels of both pictures); 0 when the ring leaves the pictures.
double lowestContrast(const QImage& before, const QImage& after, const QRect& ring) {
  if (!before.rect().contains(ring)) return 0;
  double lowest = 1e9;
  const auto visit = [&](int x, int y) {
    lowest = std::min(lowest, contrast(before.pixel(x, y), after.pixel(x, y)));
  };
  for (int x = ring.left(); x <= ring.right(); ++x) {
    visit(x, ring.top());
    visit(x, ring.bottom());
  }
  for (int y = ring.top(); y <= ring.bottom(); ++y) {
    visit(ring.left(), y);
    visit(ring.right(), y);
  }
  return lowest;
}

// A control of a window made for the test; the window is owned by the test.
using Finding =
    std::function<QWidget*(std::vector<std::unique_ptr<QWidget>>& windows,
                           engine::Lancement& lancement, windows::SharedWindows& shared)>;

template <class Window, class Control>
Finding in(std::function<Window*(engine::Lancement&, windows::SharedWindows&)> make,
           const char* name) {
  return [make, name](std::vector<std::unique_ptr<QWidget>>& windows, engine::Lancement& lancement,
                      windows::SharedWindows& shared) -> QWidget* {
    Window* window = make(lancement, shared);
    if (window != static_cast<QWidget*>(&shared.readingWindow())) {
      window->setAttribute(Qt::WA_DeleteOnClose, false);
      windows.emplace_back(window);
    }
    auto* control = window->template findChild<Control*>(QString::fromLatin1(name));
    if (control) control->show();
    return control;
  };
}

app::frmIntro* makeMenu(engine::Lancement& lancement, windows::SharedWindows&) {
  return new app::frmIntro(lancement);
}
question::frmTypQ* makeSetup(engine::Lancement&, windows::SharedWindows&) {
  return new question::frmTypQ;
}
cross::frmCroix* makeCross(engine::Lancement& lancement, windows::SharedWindows& shared) {
  return new cross::frmCroix(lancement, shared, [] {});
}
question::frmQuest* makeQuestion(engine::Lancement& lancement, windows::SharedWindows& shared) {
  return new question::frmQuest(lancement, shared, [] {});
}
viewer::frmdefil* makeViewer(engine::Lancement& lancement, windows::SharedWindows&) {
  return new viewer::frmdefil(lancement, [] {});
}
windows::frmAide* makeReading(engine::Lancement&, windows::SharedWindows& shared) {
  return &shared.readingWindow();
}
app::TextWindow* makeIntroduction(engine::Lancement&, windows::SharedWindows&) {
  return new app::TextWindow(QStringLiteral("Introduction"), QStringLiteral("Bienvenue."));
}

}  // namespace

class FocusOutlineTest : public QObject {
  Q_OBJECT

  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<windows::SharedWindows> shared_;
  std::vector<std::unique_ptr<QWidget>> windows_;

 private slots:
  void initTestCase() {
    windows::installFontSubstitutes();
    windows::outlineKeyboardFocus();
  }
  void init() {
    lancement_ = std::make_unique<engine::Lancement>();
    shared_ = std::make_unique<windows::SharedWindows>(*lancement_);
  }
  void cleanup() {
    windows_.clear();
    shared_.reset();
    lancement_.reset();
  }

  void focusShows_data() {
    QTest::addColumn<Finding>("find");
    QTest::newRow("menu choice on black")
        << in<app::frmIntro, QRadioButton>(makeMenu, "Option1(2)");
    QTest::newRow("menu footer on black") << in<app::frmIntro, QLineEdit>(makeMenu, "Text1");
    QTest::newRow("setup choice on lilac")
        << in<question::frmTypQ, QRadioButton>(makeSetup, "Option2(0)");
    QTest::newRow("setup choice in its frame on lilac")
        << in<question::frmTypQ, QRadioButton>(makeSetup, "Option1(3)");
    QTest::newRow("setup button on lilac")
        << in<question::frmTypQ, QPushButton>(makeSetup, "Command1");
    QTest::newRow("setup footer on lilac") << in<question::frmTypQ, QLineEdit>(makeSetup, "Text1");
    QTest::newRow("Cross button on lilac")
        << in<cross::frmCroix, QPushButton>(makeCross, "Command1");
    QTest::newRow("Cross card on lilac")
        << in<cross::frmCroix, windows::PictureBox>(makeCross, "Image2");
    QTest::newRow("Question button on green")
        << in<question::frmQuest, QPushButton>(makeQuestion, "Command4");
    QTest::newRow("viewer button on blue")
        << in<viewer::frmdefil, QPushButton>(makeViewer, "Command2");
    QTest::newRow("viewer text on blue")
        << in<viewer::frmdefil, QPlainTextEdit>(makeViewer, "Text1");
    QTest::newRow("reading text on red")
        << in<windows::frmAide, QPlainTextEdit>(makeReading, "Text1");
    QTest::newRow("Introduction text")
        << in<app::TextWindow, QPlainTextEdit>(makeIntroduction, "Text1");
    QTest::newRow("Introduction button")
        << in<app::TextWindow, QPushButton>(makeIntroduction, "Command1");
  }
  void focusShows() {
    QFETCH(Finding, find);
    QWidget* control = find(windows_, *lancement_, *shared_);
    QVERIFY(control);
    QWidget* window = control->window();
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->setFocus();
    // What lies around the control, and the control, within 3 pixels of it.
    const QRect around(control->mapTo(window, QPoint(-3, -3)), control->size() + QSize(6, 6));
    const auto look = [&] { return window->grab(around).toImage(); };
    const QImage before = look();
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    const QImage focused = look();
    window->setFocus();
    QVERIFY(!control->hasFocus());
    QCOMPARE(look(), before);

    // The best ring of the screen's pixels, from 3 pixels outside the control to 4 within.
    double best = 0;
    const int deepest = qRound(7 * before.devicePixelRatio());
    for (int margin = 0; margin <= deepest; ++margin) {
      const QRect ring = before.rect().adjusted(margin, margin, -margin, -margin);
      best = std::max(best, lowestContrast(before, focused, ring));
    }
    QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
  }
};

int main(int argc, char* argv[]) {
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  FocusOutlineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FocusOutlineTest.moc"
