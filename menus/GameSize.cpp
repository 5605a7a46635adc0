/*
 * Scales the whole game through Qt's QT_SCALE_FACTOR variable. Qt reads it as the application
 * object is made, so applyGameSize() has to run before that, and a newly chosen size waits for a
 * restart. Until then the settings may hold another size than running does.
 */
#include "menus/GameSize.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "journal/SettingsFile.h"
#include "windows/WindowSizes.h"

namespace menus {

namespace {

const QString kGameSizeKey = QStringLiteral("display/gameSize");
constexpr const char* kScaleFactor = "QT_SCALE_FACTOR";
// The menu bar the designed windows have above their client area.
constexpr int kMenuBarHeight = 30;

int running = 100;
// The player's own scale factor, given back to a restarted game.
std::optional<std::string> playersScaleFactor;

}  // namespace

void applyGameSize() {
  running = chosenGameSize();
  const char* own = std::getenv(kScaleFactor);
  // Copied, as setenv() below may invalidate the pointer getenv() gave.
  playersScaleFactor = own ? std::optional<std::string>(own) : std::nullopt;
  if (running == 100) return;
  // A factor the player set is kept under ours: 150 % of what the desktop gives.
  double factor = 1.0;
  if (own) {
    bool number = false;
    const double players = QByteArray(own).toDouble(&number);
    if (number && players > 0) factor = players;
  }
  // With 1.5 from the player and 150 chosen, Qt gets 2.25.
  const QByteArray scale = QByteArray::number(factor * running / 100.0);
  ::setenv(kScaleFactor, scale.constData(), 1);
}

int runningGameSize() {
  return running;
}

int chosenGameSize() {
  return journal::SettingsFile().oneOf(kGameSizeKey, kGameSizes, 100);
}

bool chooseGameSize(int percent) {
  return journal::SettingsFile().setInteger(kGameSizeKey, percent);
}

QSize designedArea() {
  QSize area;
  for (const windows::WindowSize& size : windows::kWindowSizes) {
    area = area.expandedTo(pixelSize(size));
  }
  // The reading stands beside the cross, overlapping it by kReadingOverCross, so the pair can need
  // more width than either alone.
  const windows::WindowSize cross = windows::designSize("frmCroix");
  const windows::WindowSize reading = windows::designSize("frmAide");
  area =
      area.expandedTo(QSize(windows::px(cross.width + reading.width - windows::kReadingOverCross),
                            windows::px(std::max(cross.height, reading.height))));
  return area + QSize(0, kMenuBarHeight);
}

std::vector<int> fittingGameSizes(const QSize& workArea) {
  // The work area at 100 %, where the designed area is measured.
  const QSizeF whole = QSizeF(workArea) * (running / 100.0);
  const QSize needed = designedArea();
  std::vector<int> fitting;
  for (const int size : kGameSizes) {
    const QSizeF drawn = QSizeF(needed) * (size / 100.0);
    // A work area 1280 wide while running at 150 is 1920 at 100; a designed width of 1400 needs
    // 2100 at 150, which is left out. 100 is kept whatever the screen.
    if (size == 100 || (drawn.width() <= whole.width() && drawn.height() <= whole.height())) {
      fitting.push_back(size);
    }
  }
  return fitting;
}

QProcessEnvironment playersEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (playersScaleFactor) {
    environment.insert(QString::fromLatin1(kScaleFactor),
                       QString::fromStdString(*playersScaleFactor));
  } else {
    environment.remove(QString::fromLatin1(kScaleFactor));
  }
  return environment;
}

bool restartGame() {
  QProcess game;
  game.setProgram(QCoreApplication::applicationFilePath());
  game.setArguments(QCoreApplication::arguments().mid(1));
  game.setWorkingDirectory(QDir::currentPath());
  game.setProcessEnvironment(playersEnvironment());
  if (!game.startDetached()) return false;
  // Reached only once the new process has started; a failed start leaves this game running.
  QCoreApplication::exit(0);
  return true;
}

}  // namespace menus
