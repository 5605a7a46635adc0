#pragma once
// A picture control that reports clicks: either stretches its picture to the control, or takes
// the size of the picture it holds. It holds the picture made for the density of the screen it is
// on, and takes the copy for another density when it is shown on, or moved to, another screen.

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace app {

class PictureBox : public QLabel {
  Q_OBJECT
 public:
  enum class Fit { Stretch, NaturalSize };
  enum class Border { None, SingleLine };
  // Gives the copy of a picture for a screen of the given device pixel ratio (Pictures.h).
  using Picture = std::function<QPixmap(qreal devicePixelRatio)>;

  PictureBox(Fit fit, Border border, QWidget* parent = nullptr);

  // Replaces the picture by the copy of `picture` for this control's screen; with
  // Fit::NaturalSize the control resizes to it (plus its border).
  void setPicture(Picture picture);
  void clearPicture();
  bool hasPicture() const;
  // The copy of the picture held, at its own size (null when none).
  QPixmap picture() const;

 signals:
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Takes the copy for the screen the control is on now, unless it holds that one already.
  void takeCopyForScreen();

  Fit fit_;
  Picture source_;
  qreal ratio_ = 1.0;  // of the screen that the copy held was taken for
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace app
