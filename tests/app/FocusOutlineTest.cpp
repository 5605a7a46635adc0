// The keyboard focus shows on every kind of control of the game's windows, on each ground the
// designs give it: some one-pixel ring around or within the control changes, at every pixel, by a
// contrast of 3:1 or more (WCAG relative luminance); and once the focus has gone, the control
// looks as it did before it had it. At every game size too (the program run again at each).

#include <QApplication>
#include <QTest>
#include <cmath>
#include <memory>

#include "QtTestSupport.h"
#include "app/TextWindow.h"
#include "app/frmIntro.h"
#include "cross/frmCroix.h"
#include "engine/Lancement.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"
#include "viewer/frmdefil.h"
#include "windows/FocusOutline.h"
#include "windows/Fonts.h"
#include "windows/GameSize.h"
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

}  // namespace

class FocusOutlineTest : public QObject {
  Q_OBJECT

  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<windows::SharedWindows> shared_;
  std::vector<std::unique_ptr<QWidget>> windows_;

  // A fresh window of the kind `name`, with its design values.
  QWidget* open(const QString& name) {
    if (name == QLatin1String("frmAide")) return &shared_->readingWindow();
    QWidget* window = nullptr;
    if (name == QLatin1String("frmIntro")) window = new app::frmIntro(*lancement_);
    if (name == QLatin1String("frmTypQ")) window = new question::frmTypQ;
    if (name == QLatin1String("frmCroix"))
      window = new cross::frmCroix(*lancement_, *shared_, [] {});
    if (name == QLatin1String("frmQuest"))
      window = new question::frmQuest(*lancement_, *shared_, [] {});
    if (name == QLatin1String("frmdefil")) window = new viewer::frmdefil(*lancement_, [] {});
    if (name == QLatin1String("TextWindow"))
      window = new app::TextWindow(QStringLiteral("Introduction"), QStringLiteral("Bienvenue."));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    windows_.emplace_back(window);
    return window;
  }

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
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("controlName");
    const auto row = [](const char* tag, const char* window, const char* control) {
      QTest::newRow(tag) << QString::fromLatin1(window) << QString::fromLatin1(control);
    };
    row("menu choice on black", "frmIntro", "Option1(2)");
    row("menu footer on black", "frmIntro", "Text1");
    row("setup choice on lilac", "frmTypQ", "Option2(0)");
    row("setup choice in its frame on lilac", "frmTypQ", "Option1(3)");
    row("setup button on lilac", "frmTypQ", "Command1");
    row("setup footer on lilac", "frmTypQ", "Text1");
    row("Cross button on lilac", "frmCroix", "Command1");
    row("Cross card on lilac", "frmCroix", "Image2");
    row("Question button on green", "frmQuest", "Command4");
    row("viewer button on blue", "frmdefil", "Command2");
    row("viewer text on blue", "frmdefil", "Text1");
    row("reading text on red", "frmAide", "Text1");
    row("Introduction text", "TextWindow", "Text1");
    row("Introduction button", "TextWindow", "Command1");
  }
  void focusShows() {
    QFETCH(QString, windowName);
    QFETCH(QString, controlName);
    auto* control = open(windowName)->findChild<QWidget*>(controlName);
    QVERIFY(control);
    control->show();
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

  // Every row above at each game size but 100 %, in a run started at that size.
  void atEveryGameSize_data() { testsupport::addGameSizeRows(windows::kGameSizes); }
  void atEveryGameSize() {
    QFETCH(int, percent);
    testsupport::passAtGameSize(percent, {"focusShows"},
                                QStringLiteral("FocusOutlineTest::focusShows("));
  }
};

int main(int argc, char* argv[]) {
  windows::applyGameSize();
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  FocusOutlineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FocusOutlineTest.moc"
