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

void PictureBox::setPicture(const QPixmap& picture) {
  picture_ = picture;
  setPixmap(picture_);
  if (fit_ == Fit::NaturalSize && !picture_.isNull()) {
    const int frame = 2 * frameWidth();
    resize(picture_.deviceIndependentSize().toSize() + QSize(frame, frame));
  }
}

void PictureBox::clearPicture() {
  picture_ = QPixmap();
  clear();
}

bool PictureBox::hasPicture() const {
  return !picture_.isNull();
}

QPixmap PictureBox::picture() const {
  return picture_;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

}  // namespace app
