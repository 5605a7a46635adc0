#include "windows/FocusOutline.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include "windows/PictureBox.h"

namespace windows {

// The frame lies the style's focus frame margins outside the control (2 pixels in Qt's own
// styles): the yellow line on its edge, the black one inside it, next to the control.
void FocusOutline::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Filled, not stroked, so that each line is one pixel wide in the window's own pixels, a whole
  // number of the screen's at any scale.
  QRect line = rect();
  for (const QColor& colour : {QColor(Qt::yellow), QColor(Qt::black)}) {
    const QRegion ring = QRegion(line).subtracted(line.adjusted(1, 1, -1, -1));
    for (const QRect& part : ring) painter.fillRect(part, colour);
    line.adjust(1, 1, -1, -1);
  }
}

namespace {

bool takesOutline(const QWidget* control) {
  return control && !control->isWindow() && !qobject_cast<const PictureBox*>(control);
}

}  // namespace

void outlineKeyboardFocus() {
  // One outline follows the focus from window to window; it goes with the window it was in.
  static QPointer<FocusOutline> outline;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    if (!takesOutline(now)) {
      if (outline) outline->setWidget(nullptr);
      return;
    }
    if (!outline) outline = new FocusOutline(now->parentWidget());
    outline->setWidget(now);
  });
}

}  // namespace windows
