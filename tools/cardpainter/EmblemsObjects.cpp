// Objects and tools: the lantern, the tools of work, the clock, the mirror, the forge, the quill,
// the chest, the banquet table, the scales of the lawsuit.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "EmblemSet.h"
#include "Painting.h"
#include "Palette.h"

namespace cardpainter::emblems {

using namespace palette;

namespace {

// The point `length` from `centre` towards the hour `hour` of a clock face.
QPointF towardsHour(QPointF centre, qreal hour, qreal length) {
  // An hour is a twelfth of a turn, pi / 6. The cosine is negated because y grows downwards: hour
  // 0 points straight up, and hour 3 gives (1, 0), to the right.
  const qreal t = hour * std::numbers::pi / 6;
  return centre + QPointF(std::sin(t), -std::cos(t)) * length;
}

void goblet(QPainter& p, qreal cx) {
  // `cx` moves the goblet sideways; its heights are fixed to stand on the banquet table, whose top
  // is at y = 68. The bowl is painted after the stem and hides its upper end.
  QPainterPath bowl({cx - 10, 40});
  bowl.lineTo(cx + 10, 40);
  bowl.quadTo(cx + 10, 56, cx, 58);
  bowl.quadTo(cx - 10, 56, cx - 10, 40);
  inked(p, kGold);
  p.drawRect(QRectF(cx - 2, 57, 4, 8));
  p.drawPath(ellipse({cx, 66}, 7, 2.5));
  p.drawPath(bowl);
  inked(p, kDarkRed, 1.5);
  p.drawPath(ellipse({cx, 40}, 10, 2.5));
}

}  // namespace

void lantern(QPainter& p) {
  const QPointF glow(50, 64);
  for (const qreal degrees : {-35, 0, 35}) {
    const qreal t = degrees * std::numbers::pi / 180;
    // Flipping the sign of the cosine alone mirrors a ray to the other side at the same height, so
    // three angles give six rays. At 0 degrees on the right, the ray runs from (77, 64) to (88,
    // 64).
    for (const qreal side : {-1, 1}) {
      const QPointF d(side * std::cos(t), std::sin(t));
      edgedLine(p, QLineF(glow + d * 27, glow + d * 38), kYellow, 3);
    }
  }
  p.setPen(QPen(kInk, 3.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(circle({50, 16}, 7));

  QRadialGradient light(glow, 34);
  light.setColorAt(0, kIvory);
  light.setColorAt(0.5, kYellow);
  light.setColorAt(1, kOrange);
  inked(p, light);
  p.drawRect(QRectF(35, 36, 30, 54));
  inked(p, kOrange, 1.5);
  p.drawPath(leaf({50, 76}, {50, 50}, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(kIvory);
  p.drawPath(leaf({50, 74}, {50, 60}, 6));

  // Roof and base come last and overlap the glass by a unit, covering its upper and lower edges.
  inked(p, kIron);
  p.drawPath(polygon({{32, 37}, {68, 37}, {58, 23}, {42, 23}}));
  p.drawPath(polygon({{32, 89}, {68, 89}, {62, 100}, {38, 100}}));
}

void work(QPainter& p) {
  p.save();
  // Both tools are drawn upright around the origin, then turned about (50, 64), where they cross.
  // A positive angle turns clockwise, so this handle points to the upper right and the blade to
  // the lower left.
  p.translate(50, 64);
  p.rotate(38);
  inked(p, kLightBrown);
  p.drawRect(QRectF(-3, -50, 6, 70));
  p.drawRoundedRect(QRectF(-11, -58, 22, 8), 3, 3);
  QPainterPath blade({-14, 18});
  blade.lineTo(14, 18);
  blade.lineTo(14, 40);
  blade.quadTo(14, 54, 0, 58);
  blade.quadTo(-14, 54, -14, 40);
  blade.closeSubpath();
  inked(p, kSteel);
  p.drawPath(blade);
  // The collar spans 12 to 21 and hides the joint between the handle, which ends at 20, and the
  // blade, which starts at 18.
  inked(p, kIron);
  p.drawRect(QRectF(-5, 12, 10, 9));
  p.restore();

  // The restore above is needed first, or this rotation would add to the other one.
  p.save();
  p.translate(50, 64);
  p.rotate(-38);
  inked(p, kLightBrown);
  p.drawRoundedRect(QRectF(-3.5, -32, 7, 82), 2, 2);
  inked(p, kIron);
  p.drawRoundedRect(QRectF(-24, -46, 48, 15), 3, 3);
  inked(p, kSteel);
  p.drawRect(QRectF(15, -48, 9, 19));
  p.restore();
}

void clock(QPainter& p) {
  const QPointF centre(50, 60);
  // Feet and bells are painted before the case, which covers the parts of them that reach within
  // 40 of the centre.
  edgedLine(p, QLineF(32, 92, 24, 106), kIron, 4);
  edgedLine(p, QLineF(68, 92, 76, 106), kIron, 4);
  inked(p, kGold);
  p.drawPath(circle({27, 25}, 11));
  p.drawPath(circle({73, 25}, 11));
  p.drawPath(circle(centre, 40));
  inked(p, kIvory);
  p.drawPath(circle(centre, 32));

  for (int hour = 0; hour < 12; ++hour) {
    // Marks at 0, 3, 6 and 9 are thicker and 8 long; the others are 5 long. They share the outer
    // radius 29, just inside the dial's 32.
    const bool quarter = hour % 3 == 0;
    p.setPen(QPen(kInk, quarter ? 3.5 : 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(towardsHour(centre, hour, 29), towardsHour(centre, hour, quarter ? 21 : 24));
  }
  p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
  // The short hand points to 10 and the long one to 2, which reads as ten past ten.
  p.drawLine(centre, towardsHour(centre, 10, 16));
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, towardsHour(centre, 2, 24));
  inked(p, kRed, 1.5);
  p.drawPath(circle(centre, 4));
}

void mirror(QPainter& p) {
  inked(p, kDarkGold);
  p.drawRoundedRect(QRectF(44, 84, 12, 26), 4, 4);
  p.drawPath(circle({50, 112}, 5));
  inked(p, kGold);
  p.drawPath(ellipse({50, 48}, 34, 42));

  // Kept as a path because it serves twice, as the painted glass and as the clip for its
  // reflections. It is 9 smaller than the frame all round, which leaves the gold rim.
  const QPainterPath glass = ellipse({50, 48}, 25, 33);
  QLinearGradient silver(30, 16, 70, 80);
  silver.setColorAt(0, kIvory);
  silver.setColorAt(0.45, kSky);
  silver.setColorAt(1, kBlue);
  inked(p, silver, 2);
  p.drawPath(glass);
  p.save();
  p.setClipPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawPath(polygon({{26, 44}, {46, 12}, {54, 12}, {34, 46}}));
  p.drawPath(polygon({{38, 50}, {58, 18}, {61, 18}, {41, 52}}));
  // The jewels sit on the rim, outside the glass, so the clip has to be gone before they are
  // drawn.
  p.restore();

  inked(p, kRed, 1.5);
  for (const QPointF& jewel : {QPointF(50, 10), QPointF(50, 86), QPointF(20, 48), QPointF(80, 48)})
    p.drawPath(circle(jewel, 3));
}

void forge(QPainter& p) {
  // Three flames are merged into one outline. Their feet at y = 64 end up behind the anvil, whose
  // top is at 56 and which is painted later.
  QPainterPath fire = leaf({50, 64}, {50, 6}, 34);
  fire = fire.united(leaf({38, 64}, {24, 24}, 20)).united(leaf({62, 64}, {76, 24}, 20));
  inked(p, kOrange);
  p.drawPath(fire);
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawPath(leaf({50, 64}, {50, 28}, 18));
  inked(p, kYellow, 1.2);
  for (const QPointF& spark : {QPointF(18, 16), QPointF(84, 12), QPointF(90, 36), QPointF(10, 40)})
    p.drawPath(star(spark, 4, 4.5, 1.6));

  QPainterPath anvil({2, 56});
  anvil.lineTo(86, 56);
  anvil.lineTo(86, 70);
  anvil.lineTo(72, 70);
  anvil.lineTo(63, 84);
  anvil.lineTo(76, 96);
  anvil.lineTo(76, 104);
  anvil.lineTo(24, 104);
  anvil.lineTo(24, 96);
  anvil.lineTo(37, 84);
  anvil.lineTo(30, 70);
  anvil.lineTo(22, 70);
  // The curve returns to the starting point (2, 56), closing the outline and shaping the horn on
  // the left.
  anvil.quadTo(10, 68, 2, 56);
  inked(p, kIron);
  p.drawPath(anvil);
  p.setPen(QPen(kSteel, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QLineF(18, 60, 82, 60));
  inked(p, kBrown);
  p.drawRect(QRectF(16, 104, 68, 9));
}

void quill(QPainter& p) {
  const QPointF nib(46, 84);
  const QPointF tip(90, 4);
  inked(p, kSky);
  p.drawPath(leaf({56, 66}, tip, 24));
  p.setPen(QPen(kBlue, 1.2));
  for (int i = 1; i < 6; ++i) {
    // Barbs leave the shaft at sixths of the way from the vane's foot to the tip, without the
    // ends: i = 3 gives the midpoint, (73, 35).
    const QPointF on = QPointF(56, 66) + (tip - QPointF(56, 66)) * (i / 6.0);
    p.drawLine(on, on + QPointF(-9, -2));
    p.drawLine(on, on + QPointF(6, 6));
  }
  edgedLine(p, QLineF(nib, tip), kIvory, 1.5);

  QPainterPath pot({28, 112});
  pot.lineTo(72, 112);
  pot.lineTo(70, 96);
  pot.quadTo(66, 86, 58, 86);
  pot.lineTo(42, 86);
  pot.quadTo(34, 86, 30, 96);
  pot.closeSubpath();
  inked(p, kNavy);
  // The neck is painted over the nib at (46, 84), so the quill appears to stand in the pot.
  p.drawRect(QRectF(41, 79, 18, 8));
  p.drawPath(pot);
  p.setPen(QPen(kSky, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QLineF(36, 96, 35, 106));
}

void chest(QPainter& p) {
  QPainterPath body;
  body.addRect(QRectF(14, 60, 72, 44));
  QPainterPath lid({14, 60});
  lid.lineTo(14, 46);
  lid.cubicTo(14, 24, 86, 24, 86, 46);
  lid.lineTo(86, 60);
  lid.closeSubpath();
  inked(p, kBrown);
  p.drawPath(body);
  inked(p, kLightBrown);
  p.drawPath(lid);
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QLineF(14, 75, 86, 75));
  p.drawLine(QLineF(14, 90, 86, 90));

  p.save();
  // The bands run from 20 to 110, beyond the chest at both ends, and are trimmed to its
  // silhouette. The outline is then redrawn where they covered it.
  p.setClipPath(body.united(lid));
  inked(p, kGold, 2);
  p.drawRect(QRectF(22, 20, 7, 90));
  p.drawRect(QRectF(71, 20, 7, 90));
  p.restore();
  inked(p, Qt::NoBrush);
  p.drawPath(body.united(lid));
  inked(p, kGold, 2);
  // This strip, from 56 to 63, hides the seam between lid and body at y = 60.
  p.drawRect(QRectF(12, 56, 76, 7));
  p.drawRoundedRect(QRectF(43, 54, 14, 18), 2, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(circle({50, 61}, 2.2).united(polygon({{49, 61}, {51, 61}, {52, 68}, {48, 68}})));

  inked(p, kYellow, 1.5);
  for (const QPointF& coin : {QPointF(8, 108), QPointF(18, 110), QPointF(90, 109)})
    p.drawPath(ellipse(coin, 6, 3));
}

void banquet(QPainter& p) {
  inked(p, kBrown);
  p.drawRect(QRectF(16, 80, 7, 30));
  p.drawRect(QRectF(77, 80, 7, 30));
  p.drawRect(QRectF(4, 68, 92, 6));
  QPainterPath cloth({8, 74});
  cloth.lineTo(92, 74);
  cloth.lineTo(92, 88);
  // Six scallops, each 14 wide, lead back from x = 92 to x = 8, the cloth's left edge. Count and
  // width must change together, since 6 * 14 has to equal 84.
  for (int i = 0; i < 6; ++i) {
    const qreal x = 92 - i * 14;
    cloth.quadTo(x - 7, 96, x - 14, 88);
  }
  cloth.closeSubpath();
  inked(p, kRed);
  p.drawPath(cloth);

  goblet(p, 22);
  goblet(p, 78);
  QPainterPath jug({43, 68});
  jug.cubicTo(34, 56, 38, 44, 45, 40);
  jug.lineTo(45, 30);
  jug.lineTo(60, 26);
  jug.lineTo(55, 32);
  jug.lineTo(55, 40);
  jug.cubicTo(62, 44, 66, 56, 57, 68);
  jug.closeSubpath();
  // The handle goes before the jug, so that the jug's body overlaps its ends.
  QPainterPath handle({45, 36});
  handle.cubicTo(30, 36, 30, 54, 40, 58);
  edgedPath(p, handle, kBlue, 3);
  inked(p, kBlue);
  p.drawPath(jug);
}

void lawsuit(QPainter& p) {
  p.setPen(QPen(kInk, 1.4));
  // The cords start at y = 30, within the beam that is painted over them. They hang at the same x
  // values as the pans below, so both loops must use the same pair; 14 and 86 lie 36 either side
  // of the post.
  for (const qreal x : {14, 86}) {
    p.drawLine(QLineF(x, 30, x - 12, 72));
    p.drawLine(QLineF(x, 30, x + 12, 72));
  }
  inked(p, kGold);
  p.drawRect(QRectF(47, 24, 6, 80));
  p.drawRoundedRect(QRectF(10, 26, 80, 6), 3, 3);
  p.drawPath(circle({50, 20}, 6));
  for (const qreal x : {14, 86}) {
    // The rim is 13 either side at y = 72, one more than the cords' spread of 12, so the cords end
    // on it.
    QPainterPath pan({x - 13, 72});
    pan.lineTo(x + 13, 72);
    pan.quadTo(x + 13, 86, x, 86);
    pan.quadTo(x - 13, 86, x - 13, 72);
    p.drawPath(pan);
  }
  inked(p, kDarkGold);
  p.drawPath(polygon({{30, 102}, {70, 102}, {76, 112}, {24, 112}}));
}

}  // namespace cardpainter::emblems
