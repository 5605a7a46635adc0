#pragma once
// A picture control that reports clicks: either stretches its picture to the control, or takes
// the size of the picture it holds.

#include <QLabel>
#include <QPixmap>

namespace app {

class PictureBox : public QLabel {
  Q_OBJECT
 public:
  enum class Fit { Stretch, NaturalSize };
  enum class Border { None, SingleLine };

  PictureBox(Fit fit, Border border, QWidget* parent = nullptr);

  // Replaces the picture; with Fit::NaturalSize the control resizes to it (plus its border).
  void setPicture(const QPixmap& picture);
  void clearPicture();
  bool hasPicture() const;
  // The picture held, at its own size (null when none).
  QPixmap picture() const;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Fit fit_;
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace app
