/*
 * Paints the back in layers, from the bottom up: shared frame, navy panel, clipped lattice, then
 * rosettes and lozenges. Positions are measured from the panel's centre, (101.5, 176), which is
 * also the card's. Ornaments off the centre come in opposite pairs, so moving one means moving its
 * partner.
 */
#include "CardBack.h"

#include "CardStyle.h"
#include "Painting.h"
#include "Palette.h"

namespace cardpainter {

namespace {

const QRectF kPanel(12, 12, 179, 328);

// Gold lines crossing at the panel's centre, diamonds 24 wide and 40 high, with a dot where they
// cross.
void paintLattice(QPainter& p, QPointF centre) {
  constexpr qreal kHalfWidth = 12;
  constexpr qreal kHalfHeight = 20;
  // Lines start up to 16 * 24 = 384 either side of the centre, well past the 188 or so at which a
  // slanted line still touches a panel corner.
  constexpr int kReach = 16;
  p.setPen(QPen(palette::kDarkGold, 1.2));
  for (int i = -kReach; i <= kReach; ++i) {
    const QPointF start = centre + QPointF(2 * i * kHalfWidth, 0);
    const QPointF run(kReach * kHalfWidth, kReach * kHalfHeight);
    p.drawLine(start - run, start + run);
    p.drawLine(start - QPointF(run.x(), -run.y()), start + QPointF(run.x(), -run.y()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kGold);
  // Lines cross where row and column are both even or both odd. Ten rows of 20 reach 200, past the
  // panel's half height of 164.
  for (int row = -10; row <= 10; ++row)
    for (int column = -10; column <= 10; ++column)
      if ((row + column) % 2 == 0)
        p.drawPath(circle(centre + QPointF(column * kHalfWidth, row * kHalfHeight), 1.6));
}

// A gold star in a blue disc ringed with gold.
void paintRosette(QPainter& p, QPointF centre, qreal radius) {
  p.setPen(QPen(palette::kInk, 1.2));
  p.setBrush(palette::kGold);
  p.drawPath(circle(centre, radius));
  p.setBrush(palette::kFrameBlue);
  p.drawPath(circle(centre, radius * 0.86));
  p.setPen(QPen(palette::kDarkGold, 1));
  p.setBrush(palette::kGold);
  p.drawPath(star(centre, 8, radius * 0.8, radius * 0.36));
  p.setBrush(palette::kPaleGold);
  p.drawPath(star(centre, 4, radius * 0.5, radius * 0.16));
  p.setBrush(palette::kRed);
  p.drawPath(circle(centre, radius * 0.12));
}

}  // namespace

QImage paintCardBack(int scale) {
  QImage image = framedCard(scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  paintPanel(p, kPanel, palette::kNavy);

  const QPointF centre = kPanel.center();
  p.save();
  // The panel's gold and ink edges reach about 2.5 inwards, so an inset of 3 keeps the lattice off
  // them.
  p.setClipRect(kPanel.adjusted(3, 3, -3, -3));
  paintLattice(p, centre);
  p.restore();

  paintRosette(p, centre, 50);
  for (const qreal dy : {-118, 118}) paintRosette(p, centre + QPointF(0, dy), 22);
  for (const qreal dx : {-62, 62}) paintLozenge(p, centre + QPointF(dx, 0), 9);
  return image;
}

}  // namespace cardpainter
