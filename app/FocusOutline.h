#pragma once
// The keyboard focus made plain on every control that takes it: two lines around the control,
// black against it and yellow outside, so that one of them stands out from any ground (at
// least 4.4:1 in contrast). Card pictures draw their own frame (PictureBox.h); a window that
// has the focus itself shows none. When nothing has the focus the windows look as designed.
//
// The lines lie just outside the control where that room shows; a control that fills its place
// (a list in a splitter, a button in a dialog's row of buttons, a control at the edge of a
// scrolled view) has them on its own edge instead, so that they always show whole. Where the
// control is partly scrolled out of sight, they go round the part that shows.

#include <QFocusFrame>
#include <QPointer>
#include <vector>

namespace app {

class FocusOutline : public QFocusFrame {
  Q_OBJECT
 public:
  FocusOutline();

  // Puts the outline around `control` (in place of QFocusFrame's own), and keeps it there as the
  // control and its containers move, change size, show or hide; nullptr puts it away.
  void setWidget(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void place();
  // Where the control can be seen, in its container's coordinates.
  QRect shownArea() const;
  void stackOverControl();

  QPointer<QWidget> control_;
  std::vector<QPointer<QWidget>> watched_;  // the control and its containers, up to its window
};

// Puts the outline around whichever control has the focus, from now on; call once after the
// application object exists.
void outlineKeyboardFocus();

}  // namespace app
