#pragma once
// Small drawing helpers shared by the emblems, the card frame, the back and the medallion.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace cardpainter {

// A blank picture of `size` design pixels, each made of `scale` x `scale` pixels: a painter on it
// draws in design pixels, and the picture holds `scale` times their detail.
QImage canvas(QSize size, int scale, QImage::Format format);

// Width of the dark outline around every shape of an emblem, in emblem units.
inline constexpr qreal kInkWidth = 2.6;

// Outlines the next shapes in ink of the given width and fills them with `fill`.
void inked(QPainter& p, const QBrush& fill, qreal width = kInkWidth);

// A line of `colour` edged with ink, so that it stands out on any ground.
void edgedLine(QPainter& p, QLineF line, const QColor& colour, qreal width);

// The same for an open path.
void edgedPath(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width);

QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath circle(QPointF centre, qreal radius);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry);

// A pointed oval from `base` to `tip`, `width` across at its middle: a leaf, a feather, a flame.
QPainterPath leaf(QPointF base, QPointF tip, qreal width);

// Wavy water from `left` to `right` with its surface at `top`, down to y = 120, the bottom of
// the emblem box.
QPainterPath waves(qreal left, qreal right, qreal top);

// A star of `points` tips on `outer`, with its notches on `inner`; the first tip points up.
QPainterPath star(QPointF centre, int points, qreal outer, qreal inner);

}  // namespace cardpainter
