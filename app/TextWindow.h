#pragma once
// The window in which the menu shows the introduction or the help text: read-only, scrollable,
// put away with its OK button (Enter presses it), its close box or Escape. The text's lines are
// shown as they are, never wrapped again: the window is as wide as its widest line at the text
// size of the moment, and no wider than the work area lets it be; its height is its design's.

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace app {

class TextWindow : public QWidget {
  Q_OBJECT
 public:
  TextWindow(const QString& title, const QString& text);

  QPlainTextEdit* Text1() const { return text1_; }
  QPushButton* Command1() const { return command1_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The client width that shows the widest line of the text whole.
  int widthForLines() const;
  // Takes that width, within the work area, and keeps a shown window inside it.
  void fitToLines();

  QPlainTextEdit* text1_;
  QPushButton* command1_;
};

}  // namespace app
