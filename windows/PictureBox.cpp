/*
 * Shows a picture obtained from a function that makes a copy for a given pixel ratio. The function
 * is kept in source_, so that event() can ask for another copy when the screen's ratio differs
 * from ratio_. Mouse and keyboard both end in clicked(), and connecting to that signal is what
 * makes the control focusable.
 */
#include "windows/PictureBox.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "windows/Accessibility.h"

namespace windows {

PictureBox::PictureBox(Fit fit, Border border, QWidget* parent) : QLabel(parent), fit_(fit) {
  installAccessibleParts();
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(fit_ == Fit::Stretch);
  if (border == Border::SingleLine) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // A plain box frame is drawn in the WindowText colour, so the palette is what makes the border
    // black.
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
  }
}

void PictureBox::setPicture(Picture picture) {
  // `picture` must hold a function, as it is called at once. It is taken by value, so
  // takeCopyForScreen() can pass source_ itself.
  source_ = std::move(picture);
  ratio_ = devicePixelRatioF();
  picture_ = source_(ratio_);
  setPixmap(picture_);
  if (fit_ == Fit::NaturalSize && !picture_.isNull()) {
    // The frame counts on both sides: 200 by 300 pixels at ratio 2 are 100 by 150 units, and a
    // 1-unit frame makes the control 102 by 152.
    const int frame = 2 * frameWidth();
    resize(picture_.deviceIndependentSize().toSize() + QSize(frame, frame));
  }
}

bool PictureBox::hasPicture() const {
  return !picture_.isNull();
}

QPixmap PictureBox::picture() const {
  return picture_;
}

bool PictureBox::event(QEvent* event) {
  // Before its window is shown, the control can only guess its screen; once shown, or moved to
  // another screen, it goes by its window's.
  if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal) {
    takeCopyForScreen();
  }
  return QLabel::event(event);
}

void PictureBox::takeCopyForScreen() {
  if (source_ && devicePixelRatioF() != ratio_) setPicture(source_);
}

bool PictureBox::reportsClicks() const {
  return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::press() {
  emit clicked();
}

void PictureBox::connectNotify(const QMetaMethod& signal) {
  QLabel::connectNotify(signal);
  // The focus policy stays after a disconnection, so keyPressEvent() asks reportsClicks() each
  // time.
  if (signal == QMetaMethod::fromSignal(&PictureBox::clicked)) setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
      // Enter on the numeric pad carries the keypad modifier, which is ignored; with Ctrl, Alt or
      // Shift the key goes on to QLabel.
      if (reportsClicks() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        press();
        return;
      }
      break;
  }
  QLabel::keyPressEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the picture and released outside is no click.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

// The focus frame: a yellow band between two black lines, which shows on any picture and on
// every background of the designs.
void PictureBox::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  // drawRect() with a one-unit pen covers one unit more than the rectangle's size, so without this
  // the right and bottom lines would fall outside the control.
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  for (int inset = 0; inset <= 4; ++inset) {
    painter.setPen(inset == 0 || inset == 4 ? Qt::black : Qt::yellow);
    painter.drawRect(outer.adjusted(inset, inset, -inset, -inset));
  }
}

}  // namespace windows
