#pragma once
// Helpers shared by the Qt Test programs.

#include <QString>
#include <QStringList>
#include <span>

namespace testsupport {

// Runs the deletions of the widgets that were closed or deleteLater()'d.
void processDeferredDeletes();

// Prints the setting that replays the process's draws when the current test function failed
// after drawing with the test seed; each Qt test class that deals cards calls it from cleanup().
void printSeedIfFailed();

// The column "percent" and a row for each of `sizes` but 100 %, the size every run has already.
void addGameSizeRows(std::span<const int> sizes);

// What a run of this test program at a game size gave: its exit status (-1 when it did not end
// within two minutes, or crashed) and its output.
struct GameSizeRun {
  int status = -1;
  QString output;
};

// Runs this test program again with only the test functions `functions`, the player's settings
// choosing the game size `percent` (in a settings folder of its own), no scale factor of the
// player's, and `environment` ("NAME=value") added. The program's main() applies the game size
// before its application starts, as the game's does.
GameSizeRun rerunAtGameSize(int percent, const QStringList& functions,
                            const QStringList& environment = {});

// Fails the current test function unless `functions`, run again at `percent`, all pass and the
// output shows `passed` among them. Skipped in a run given a scale factor of its own
// (QT_SCALE_FACTOR): the sizes are tried from the run at the desktop's scale.
void passAtGameSize(int percent, const QStringList& functions, const QString& passed,
                    const QStringList& environment = {});

}  // namespace testsupport
