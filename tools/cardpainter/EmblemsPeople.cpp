// People and what they wear or feel: the man, the woman, the children, love, the mask, the crown.

#include <QLinearGradient>

#include "EmblemSet.h"
#include "Painting.h"
#include "Palette.h"

namespace cardpainter::emblems {

using namespace palette;

namespace {

// A face with two dots for eyes, under a cap of hair.
void head(QPainter& p, QPointF centre, qreal radius, const QColor& hair) {
  inked(p, kFlesh);
  p.drawPath(circle(centre, radius));
  // The eyes go without an outline: at radius 11 a dot is only 1.32 in radius, and a 2.6 line
  // would swamp it.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (const qreal side : {-1, 1})
    p.drawPath(circle(centre + QPointF(side * 0.38, 0.1) * radius, radius * 0.12));

  const auto at = [&](qreal x, qreal y) { return centre + QPointF(x, y) * radius; };
  // The upper edge of the cap peaks 0.75 x 1.35 = 1.01 radii above the centre, just over the top
  // of the face, and the lower edge 0.75 x 0.6 = 0.45 radii above it, clear of the eyes. It is
  // drawn last to hide the face's outline there.
  QPainterPath cap(at(-1, 0));
  cap.cubicTo(at(-1.05, -1.35), at(1.05, -1.35), at(1, 0));
  cap.cubicTo(at(0.55, -0.6), at(-0.55, -0.6), at(-1, 0));
  inked(p, hair);
  p.drawPath(cap);
}

// A child standing with its feet on `feetY`, `scale` times a child's height (64 units); one
// hand reaches `hand`, the other hangs on the side away from it.
void child(QPainter& p, qreal cx, qreal feetY, qreal scale, const QColor& clothes, bool girl,
           QPointF hand) {
  // The origin lies between the feet, with y negative upwards. The points are scaled here rather
  // than the painter, so the ink outline stays 2.6 wide at any scale.
  const auto at = [&](qreal x, qreal y) { return QPointF(cx + x * scale, feetY + y * scale); };
  const qreal side = hand.x() > cx ? 1 : -1;

  inked(p, kDarkBrown);
  p.drawRect(QRectF(at(-7, -16), at(-2, 0)));
  p.drawRect(QRectF(at(2, -16), at(7, 0)));

  // The reaching arm runs from the shoulder nearer to `hand`, which is in emblem units and is not
  // scaled. Both arms come before the clothes, which then cover the joints at the shoulders.
  edgedLine(p, QLineF(at(9 * side, -36), hand), clothes, 5 * scale);
  edgedLine(p, QLineF(at(-9 * side, -36), at(-16 * side, -20)), clothes, 5 * scale);
  inked(p, kFlesh);
  p.drawPath(circle(hand, 3.5 * scale));
  p.drawPath(circle(at(-16 * side, -19), 3.5 * scale));

  const qreal hem = girl ? 16 : 12;
  inked(p, clothes);
  p.drawPath(polygon({at(-9, -40), at(9, -40), at(hem, -13), at(-hem, -13)}));

  // The bunches must come before the head, which hides their inner parts: they begin 7.5 units
  // from the middle and the face reaches 11.
  if (girl) {
    inked(p, kGold);
    p.drawPath(circle(at(-12, -50), 4.5 * scale));
    p.drawPath(circle(at(12, -50), 4.5 * scale));
  }
  head(p, at(0, -52), 11 * scale, girl ? kGold : kDarkBrown);
}

}  // namespace

void man(QPainter& p) {
  inked(p, kDarkBrown);
  p.drawRect(QRectF(38, 80, 10, 26));
  p.drawRect(QRectF(52, 80, 10, 26));
  inked(p, kInk);
  p.drawRoundedRect(QRectF(34, 104, 15, 7), 3, 3);
  p.drawRoundedRect(QRectF(51, 104, 15, 7), 3, 3);

  inked(p, kBlue);
  p.drawPath(polygon({{31, 42}, {20, 78}, {28, 80}, {37, 54}}));
  p.drawPath(polygon({{69, 42}, {80, 78}, {72, 80}, {63, 54}}));
  inked(p, kFlesh);
  p.drawPath(circle({24, 82}, 4.5));
  p.drawPath(circle({76, 82}, 4.5));

  QPainterPath tunic({29, 46});
  tunic.cubicTo(31, 38, 42, 36, 50, 36);
  tunic.cubicTo(58, 36, 69, 38, 71, 46);
  tunic.lineTo(68, 86);
  tunic.lineTo(32, 86);
  tunic.closeSubpath();
  inked(p, kBlue);
  p.drawPath(tunic);
  // The tunic's side is at x = 29 + 3 x 16 / 40 = 30.2 here, so a belt from 31.5 has the outer
  // edge of its outline, 1.3 further out, right on it.
  inked(p, kDarkBrown);
  p.drawRect(QRectF(31.5, 62, 37, 5));
  inked(p, kGold, 1.5);
  p.drawRect(QRectF(47, 61, 6, 7));

  head(p, {50, 23}, 11, kDarkBrown);
}

void woman(QPainter& p) {
  // The long hair lies behind everything else; the cap that head() adds at the end has the same
  // gold, so the two read as one.
  QPainterPath longHair({38, 24});
  longHair.cubicTo(36, 8, 64, 8, 62, 24);
  longHair.cubicTo(64, 36, 68, 46, 63, 52);
  longHair.lineTo(37, 52);
  longHair.cubicTo(32, 46, 36, 36, 38, 24);
  inked(p, kGold);
  p.drawPath(longHair);

  inked(p, kRed);
  p.drawPath(polygon({{41, 43}, {31, 68}, {38, 71}, {46, 52}}));
  p.drawPath(polygon({{59, 43}, {69, 68}, {62, 71}, {54, 52}}));
  inked(p, kFlesh);
  p.drawPath(circle({34, 71}, 4));
  p.drawPath(circle({66, 71}, 4));

  QPainterPath dress({40, 44});
  dress.cubicTo(44, 40, 56, 40, 60, 44);
  dress.lineTo(57, 64);
  dress.cubicTo(66, 80, 74, 96, 79, 110);
  dress.cubicTo(60, 115, 40, 115, 21, 110);
  dress.cubicTo(26, 96, 34, 80, 43, 64);
  dress.closeSubpath();
  inked(p, kRed);
  p.drawPath(dress);
  // The round ends add 1.5 on each side, so a line from 44 to 56 spans 42.5 to 57.5 and just
  // covers the waist, 43 to 57.
  edgedLine(p, QLineF(44, 64, 56, 64), kGold, 3);

  head(p, {50, 26}, 10.5, kGold);
}

void children(QPainter& p) {
  // Both children reach for this one point, so their hands meet. It lies right of the first and
  // left of the second, which makes child() hang the free arms on the outside.
  const QPointF hands(50, 84);
  child(p, 29, 110, 1.1, kBlue, false, hands);
  child(p, 71, 110, 0.95, kRed, true, hands);
}

void love(QPainter& p) {
  // An arrow through the heart: the shaft behind it, head and feathers in front.
  edgedLine(p, QLineF(12, 96, 88, 30), kGold, 3.5);
  // The heart starts at its lower tip and runs up the left side to the notch at (50, 38). The
  // right half mirrors the left about x = 50, so paired x values add up to 100, such as 22 and 78.
  QPainterPath heart({50, 104});
  heart.cubicTo(22, 84, 6, 62, 12, 42);
  heart.cubicTo(18, 22, 42, 18, 50, 38);
  heart.cubicTo(58, 18, 82, 22, 88, 42);
  heart.cubicTo(94, 62, 78, 84, 50, 104);
  QLinearGradient shade(20, 30, 80, 100);
  shade.setColorAt(0, kRed);
  shade.setColorAt(1, kDarkRed);
  inked(p, shade);
  p.drawPath(heart);
  p.setPen(Qt::NoPen);
  p.setBrush(kIvory);
  p.drawPath(leaf({22, 56}, {30, 36}, 7));

  inked(p, kRed);
  p.drawPath(leaf({14, 94}, {4, 104}, 6));
  p.drawPath(leaf({18, 98}, {9, 110}, 6));
  inked(p, kSteel);
  p.drawPath(polygon({{96, 22}, {80, 29}, {89, 38}}));
}

void mask(QPainter& p) {
  // The handle and the feathers start inside the outline of the face, which is painted over them
  // and hides their ends.
  edgedLine(p, QLineF(78, 74, 88, 114), kBrown, 4);
  inked(p, kRed);
  p.drawPath(leaf({28, 44}, {10, 8}, 10));
  inked(p, kBlue);
  p.drawPath(leaf({30, 44}, {26, 4}, 10));
  inked(p, kIvory);
  p.drawPath(leaf({33, 44}, {42, 8}, 10));

  QPainterPath face({8, 54});
  face.cubicTo(10, 36, 34, 34, 50, 46);
  face.cubicTo(66, 34, 90, 36, 92, 54);
  face.cubicTo(94, 70, 80, 82, 64, 78);
  face.cubicTo(56, 76, 54, 68, 50, 68);
  face.cubicTo(46, 68, 44, 76, 36, 78);
  face.cubicTo(20, 82, 6, 70, 8, 54);
  QLinearGradient shine(0, 36, 0, 82);
  shine.setColorAt(0, kPaleGold);
  shine.setColorAt(1, kGold);
  inked(p, shine);
  p.drawPath(face);

  inked(p, kNavy);
  p.drawPath(leaf({18, 60}, {42, 58}, 11));
  p.drawPath(leaf({82, 60}, {58, 58}, 11));
  inked(p, kRed, 1.5);
  p.drawPath(star({50, 55}, 4, 6, 2.5));
}

void crown(QPainter& p) {
  const QPointF peaks[] = {{14, 40}, {32, 50}, {50, 26}, {68, 50}, {86, 40}};
  inked(p, kGold);
  p.drawPath(polygon({{16, 84},
                      peaks[0],
                      {23, 66},
                      peaks[1],
                      {41, 66},
                      peaks[2],
                      {59, 66},
                      peaks[3],
                      {77, 66},
                      peaks[4],
                      {84, 84}}));
  inked(p, kIvory, 2);
  for (const QPointF& peak : peaks) p.drawPath(circle(peak, 4.5));
  inked(p, kRed, 1.5);
  p.drawPath(star({50, 52}, 4, 7, 3));

  // The band starts at y = 80 and so covers the lower edge of the crown at 84; the stones sit on
  // its middle line, y = 90.
  inked(p, kDarkGold);
  p.drawRoundedRect(QRectF(12, 80, 76, 20), 4, 4);
  inked(p, kRed, 2);
  p.drawPath(ellipse({50, 90}, 7, 5.5));
  inked(p, kBlue, 2);
  p.drawPath(circle({29, 90}, 4.5));
  p.drawPath(circle({71, 90}, 4.5));
}

}  // namespace cardpainter::emblems
