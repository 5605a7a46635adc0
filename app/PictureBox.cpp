/*
 * Shows one picture in a label and turns a press and release of the left button into a clicked
 * signal. The box keeps the function that makes the picture, not just its pixels, so show and
 * screen-change events can ask that function for a copy at another density through the same path
 * as a new picture.
 */
#include "app/PictureBox.h"

#include <QMouseEvent>

namespace app {

PictureBox::PictureBox(Fit fit, Border border, QWidget* parent) : QLabel(parent), fit_(fit) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(fit_ == Fit::Stretch);
  if (border == Border::SingleLine) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
  }
}

void PictureBox::setPicture(Picture picture) {
  source_ = std::move(picture);
  ratio_ = devicePixelRatioF();
  picture_ = source_(ratio_);
  setPixmap(picture_);
  if (fit_ == Fit::NaturalSize && !picture_.isNull()) {
    const int frame = 2 * frameWidth();
    // A 406 x 704 pixmap with ratio 2 measures 203 x 352 here; a one-pixel border on both sides
    // makes the control 205 x 354.
    resize(picture_.deviceIndependentSize().toSize() + QSize(frame, frame));
  }
}

void PictureBox::clearPicture() {
  source_ = nullptr;
  picture_ = QPixmap();
  clear();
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
  // Without a source, as after clearPicture(), there is nothing to take again. An unchanged ratio
  // keeps the copy held.
  if (source_ && devicePixelRatioF() != ratio_) setPicture(source_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs both ends: pressed here and released inside the control. Dragging out before
  // letting go cancels it.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

}  // namespace app
