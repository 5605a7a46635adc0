// A close asked for by the window manager (its close button, Alt+F4, a taskbar's "Close") does
// each screen's own way out. On the xcb platform the request is the one a window manager sends:
// a WM_DELETE_WINDOW message to the window, from another connection to the display; elsewhere
// the platform window is asked to close, which delivers the same spontaneous close event.

#include <xcb/xcb.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "RunningProgram.h"
#include "app/frmIntro.h"

namespace {

using apptest::visibleWindow;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  const auto length = static_cast<std::uint16_t>(std::strlen(name));
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply) atom = reply->atom;
  std::free(reply);
  return atom;
}

// What a window manager sends to a window whose close button was pressed (ICCCM 4.2.8.1).
bool sendDeleteWindow(WId window) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  bool sent = !xcb_connection_has_error(connection);
  if (sent) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = internAtom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t cookie =
        xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&message));
    // Waits until the display has taken the message.
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    sent = !error;
    std::free(error);
  }
  xcb_disconnect(connection);
  return sent;
}

bool closeAsTheWindowManagerDoes(QWidget* window) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    return sendDeleteWindow(window->winId());
  }
  // What the platform does with the request: a spontaneous close event for the window.
  QCloseEvent request;
  QSpontaneKeyEvent::setSpontaneous(&request);
  QCoreApplication::sendEvent(window->windowHandle(), &request);
  return true;
}

// The names of the windows on screen, sorted.
QStringList shownWindows() {
  QStringList names;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) names.append(window->objectName());
  }
  names.sort();
  return names;
}

void click(const char* window, const QString& control) {
  QWidget* shown = visibleWindow(QString::fromLatin1(window));
  QWidget* target = shown ? shown->findChild<QWidget*>(control) : nullptr;
  if (!target) qFatal("no control %s in %s", qPrintable(control), window);
  // Near the left edge, where an option button has its round mark.
  QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
}

enum class Screen { Menu, Viewer, Cross, EnlargedCard, ReadingWindow, Setup, Question };

}  // namespace

class WindowManagerCloseTest : public QObject {
  Q_OBJECT

  std::unique_ptr<apptest::RunningProgram> run_;

  void choose(int index) { click("frmIntro", QStringLiteral("Option1(%1)").arg(index)); }

  // Opens `screen` as a player does and gives the window that the window manager closes.
  QWidget* reach(Screen screen) {
    switch (screen) {
      case Screen::Menu:
        return run_->program->menu();
      case Screen::Viewer:
        choose(2);
        break;
      case Screen::Cross:
      case Screen::EnlargedCard:
      case Screen::ReadingWindow:
        choose(3);
        click("frmCroix", QStringLiteral("Command1"));  // Tirage
        if (screen == Screen::EnlargedCard) click("frmCroix", QStringLiteral("Image1"));
        if (screen == Screen::ReadingWindow) return &run_->program->windows().readingWindow();
        if (screen == Screen::EnlargedCard) return run_->program->windows().enlargedCardWindow();
        break;
      case Screen::Setup:
      case Screen::Question:
        choose(4);
        if (screen == Screen::Question) {
          for (const char* option : {"Option2(0)", "Option1(0)", "Option3(1)", "Command1"}) {
            click("frmTypQ", QString::fromLatin1(option));
          }
          click("frmQuest", QStringLiteral("Command1"));  // Tirage
          return run_->program->gameScreen();
        }
        return visibleWindow(QStringLiteral("frmTypQ"));
    }
    return run_->program->gameScreen();
  }

 private slots:
  void init() {
    run_ = std::make_unique<apptest::RunningProgram>();
    run_->program->StartUp();
  }

  void cleanup() {
    testsupport::printSeedIfFailed();
    run_.reset();
  }

  void closeDoesTheWayOut_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QStringList>("shownBefore");
    QTest::addColumn<QStringList>("shownAfter");
    const QStringList menu{"frmIntro"};
    const QStringList cross{"frmAide", "frmCroix"};
    QTest::newRow("viewer: Retour") << Screen::Viewer << QStringList{"frmdefil"} << menu;
    QTest::newRow("Cross: Retour") << Screen::Cross << cross << menu;
    QTest::newRow("enlarged card: a click on it")
        << Screen::EnlargedCard << QStringList{"frmAide", "frmCarte", "frmCroix"} << cross;
    QTest::newRow("reading window: its close box")
        << Screen::ReadingWindow << cross << QStringList{"frmCroix"};
    QTest::newRow("Question setup: Annulation") << Screen::Setup << QStringList{"frmTypQ"} << menu;
    QTest::newRow("Question screen: Fin")
        << Screen::Question << QStringList{"frmAide", "frmQuest"} << menu;
  }
  void closeDoesTheWayOut() {
    QFETCH(Screen, screen);
    QFETCH(QStringList, shownBefore);
    QFETCH(QStringList, shownAfter);
    QWidget* window = reach(screen);
    QVERIFY(window);
    QCOMPARE(shownWindows(), shownBefore);
    QWidget* game = run_->program->gameScreen();

    QVERIFY(closeAsTheWindowManagerDoes(window));
    QTRY_COMPARE(shownWindows(), shownAfter);
    if (shownAfter.contains(QStringLiteral("frmIntro"))) {
      // Back to a fresh menu, the game and its reading window gone.
      QCOMPARE(run_->program->gameScreen(), nullptr);
      QVERIFY(!run_->program->windows().isReadingWindowLoaded());
      for (int index = 0; index < app::frmIntro::kChoiceCount; ++index) {
        QVERIFY(!run_->program->menu()->Option1(index)->isChecked());
      }
    } else {
      QCOMPARE(run_->program->gameScreen(), game);
      QCOMPARE(run_->program->menu(), nullptr);
    }
  }

  // The menu's way out, "Fin de Tirage", ends the program with status 0.
  void closingTheMenuEndsTheProgram() {
    QWidget* menu = reach(Screen::Menu);
    QTimer::singleShot(0, this, [menu] { QVERIFY(closeAsTheWindowManagerDoes(menu)); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(WindowManagerCloseTest)
#include "WindowManagerCloseTest.moc"
