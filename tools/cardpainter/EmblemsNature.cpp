// Nature, weather and travel: health, the journey, the orchard, the spring, the storm, the seed.

#include "EmblemSet.h"
#include "Painting.h"
#include "Palette.h"

namespace cardpainter::emblems {

using namespace palette;

namespace {

// One round shape made of several discs.
QPainterPath discs(std::initializer_list<std::pair<QPointF, qreal>> parts) {
  // Uniting the discs drops the edges inside the shape, so an ink pen traces just the outer
  // contour. An empty list gives an empty path.
  QPainterPath shape;
  for (const auto& [centre, radius] : parts) shape = shape.united(circle(centre, radius));
  return shape;
}

}  // namespace

void health(QPainter& p) {
  // The stalk goes first, so that the leaf covers the end where they join.
  edgedLine(p, QLineF(12, 114, 22, 102), kGreen, 3);
  inked(p, kGreen);
  p.drawPath(leaf({20, 104}, {84, 14}, 46));
  p.setPen(QPen(kLightGreen, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QLineF(22, 101, 80, 19));
  // Side veins branch off at fifths of the midrib, leaving out both ends: i = 1 gives (33.6,
  // 84.6). The offset (58, -82) is the midrib's own run from (22, 101) to (80, 19), so the two
  // must change together.
  for (int i = 1; i < 5; ++i) {
    const QPointF on = QPointF(22, 101) + QPointF(58, -82) * (i / 5.0);
    p.drawLine(on, on + QPointF(-14, -4));
    p.drawLine(on, on + QPointF(10, 10));
  }

  // An open line across nearly the full box, level at y = 64 before and after the beats; drawn
  // last to lie over the leaf.
  QPainterPath pulse({2, 64});
  for (const QPointF& point : {QPointF(28, 64), QPointF(35, 50), QPointF(43, 80), QPointF(51, 32),
                               QPointF(59, 90), QPointF(65, 64), QPointF(98, 64)})
    pulse.lineTo(point);
  edgedPath(p, pulse, kRed, 4);
}

void journey(QPainter& p) {
  // The mast is drawn before sail and hull, which cover its middle and its foot.
  edgedLine(p, QLineF(50, 80, 50, 8), kDarkBrown, 3);
  inked(p, kRed, 1.5);
  p.drawPath(polygon({{51, 8}, {68, 12}, {51, 17}}));

  QPainterPath sail({28, 24});
  sail.lineTo(72, 24);
  sail.quadTo(82, 46, 75, 70);
  sail.lineTo(25, 70);
  sail.quadTo(18, 46, 28, 24);
  inked(p, kIvory);
  p.drawPath(sail);
  p.save();
  // The band is a plain rectangle wider than the sail, and the clip cuts it to the curved sides.
  // The clip must be lifted again before the yard and hull, which reach outside the sail.
  p.setClipPath(sail);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawRect(QRectF(10, 40, 80, 12));
  p.restore();
  // The band has painted over the inner half of the sail's outline, so the outline is drawn again
  // without a fill.
  inked(p, Qt::NoBrush);
  p.drawPath(sail);
  edgedLine(p, QLineF(24, 24, 76, 24), kDarkBrown, 2.5);

  inked(p, kBrown);
  p.drawPath(polygon({{6, 76}, {94, 76}, {80, 100}, {20, 100}}));
  inked(p, kIvory, 1.5);
  for (const qreal x : {32, 50, 68}) p.drawPath(circle({x, 86}, 2.8));
  inked(p, kWater);
  p.drawPath(waves(0, 100, 96));
}

void orchard(QPainter& p) {
  inked(p, kLightGreen);
  p.drawPath(ellipse({50, 108}, 36, 5));
  inked(p, kBrown);
  // Trunk and forked branches come before the foliage, whose discs hide the branch tips: (34, 58)
  // lies inside the disc around (27, 52).
  p.drawPath(polygon({{42, 108},
                      {46, 72},
                      {34, 58},
                      {40, 55},
                      {50, 66},
                      {60, 54},
                      {66, 58},
                      {54, 72},
                      {58, 108}}));
  inked(p, kGreen);
  p.drawPath(
      discs({{{50, 40}, 26}, {{27, 52}, 18}, {{73, 52}, 18}, {{36, 26}, 17}, {{64, 26}, 17}}));
  for (const QPointF& fruit : {QPointF(34, 32), QPointF(53, 22), QPointF(68, 38), QPointF(24, 56),
                               QPointF(46, 50), QPointF(76, 58), QPointF(60, 60)}) {
    // Pen and brush are set anew for each fruit, because the highlight of the one before has
    // switched the pen off and left an ivory brush.
    inked(p, kRed, 1.5);
    p.drawPath(circle(fruit, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(kIvory);
    p.drawPath(circle(fruit + QPointF(-1.5, -1.5), 1.3));
  }
}

void spring(QPainter& p) {
  inked(p, kStone);
  p.drawPath(polygon({{4, 60},
                      {8, 32},
                      {24, 16},
                      {46, 10},
                      {70, 16},
                      {90, 30},
                      {96, 60},
                      {72, 64},
                      {50, 58},
                      {28, 64}}));
  // The cracks start on corners of the rock's outline, (24, 16), (70, 16) and (90, 30); if the
  // outline changes, these points must follow.
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QLineF(24, 16, 30, 38));
  p.drawLine(QLineF(70, 16, 66, 34));
  p.drawLine(QLineF(90, 30, 78, 44));

  // The reeds go in before the pool, so that the water covers their feet at y = 100.
  inked(p, kGreen, 1.5);
  for (const auto& [base, tip] :
       {std::pair{QPointF(12, 100), QPointF(6, 78)}, std::pair{QPointF(14, 100), QPointF(20, 76)},
        std::pair{QPointF(86, 100), QPointF(80, 76)}, std::pair{QPointF(88, 100), QPointF(95, 80)}})
    p.drawPath(leaf(base, tip, 6));

  inked(p, kWater);
  p.drawPath(ellipse({50, 102}, 42, 13));
  p.setPen(QPen(kSky, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ellipse({50, 103}, 26, 7));

  inked(p, kNavy, 1.8);
  p.drawPath(ellipse({48, 44}, 9, 6));
  // The stream starts at the centre of the dark opening and ends inside the pool. The same path is
  // stroked twice, wide and then thin, which leaves a light streak along its middle.
  QPainterPath stream({48, 44});
  stream.cubicTo(60, 52, 58, 80, 52, 100);
  edgedPath(p, stream, kWater, 9);
  p.setPen(QPen(kSky, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stream);
  inked(p, kWater, 1.5);
  p.drawPath(leaf({40, 94}, {32, 84}, 5));
  p.drawPath(leaf({64, 94}, {72, 84}, 5));
}

void storm(QPainter& p) {
  // Each drop slants by the same offset, 5 to the left and 12 down: (24, 68) runs to (19, 80).
  for (const QPointF& top : {QPointF(24, 68), QPointF(84, 68), QPointF(30, 88), QPointF(78, 88),
                             QPointF(16, 84), QPointF(92, 84)})
    edgedLine(p, QLineF(top, top + QPointF(-5, 12)), kWater, 2.5);

  inked(p, kCloud);
  p.drawPath(
      discs({{{30, 46}, 17}, {{52, 34}, 23}, {{74, 46}, 17}, {{40, 56}, 12}, {{64, 56}, 12}}));
  p.setPen(QPen(kIvory, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath light({40, 30});
  light.quadTo(46, 20, 56, 18);
  p.drawPath(light);

  // The bolt is drawn after the cloud because its top, at y = 56, lies within it.
  inked(p, kYellow);
  p.drawPath(polygon({{56, 56}, {38, 84}, {50, 84}, {40, 114}, {70, 76}, {57, 76}, {66, 56}}));
}

void seed(QPainter& p) {
  inked(p, kDarkBrown);
  p.drawRoundedRect(QRectF(4, 78, 92, 34), 4, 4);
  inked(p, kDarkStone, 1.2);
  for (const QPointF& pebble : {QPointF(16, 96), QPointF(82, 102), QPointF(72, 88)})
    p.drawPath(circle(pebble, 3));
  inked(p, kGreen, 1.5);
  p.drawPath(leaf({12, 79}, {8, 68}, 5));
  p.drawPath(leaf({16, 79}, {20, 68}, 5));
  p.drawPath(leaf({86, 79}, {90, 68}, 5));

  // The roots meet at (50, 100), inside the seed drawn later, so their common start is hidden.
  p.setPen(QPen(kOchre, 1.6, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF& end : {QPointF(42, 108), QPointF(50, 110), QPointF(58, 107)})
    p.drawLine(QPointF(50, 100), end);
  // The stem also begins inside the seed, at (50, 90), and ends under the leaves that start at
  // (50, 46). Seed and leaves must therefore be drawn after it.
  QPainterPath stem({50, 90});
  stem.cubicTo(43, 74, 57, 60, 50, 44);
  edgedPath(p, stem, kLightGreen, 4);
  inked(p, kOchre);
  p.drawPath(ellipse({50, 94}, 13, 8));

  inked(p, kGreen);
  p.drawPath(leaf({50, 46}, {20, 28}, 18));
  p.drawPath(leaf({50, 46}, {80, 28}, 18));
  inked(p, kLightGreen, 2);
  p.drawPath(leaf({50, 46}, {50, 28}, 9));
}

}  // namespace cardpainter::emblems
