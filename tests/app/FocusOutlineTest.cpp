// The keyboard focus shows on every kind of control of the game's windows, on each ground the
// designs give it, and whole on controls that fill their place: the journal's list, page and
// search box, a control at the edge of a scrolled view, the buttons of Qt's dialogs. Some
// one-pixel ring around or within the control changes, at every pixel, by a contrast of 3:1 or
// more (WCAG relative luminance); and once the focus has gone, the control looks as it did
// before it had it. At every game size too (the program run again at each).

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <cmath>
#include <memory>

#include "Fixtures.h"
#include "QtTestSupport.h"
#include "app/FocusOutline.h"
#include "app/FrenchTranslations.h"
#include "app/TextWindow.h"
#include "app/frmIntro.h"
#include "cross/frmCroix.h"
#include "engine/Lancement.h"
#include "journal/JournalStore.h"
#include "journalview/JournalWindow.h"
#include "menus/GameSize.h"
#include "question/frmQuest.h"
#include "question/frmTypQ.h"
#include "viewer/frmdefil.h"
#include "windows/Fonts.h"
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

// A scrolled view whose first button lies against the view's top left corner.
QWidget* scrolledButtons() {
  auto* view = new QScrollArea;
  auto* inside = new QWidget;
  for (int row = 0; row < 12; ++row) {
    auto* button = new QPushButton(QStringLiteral("Lame %1").arg(row + 1), inside);
    button->setObjectName(QStringLiteral("button%1").arg(row));
    button->setGeometry(0, row * 30, 200, 30);
  }
  inside->resize(200, 360);
  view->setWidget(inside);
  view->resize(240, 160);
  return view;
}

// The control named `name` in `window`, or else its button captioned `name`.
QWidget* controlIn(QWidget* window, const QString& name) {
  if (auto* named = window->findChild<QWidget*>(name)) return named;
  for (auto* button : window->findChildren<QAbstractButton*>()) {
    if (button->text() == name) return button;
  }
  return nullptr;
}

}  // namespace

class FocusOutlineTest : public QObject {
  Q_OBJECT

  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<windows::SharedWindows> shared_;
  testsupport::ScratchDirectory scratch_;
  std::unique_ptr<journal::JournalStore> journal_;
  std::unique_ptr<QPrinter> printer_;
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
    if (name == QLatin1String("JournalWindow")) {
      journal_ = std::make_unique<journal::JournalStore>(QStringLiteral("journal.sqlite"),
                                                         [](const engine::Problem&) {});
      window = new journalview::JournalWindow(*journal_, shared_->cardImages(),
                                              [](int card) { return std::to_string(card); });
    }
    if (name == QLatin1String("QScrollArea")) window = scrolledButtons();
    if (name == QLatin1String("QMessageBox")) {
      window = new QMessageBox(QMessageBox::Question, QStringLiteral("Journal des tirages"),
                               QStringLiteral("Supprimer ce tirage du journal ?"),
                               QMessageBox::Yes | QMessageBox::No);
    }
    if (name == QLatin1String("QPrintDialog")) {
      printer_ = std::make_unique<QPrinter>();
      window = new QPrintDialog(printer_.get());
    }
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    windows_.emplace_back(window);
    return window;
  }

 private slots:
  void initTestCase() {
    windows::installFontSubstitutes();
    app::installFrenchTranslations();
    app::outlineKeyboardFocus();
  }
  void init() {
    lancement_ = std::make_unique<engine::Lancement>();
    shared_ = std::make_unique<windows::SharedWindows>(*lancement_);
  }
  void cleanup() {
    windows_.clear();
    journal_.reset();
    printer_.reset();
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
    row("journal list filling its pane", "JournalWindow", "entries");
    row("journal page filling its pane", "JournalWindow", "entryText");
    row("journal search box", "JournalWindow", "search");
    row("button against a scrolled view's corner", "QScrollArea", "button0");
    row("question box button", "QMessageBox", "&Oui");
    row("print dialog's options button", "QPrintDialog", "&Options >>");
  }
  void focusShows() {
    QFETCH(QString, windowName);
    QFETCH(QString, controlName);
    auto* control = controlIn(open(windowName), controlName);
    QVERIFY(control);
    control->show();
    QWidget* window = control->window();
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Laid out as shown, before it is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
  void atEveryGameSize_data() { testsupport::addGameSizeRows(menus::kGameSizes); }
  void atEveryGameSize() {
    QFETCH(int, percent);
    testsupport::passAtGameSize(percent, {"focusShows"},
                                QStringLiteral("FocusOutlineTest::focusShows("));
  }
};

int main(int argc, char* argv[]) {
  menus::applyGameSize();
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  FocusOutlineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FocusOutlineTest.moc"
