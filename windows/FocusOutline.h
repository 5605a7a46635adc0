#pragma once
// The keyboard focus made plain on every control that takes it: two lines around the control,
// black against it and yellow outside, so that one of them stands out from any ground (at
// least 4.4:1 in contrast). Card pictures draw their own frame (PictureBox.h); a window that
// has the focus itself shows none. When nothing has the focus the windows look as designed.

#include <QFocusFrame>

namespace windows {

class FocusOutline : public QFocusFrame {
  Q_OBJECT
 public:
  explicit FocusOutline(QWidget* parent) : QFocusFrame(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Puts the outline around whichever control has the focus, from now on; call once after the
// application object exists.
void outlineKeyboardFocus();

}  // namespace windows
