#pragma once
// The window in which the menu shows the introduction or the help text: read-only, scrollable,
// put away with its OK button (Enter presses it), its close box or Escape.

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
  QPlainTextEdit* text1_;
  QPushButton* command1_;
};

}  // namespace app
