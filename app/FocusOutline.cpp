#include "app/FocusOutline.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "windows/PictureBox.h"

namespace app {

namespace {

constexpr int kLines = 2;  // black, then yellow, one pixel each

bool takesOutline(const QWidget* control) {
  return control && !control->isWindow() && !qobject_cast<const windows::PictureBox*>(control);
}

bool movesOrShows(QEvent::Type type) {
  switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A focus frame of Qt's, for what Qt gives it: no click, no focus, no place in its container's
// layout or splitter, and none among the controls screen readers are told of; it follows the
// control itself.
FocusOutline::FocusOutline() : QFocusFrame(nullptr) {}

void FocusOutline::setWidget(QWidget* control) {
  for (const QPointer<QWidget>& watched : watched_) {
    if (watched) watched->removeEventFilter(this);
  }
  watched_.clear();
  control_ = control;
  if (!control || !control->parentWidget()) {
    hide();
    return;
  }
  for (QWidget* part = control; part && !part->isWindow(); part = part->parentWidget()) {
    part->installEventFilter(this);
    watched_.emplace_back(part);
  }
  if (parentWidget() != control->parentWidget()) setParent(control->parentWidget());
  place();
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event) {
  if (movesOrShows(event->type())) {
    if (event->type() == QEvent::ParentChange && watched == control_) {
      setWidget(control_);
    } else {
      place();
    }
  }
  return false;
}

QRect FocusOutline::shownArea() const {
  QWidget* container = control_->parentWidget();
  QRect area = container->rect();
  for (QWidget* part = container; !part->isWindow(); part = part->parentWidget()) {
    QWidget* above = part->parentWidget();
    area &= QRect(container->mapFrom(above, QPoint(0, 0)), above->size());
  }
  return area;
}

void FocusOutline::place() {
  if (!control_ || !control_->isVisible() || parentWidget() != control_->parentWidget()) {
    hide();
    return;
  }
  // Outside, the style's focus frame margins away (2 pixels in Qt's own styles).
  const int across =
      control_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, control_);
  const int down = control_->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, control_);
  const QRect control = control_->geometry();
  const QRect outside = control.adjusted(-across, -down, across, down);
  const QRect shown = shownArea();
  const QRect ring = shown.contains(outside) ? outside : control & shown;
  if (ring.width() <= 2 * kLines || ring.height() <= 2 * kLines) {
    hide();
    return;
  }
  setGeometry(ring);
  setMask(QRegion(rect()).subtracted(rect().adjusted(kLines, kLines, -kLines, -kLines)));
  stackOverControl();
  show();
}

// Right over the control, under whatever lies over it.
void FocusOutline::stackOverControl() {
  bool past = false;
  for (QObject* sibling : parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(sibling);
    if (!widget || widget == this) continue;
    if (past && !widget->isWindow()) {
      stackUnder(widget);
      return;
    }
    past = widget == control_;
  }
  raise();
}

// The yellow line on the outline's edge, the black one inside it.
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

void outlineKeyboardFocus() {
  // One outline follows the focus from window to window; it goes with the window it was in.
  static QPointer<FocusOutline> outline;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    if (!takesOutline(now)) {
      if (outline) outline->setWidget(nullptr);
      return;
    }
    if (!outline) outline = new FocusOutline;
    outline->setWidget(now);
  });
}

}  // namespace app
