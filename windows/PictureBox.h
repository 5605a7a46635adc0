#pragma once
// A picture control that reports clicks: either stretches its picture to the control, or takes
// the size of the picture it holds. It holds the picture made for the density of the screen it is
// on, and takes the copy for another density when it is shown on, or moved to, another screen.
// A picture whose clicks someone listens to also takes the keyboard focus, shows it by a frame
// that no design colour hides, and takes Enter and Space as a click; screen readers know it as a
// picture named by what it shows (Accessibility.h).

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace windows {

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
  bool hasPicture() const;
  // The copy of the picture held, at its own size (null when none).
  QPixmap picture() const;

  // Whether someone listens to the picture's clicks.
  bool reportsClicks() const;
  // What a click does: emits clicked().
  void press();

 signals:
  void clicked();

 protected:
  bool event(QEvent* event) override;
  void connectNotify(const QMetaMethod& signal) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Takes the copy for the screen the control is on now, unless it holds that one already.
  void takeCopyForScreen();

  Fit fit_;
  Picture source_;
  qreal ratio_ = 1.0;  // of the screen that the copy held was taken for
  QPixmap picture_;
  bool pressed_ = false;
};

}  // namespace windows
