#pragma once
// A label as the window designs draw one: its text from the top, wrapped at the label's width
// when it wraps, and its lines as close as the design's face set them. The designs give a label
// of several lines the height of those lines in MS Sans Serif, whose lines are 13 pixels apart at
// 8.25 points; the stand-in faces come with a taller line (Nimbus Sans: 15 pixels, 17 with its
// line gap), which would push the last lines out of the label.

#include <QLabel>

class QTextLayout;

namespace windows {

class DesignLabel : public QLabel {
  Q_OBJECT
 public:
  DesignLabel(const QString& text, QWidget* parent);

  // The height that `text` takes, wrapped at `width` when the label wraps (device-independent
  // pixels, margins included); the widest of its lines in `widest`.
  qreal textHeight(const QString& text, int width, qreal* widest = nullptr) const;

  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Lays `text` out in `layout` within `width`; returns the height of its lines.
  qreal layOut(QTextLayout& layout, const QString& text, qreal width) const;
};

}  // namespace windows
