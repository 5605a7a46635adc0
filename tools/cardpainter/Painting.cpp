/*
 * Sets pens and brushes and builds the plain shapes that pictures are put together from. The path
 * builders touch no painter: they return an outline, which the caller draws with the pen and brush
 * then set. The inking helpers leave their pen and brush on the painter, so a caller must set them
 * anew before a shape that needs others.
 */
#include "Painting.h"

#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace cardpainter {

QImage canvas(QSize size, int scale, QImage::Format format) {
  // The pixels are left unset, so the caller must fill the picture before painting on it.
  QImage image(size * scale, format);
  image.setDevicePixelRatio(scale);
  return image;
}

void inked(QPainter& p, const QBrush& fill, qreal width) {
  p.setPen(QPen(palette::kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

void edgedLine(QPainter& p, QLineF line, const QColor& colour, qreal width) {
  QPainterPath path(line.p1());
  path.lineTo(line.p2());
  edgedPath(p, path, colour, width);
}

void edgedPath(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width) {
  p.setBrush(Qt::NoBrush);
  // The ink goes down first and wider, so 1.3 units of it show on each side of the colour.
  p.setPen(QPen(palette::kInk, width + kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath circle(QPointF centre, qreal radius) {
  return ellipse(centre, radius, radius);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath leaf(QPointF base, QPointF tip, qreal width) {
  const QPointF along = tip - base;
  // `base` and `tip` must differ, as the next step divides by this. With a width of 10 the control
  // points lie 10 to either side of the middle, and each curve swings out by 5.
  const qreal length = std::hypot(along.x(), along.y());
  // A quadratic curve reaches half way to its control point.
  const QPointF across = QPointF(-along.y(), along.x()) * (width / length);
  const QPointF middle = (base + tip) / 2;
  QPainterPath path(base);
  path.quadTo(middle + across, tip);
  path.quadTo(middle - across, base);
  return path;
}

QPainterPath waves(qreal left, qreal right, qreal top) {
  constexpr int kCrests = 6;
  const qreal step = (right - left) / kCrests;
  QPainterPath path({left, 120});
  path.lineTo(left, top);
  for (int i = 0; i < kCrests; ++i) {
    const qreal x = left + i * step;
    path.quadTo(x + step / 2, top + (i % 2 == 0 ? -5 : 5), x + step, top);
  }
  path.lineTo(right, 120);
  path.closeSubpath();
  return path;
}

QPainterPath star(QPointF centre, int points, qreal outer, qreal inner) {
  QPolygonF corners;
  for (int i = 0; i < 2 * points; ++i) {
    // y grows downwards, so minus a quarter turn points up; tips fall on even steps and notches on
    // odd ones.
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const qreal r = i % 2 == 0 ? outer : inner;
    corners << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

}  // namespace cardpainter
