// Buildings and places: the house, the bridge, the well, the rampart, the labyrinth, the
// lighthouse.

#include <cmath>
#include <numbers>

#include "EmblemSet.h"
#include "Painting.h"
#include "Palette.h"

namespace cardpainter::emblems {

using namespace palette;

namespace {

// A rectangle whose top carries merlons `merlon` wide and `height` high, one at each end.
QPainterPath crenellated(const QRectF& r, qreal merlon, qreal height) {
  // As many merlons as fit with gaps no narrower than themselves. A width of 96 with merlons of 8
  // gives 104 / 16 = 6.5, cut to 6, at a pitch of 88 / 5 = 17.6. The rectangle must be at least
  // three merlons wide, since a count of 1 would make the pitch divide by zero.
  const int count = static_cast<int>((r.width() + merlon) / (2 * merlon));
  const qreal pitch = (r.width() - merlon) / (count - 1);
  QPainterPath path(r.bottomLeft());
  for (int i = 0; i < count; ++i) {
    const qreal x = r.left() + i * pitch;
    path.lineTo(x, r.top());
    path.lineTo(x, r.top() - height);
    path.lineTo(x + merlon, r.top() - height);
    path.lineTo(x + merlon, r.top());
  }
  path.lineTo(r.bottomRight());
  path.closeSubpath();
  return path;
}

// A doorway with a round top, standing on `bottom`.
QPainterPath archway(qreal left, qreal right, qreal top, qreal bottom) {
  const qreal radius = (right - left) / 2;
  QPainterPath path({left, bottom});
  path.lineTo(left, top + radius);
  // The arc's box holds the full circle, and the sweep runs clockwise from nine o'clock over the
  // top to three o'clock. For archway(40, 60, 80, 110) the radius is 10, so the sides rise to y =
  // 90 and the box spans y = 80 to 100.
  path.arcTo(QRectF(left, top, right - left, 2 * radius), 180, -180);
  path.lineTo(right, bottom);
  path.closeSubpath();
  return path;
}

// Thin ink lines, for joints between stones and the like.
void thinInk(QPainter& p) {
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
}

}  // namespace

void house(QPainter& p) {
  inked(p, kLightGreen);
  p.drawRoundedRect(QRectF(6, 104, 88, 8), 4, 4);
  inked(p, kSteel, 1.5);
  p.drawPath(circle({74, 14}, 5));
  p.drawPath(circle({80, 6}, 4));
  // The chimney goes before the roof, whose slope runs from y = 34 to 44 across the chimney's
  // width and so hides its foot at 46.
  inked(p, kDarkRed);
  p.drawRect(QRectF(64, 22, 10, 24));
  inked(p, kOchre);
  p.drawRect(QRectF(22, 54, 56, 52));
  inked(p, kRed);
  p.drawPath(polygon({{12, 58}, {50, 20}, {88, 58}}));

  inked(p, kBrown);
  p.drawPath(archway(41, 59, 80, 106));
  inked(p, kSky);
  p.drawRect(QRectF(27, 64, 12, 12));
  p.drawRect(QRectF(61, 64, 12, 12));
  p.drawPath(circle({50, 44}, 5.5));
  thinInk(p);
  p.drawLine(QLineF(33, 64, 33, 76));
  p.drawLine(QLineF(27, 70, 39, 70));
  p.drawLine(QLineF(67, 64, 67, 76));
  p.drawLine(QLineF(61, 70, 73, 70));
}

void bridge(QPainter& p) {
  QPainterPath body;
  body.addRect(QRectF(2, 44, 96, 56));
  QPainterPath arch({16, 100});
  arch.lineTo(16, 86);
  arch.arcTo(QRectF(16, 62, 68, 48), 180, -180);
  arch.lineTo(84, 100);
  arch.closeSubpath();
  inked(p, kStone);
  p.drawPath(body.subtracted(arch));

  // Wedge stones around the arch.
  thinInk(p);
  // Each joint runs from the edge of the opening, an ellipse of 34 x 24 about (50, 86), to one 10
  // units larger. At i = 4 it goes straight up from (50, 62) to (50, 52); 0 and 8 are left out,
  // being the ends of the curve.
  for (int i = 1; i < 8; ++i) {
    const qreal t = std::numbers::pi * i / 8;
    const QPointF inner(50 - 34 * std::cos(t), 86 - 24 * std::sin(t));
    const QPointF outer(50 - 44 * std::cos(t), 86 - 34 * std::sin(t));
    p.drawLine(inner, outer);
  }
  p.drawLine(QLineF(2, 70, 10, 70));
  p.drawLine(QLineF(90, 70, 98, 70));

  inked(p, kDarkStone);
  p.drawRect(QRectF(0, 36, 100, 8));
  inked(p, kWater);
  p.drawPath(waves(2, 98, 96));
}

void well(QPainter& p) {
  inked(p, kRed);
  p.drawPath(polygon({{14, 34}, {50, 10}, {86, 34}}));
  inked(p, kBrown);
  p.drawRect(QRectF(25, 33, 7, 44));
  p.drawRect(QRectF(68, 33, 7, 44));
  edgedLine(p, QLineF(28, 44, 82, 44), kLightBrown, 3);
  edgedLine(p, QLineF(82, 44, 88, 54), kLightBrown, 3);

  // From back to front: the posts, the dark mouth over their feet, the bucket, then the wall,
  // whose upper edge dips to y = 84.25 to follow the front of the mouth, which ends at 84.
  inked(p, kNavy);
  p.drawPath(ellipse({50, 76}, 32, 8));
  p.setPen(QPen(kInk, 1.8));
  p.drawLine(QLineF(50, 44, 50, 58));
  inked(p, kLightBrown);
  p.drawPath(polygon({{42, 57}, {58, 57}, {56, 72}, {44, 72}}));

  QPainterPath wall({18, 76});
  wall.lineTo(18, 104);
  wall.cubicTo(18, 115, 82, 115, 82, 104);
  wall.lineTo(82, 76);
  wall.cubicTo(82, 87, 18, 87, 18, 76);
  inked(p, kStone);
  p.drawPath(wall);
  thinInk(p);
  // thinInk sets only the pen. With the stone brush still on, drawPath would also fill the space
  // between this open curve and its chord.
  p.setBrush(Qt::NoBrush);
  QPainterPath course({18, 94});
  course.cubicTo(18, 105, 82, 105, 82, 94);
  p.drawPath(course);
  for (const qreal x : {32, 50, 68}) p.drawLine(QLineF(x, 85, x, 97));
}

void rampart(QPainter& p) {
  inked(p, kStone);
  p.drawPath(crenellated(QRectF(2, 64, 96, 46), 8, 7));
  inked(p, QColor(0xd2, 0xc9, 0xb5));
  p.drawPath(crenellated(QRectF(30, 28, 40, 82), 8, 8));
  thinInk(p);
  for (const qreal y : {76, 88, 100}) {
    p.drawLine(QLineF(2, y, 30, y));
    p.drawLine(QLineF(70, y, 98, y));
  }
  p.drawLine(QLineF(30, 56, 70, 56));

  inked(p, kDarkBrown);
  p.drawPath(archway(40, 60, 80, 110));
  inked(p, kNavy, 1.5);
  p.drawRect(QRectF(47.5, 38, 5, 13));
  // The tower's middle merlon spans x = 46 to 54 and tops out at y = 20, so the pole stands on its
  // centre.
  edgedLine(p, QLineF(50, 20, 50, 4), kDarkBrown, 2);
  inked(p, kRed, 2);
  p.drawPath(polygon({{51, 4}, {68, 8}, {51, 13}}));
}

void labyrinth(QPainter& p) {
  const QPointF centre(50, 60);
  inked(p, kIvory);
  p.drawPath(circle(centre, 46));

  // Rings, each with a gap (angles in degrees, counter-clockwise from three o'clock).
  struct Ring {
    qreal radius;
    qreal gap;
  };
  const Ring rings[] = {{40, 270}, {31, 90}, {22, 210}, {13, 20}};
  p.setPen(QPen(kNavy, 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (const Ring& ring : rings) {
    const QRectF box(centre.x() - ring.radius, centre.y() - ring.radius, 2 * ring.radius,
                     2 * ring.radius);
    QPainterPath arc;
    // Without this move arcTo would first draw a line from the path's origin. The arc leaves 28
    // degrees open, centred on the gap; on the outer ring that is about 19.5 units, less 4 for the
    // round line ends.
    arc.arcMoveTo(box, ring.gap + 14);
    arc.arcTo(box, ring.gap + 14, 360 - 28);
    p.drawPath(arc);
  }
  // Walls across the paths between rings.
  const auto spoke = [&](qreal degrees, qreal from, qreal to) {
    const qreal t = degrees * std::numbers::pi / 180;
    // y grows downwards on the picture, so the sine is negated to keep the angles
    // counter-clockwise, as for the rings.
    const QPointF d(std::cos(t), -std::sin(t));
    p.drawLine(centre + d * from, centre + d * to);
  };
  spoke(20, 31, 40);
  spoke(160, 31, 40);
  spoke(300, 22, 31);
  spoke(120, 13, 22);
  inked(p, kRed, 1.5);
  p.drawPath(circle(centre, 5));
}

void lighthouse(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xfb, 0xdc, 0x4a, 150));
  p.drawPath(polygon({{50, 29}, {0, 12}, {0, 40}}));
  p.drawPath(polygon({{50, 29}, {100, 12}, {100, 40}}));

  inked(p, kDarkStone);
  p.drawPath(polygon({{16, 106}, {22, 94}, {34, 89}, {48, 92}, {60, 88}, {74, 93}, {84, 106}}));
  inked(p, kWater);
  p.drawPath(waves(0, 100, 102));

  const QPainterPath tower = polygon({{35, 94}, {65, 94}, {58, 40}, {42, 40}});
  inked(p, kIvory);
  p.drawPath(tower);
  // The bands are wider than the tower, and the clip trims them to its slanting sides. They also
  // paint over the inner half of its outline, which is why the tower is outlined again once
  // restore() has lifted the clip.
  p.save();
  p.setClipPath(tower);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  for (const qreal y : {50, 70}) p.drawRect(QRectF(30, y, 40, 10));
  p.restore();
  inked(p, Qt::NoBrush);
  p.drawPath(tower);
  inked(p, kBrown, 2);
  p.drawPath(archway(46, 54, 84, 94));

  inked(p, kIron);
  p.drawRect(QRectF(37, 36, 26, 5));
  inked(p, kYellow);
  p.drawRect(QRectF(42, 22, 16, 14));
  inked(p, kRed);
  p.drawPath(polygon({{38, 23}, {62, 23}, {50, 9}}));
}

}  // namespace cardpainter::emblems
