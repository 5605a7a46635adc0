// A long evening of play: Cross after Cross in one run of the program on the shipped data, each
// played through the screen's buttons as a player does (five draws, "Synthèse", "Retour"), the
// journal kept in a scratch data folder. Prints the resident memory once the menu shows and after
// the games asked for, one line each: "GAMES KILOBYTES".
//   soak_bench 10 50 250

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtPlugin>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Session.h"
#include "app/frmIntro.h"
#include "windows/Fonts.h"

Q_IMPORT_PLUGIN(PngReader)

namespace {

// The resident set of this process, in kilobytes (VmRSS in /proc/self/status).
long residentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  // Read whole: the file tells no size, so that it would seem at its end from the start.
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

// Lets the windows show, paint and go as they would between two clicks of the player.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void click(QWidget* screen, const char* button) {
  auto* found = screen->findChild<QAbstractButton*>(QString::fromLatin1(button));
  if (!found || !found->isVisible()) {
    std::fprintf(stderr, "The Cross shows no button %s\n", button);
    std::exit(1);
  }
  found->click();
  settle();
}

// One Cross from the menu back to the menu.
void playCross(app::Program& program) {
  program.menu()->Option1(3)->click();  // "La Croix"
  settle();
  QWidget* cross = program.gameScreen();
  for (int draw = 0; draw < 5; ++draw) click(cross, "Command1");  // "Tirage"
  click(cross, "Command4");                                       // "Synthèse"
  click(cross, "Command2");                                       // "Retour"
}

}  // namespace

int main(int argc, char* argv[]) {
  std::vector<int> marks;
  for (int i = 1; i < argc; ++i) marks.push_back(std::atoi(argv[i]));
  std::sort(marks.begin(), marks.end());
  QTemporaryDir scratch;
  qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());

  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("valpernoise"));
  app::prepareApplication();
  app::Session session({VP_SHIPPED_DATA});
  session.program().StartUp();
  settle();
  std::printf("0 %ld\n", residentKilobytes());
  int played = 0;
  for (int mark : marks) {
    for (; played < mark; ++played) playCross(session.program());
    std::printf("%d %ld\n", played, residentKilobytes());
    std::fflush(stdout);
  }
  return 0;
}
