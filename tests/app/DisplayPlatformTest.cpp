// The window system the program asks Qt for, as a function of the environment.

#include <QTest>

#include "app/DisplayPlatform.h"

// Gives the platform choice its environment as plain values, one table row per case, so the
// outcome doesn't depend on the session the test runs in.
class DisplayPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void runsOnX11InAWaylandSessionThatOffersIt_data();
  void runsOnX11InAWaylandSessionThatOffersIt();
};

void DisplayPlatformTest::runsOnX11InAWaylandSessionThatOffersIt_data() {
  // Rows stream their values in this column order. All five are QString, so two swapped values
  // would pass the type check unnoticed.
  QTest::addColumn<QString>("qtPlatform");
  QTest::addColumn<QString>("waylandDisplay");
  QTest::addColumn<QString>("sessionType");
  QTest::addColumn<QString>("x11Display");
  QTest::addColumn<QString>("forced");  // empty: Qt's own choice

  QTest::newRow("Wayland session with XWayland") << ""
                                                 << "wayland-0"
                                                 << "wayland"
                                                 << ":0"
                                                 << "xcb";
  // Either sign of Wayland is enough: here the display name with no session type, in the next row
  // the session type with no display name.
  QTest::newRow("Wayland display alone, with XWayland") << ""
                                                        << "wayland-1"
                                                        << ""
                                                        << ":1"
                                                        << "xcb";
  QTest::newRow("Wayland session type alone, with XWayland") << ""
                                                             << ""
                                                             << "wayland"
                                                             << ":0"
                                                             << "xcb";
  // With no X11 display, xcb would have nothing to connect to, so nothing is forced even though
  // both signs of Wayland are there.
  QTest::newRow("Wayland session without X11") << ""
                                               << "wayland-0"
                                               << "wayland"
                                               << ""
                                               << "";
  QTest::newRow("Wayland session type alone, without X11") << ""
                                                           << ""
                                                           << "wayland"
                                                           << ""
                                                           << "";
  QTest::newRow("X11 session") << ""
                               << ""
                               << "x11"
                               << ":0"
                               << "";
  QTest::newRow("X11 without a session type") << ""
                                              << ""
                                              << ""
                                              << ":0"
                                              << "";
  // An X11 display alone doesn't lead to forcing; a session type other than wayland counts as no
  // sign of it.
  QTest::newRow("text console session with X11") << ""
                                                 << ""
                                                 << "tty"
                                                 << ":0"
                                                 << "";
  QTest::newRow("no window system") << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "";
  // Same session as the first row, which forces xcb; only the platform already chosen differs, and
  // that choice wins.
  QTest::newRow("user chose Wayland") << "wayland"
                                      << "wayland-0"
                                      << "wayland"
                                      << ":0"
                                      << "";
  QTest::newRow("user chose offscreen") << "offscreen"
                                        << "wayland-0"
                                        << "wayland"
                                        << ":0"
                                        << "";
  // Qt accepts several platforms separated by semicolons and tries them in order; such a list
  // counts as a choice too, although it names xcb itself.
  QTest::newRow("user chose a list") << "wayland;xcb"
                                     << ""
                                     << "wayland"
                                     << ":0"
                                     << "";
}

void DisplayPlatformTest::runsOnX11InAWaylandSessionThatOffersIt() {
  QFETCH(QString, qtPlatform);
  QFETCH(QString, waylandDisplay);
  QFETCH(QString, sessionType);
  QFETCH(QString, x11Display);
  QFETCH(QString, forced);

  // The four values go in by position, in the order of the table's first four columns.
  const auto platform =
      app::platformToForce({qtPlatform.toStdString(), waylandDisplay.toStdString(),
                            sessionType.toStdString(), x11Display.toStdString()});
  // Checks first whether anything is forced at all: "xcb" expects a value, an empty cell expects
  // none. A result holding an empty string would fail here, since it has a value where none is
  // expected.
  QCOMPARE(platform.has_value(), !forced.isEmpty());
  // Reads the optional only when it is set; for rows that force nothing, the comparison above is
  // the whole check.
  if (platform) QCOMPARE(QString::fromStdString(*platform), forced);
}

// Runs on a QCoreApplication, which opens no window system, so the test also works where there is
// no display.
QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "DisplayPlatformTest.moc"
