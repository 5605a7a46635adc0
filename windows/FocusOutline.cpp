#include "windows/FocusOutline.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyle>

#include "windows/PictureBox.h"

namespace windows {

namespace {

constexpr int kLines = 2;  // black, then yellow, one pixel each

bool takesOutline(const QWidget* control) {
  return control && !control->isWindow() && !qobject_cast<const PictureBox*>(control);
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

// Where the outline lies: the control's container, or the first one above it that does not take
// every child for a part of its own (a splitter makes each child one of its panes).
QWidget* outlineContainer(QWidget* control) {
  QWidget* container = control->parentWidget();
  while (qobject_cast<QSplitter*>(container) && !container->isWindow()) {
    container = container->parentWidget();
  }
  return container;
}

}  // namespace

FocusOutline::FocusOutline() {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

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
  QWidget* container = outlineContainer(control);
  if (parentWidget() != container) setParent(container);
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
  QWidget* container = parentWidget();
  QRect area = container->rect();
  for (QWidget* part = control_->parentWidget(); part; part = part->parentWidget()) {
    area &= QRect(part->mapTo(container->window(), QPoint(0, 0)) -
                      container->mapTo(container->window(), QPoint(0, 0)),
                  part->size());
    if (part->isWindow()) break;
  }
  return area;
}

void FocusOutline::place() {
  if (!control_ || !control_->isVisible() || parentWidget() != outlineContainer(control_)) {
    hide();
    return;
  }
  // Outside, the style's focus frame margins away (2 pixels in Qt's own styles).
  const int across =
      control_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, control_);
  const int down = control_->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, control_);
  const QRect control(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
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

// Right over the control (or the splitter that holds it), under whatever lies over it.
void FocusOutline::stackOverControl() {
  QWidget* holder = control_;
  while (holder->parentWidget() != parentWidget()) holder = holder->parentWidget();
  bool past = false;
  for (QObject* sibling : parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(sibling);
    if (!widget || widget == this) continue;
    if (past && !widget->isWindow()) {
      stackUnder(widget);
      return;
    }
    past = widget == holder;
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

}  // namespace windows
