#include "Medallion.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <utility>

#include "Painting.h"
#include "Palette.h"

namespace cardpainter {

namespace {

using namespace palette;

// The disc is drawn in a square of this many units, scaled to the picture.
constexpr qreal kDiscBox = 506;

// The unit vector at `degrees` clockwise from straight up.
QPointF heading(qreal degrees) {
  const qreal t = degrees * std::numbers::pi / 180;
  return {std::sin(t), -std::cos(t)};
}

// One ray of the sun: a narrow triangle from `inner` to `outer`, lit on one side.
void paintRay(QPainter& p, QPointF centre, qreal degrees, qreal inner, qreal outer,
              qreal halfAngle) {
  const QPointF tip = centre + heading(degrees) * outer;
  const QPointF middle = centre + heading(degrees) * inner;
  p.setPen(QPen(kDarkGold, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(kPaleGold);
  p.drawPath(polygon({middle, centre + heading(degrees - halfAngle) * inner, tip}));
  p.setBrush(kGold);
  p.drawPath(polygon({middle, centre + heading(degrees + halfAngle) * inner, tip}));
}

// The colour table: black first, then ramps between the medallion's colours, which hold the
// shades that smooth edges and gradients blend into.
QList<QRgb> colourTable() {
  const std::pair<QColor, QColor> ramps[] = {
      {Qt::black, kDarkGold}, {kDarkGold, kGold}, {kGold, kPaleGold}, {kPaleGold, kIvory},
      {Qt::black, kNavy},     {kNavy, kBlue},     {kBlue, kSky},      {kNavy, kGold},
      {kNavy, kDarkGold},     {kBlue, kGold},     {kNavy, kPaleGold}, {kInk, kGold},
      {kInk, kNavy},          {kDarkGold, kBlue}, {kRed, kGold},      {kRed, kNavy},
  };
  constexpr int kSteps = 15;
  QList<QRgb> table{qRgb(0, 0, 0)};
  for (const auto& [from, to] : ramps) {
    for (int i = 0; i <= kSteps && table.size() < 256; ++i) {
      const qreal t = static_cast<qreal>(i) / kSteps;
      const QRgb shade = qRgb(qRound(from.red() + (to.red() - from.red()) * t),
                              qRound(from.green() + (to.green() - from.green()) * t),
                              qRound(from.blue() + (to.blue() - from.blue()) * t));
      if (!table.contains(shade)) table.append(shade);
    }
  }
  return table;
}

void paintDisc(QPainter& p, QPointF centre) {
  // The gold rim with its beads.
  p.setPen(Qt::NoPen);
  p.setBrush(kDarkGold);
  p.drawPath(circle(centre, 249));
  p.setBrush(kGold);
  p.drawPath(circle(centre, 245));
  p.setBrush(kDarkGold);
  p.drawPath(circle(centre, 228));
  p.setPen(QPen(kDarkGold, 1.5));
  p.setBrush(kPaleGold);
  for (int i = 0; i < 60; ++i) p.drawPath(circle(centre + heading(i * 6) * 236.5, 5));

  // The blue band with its ring of leaves and stars.
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  p.drawPath(circle(centre, 224));
  p.setPen(QPen(kDarkGold, 1.5));
  for (int i = 0; i < 24; ++i) {
    const qreal degrees = i * 15 + 7.5;
    p.setBrush(kGold);
    p.drawPath(leaf(centre + heading(degrees) * 184, centre + heading(degrees) * 216, 12));
    p.setBrush(kPaleGold);
    p.drawPath(circle(centre + heading(i * 15) * 204, 4));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  p.drawPath(circle(centre, 178));

  // The inner field: a ring of 27 sparkles, one for each card, around the sun.
  QRadialGradient sky(centre, 172);
  sky.setColorAt(0, kBlue);
  sky.setColorAt(1, kNavy);
  p.setBrush(sky);
  p.drawPath(circle(centre, 172));
  p.setPen(QPen(kGold, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(circle(centre, 122));
  p.setPen(QPen(kDarkGold, 1));
  p.setBrush(kPaleGold);
  for (int i = 0; i < 27; ++i) p.drawPath(star(centre + heading(i * 360.0 / 27) * 146, 4, 12, 3.5));

  for (int i = 0; i < 16; ++i) {
    const bool isLong = i % 2 == 0;
    paintRay(p, centre, i * 22.5, 56, isLong ? 114 : 92, isLong ? 8 : 6);
  }
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kGold);
  p.drawPath(circle(centre, 60));
  p.setBrush(kPaleGold);
  p.drawPath(circle(centre, 51));
  // A rosette of eight petals in the sun.
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kNavy);
  for (int i = 0; i < 8; ++i) p.drawPath(leaf(centre, centre + heading(i * 45) * 44, 16));
  p.setBrush(kRed);
  p.drawPath(circle(centre, 9));
}

}  // namespace

QImage paintMedallion(int scale) {
  QImage picture = canvas(QSize(kMedallionSize, kMedallionSize), scale, QImage::Format_RGB32);
  picture.fill(Qt::black);
  {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kMedallionSize / kDiscBox, kMedallionSize / kDiscBox);
    paintDisc(p, QPointF(kDiscBox, kDiscBox) / 2);
  }
  return picture.convertToFormat(QImage::Format_Indexed8, colourTable(), Qt::ThresholdDither);
}

}  // namespace cardpainter
