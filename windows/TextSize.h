#pragma once
// The size of the texts the player reads: the reading window's, the viewer's and the menu's
// introduction and help. Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 from any window (GameActions.h), or
// the wheel with Ctrl over them, make them all larger, smaller, or their design size again. The
// size holds for the rest of the run and, through the settings, for the next runs.

#include <QObject>

class QAbstractScrollArea;

namespace windows {

class TextSize : public QObject {
  Q_OBJECT
 public:
  // Steps from the design size, each of two points.
  static constexpr int kSmallest = -1;
  static constexpr int kLargest = 16;

  // The step kept in the settings, or 0 (the design size) when there is none.
  TextSize();
  // The one the texts follow during the run.
  static TextSize& shared();

  int step() const { return step_; }
  // Clamps `step`, keeps it in the settings and tells the texts when it changed.
  void setStep(int step);

  // The point size of a text designed at `designPoints`, `step` steps away.
  static double pointSize(double designPoints, int step);

 signals:
  void changed(int step);

 private:
  int step_;
};

// Makes the text of `box` follow the shared size, from the font it has now, and gives its window
// the keys and its text the Ctrl+wheel that change it.
void followTextSize(QAbstractScrollArea* box);

}  // namespace windows
