/*
 * Holds the drawing steps that faces and backs share, so that both sides of the deck match.
 * framedCard() comes first and supplies the picture; the other functions then draw on a painter
 * opened on it. They leave their own pen, brush or font set on that painter, so callers must set
 * theirs again.
 */
#include "CardStyle.h"

#include <QFont>
#include <QFontMetricsF>

#include "Painting.h"
#include "Palette.h"

namespace cardpainter {

namespace {

// URW's C059, a free Century Schoolbook; any serif stands in when it is missing.
QFont captionFont(int pixelSize) {
  QFont font(QStringLiteral("C059"));
  font.setStyleHint(QFont::Serif, QFont::PreferAntialias);
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

QImage framedCard(int scale) {
  QImage card = canvas(QSize(kCardWidth, kCardHeight), scale, QImage::Format_RGB32);
  card.fill(palette::kFrameBlue);
  QPainter p(&card);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(palette::kInk, 2));
  p.setBrush(Qt::NoBrush);
  // A pen 2 wide centred 1 unit in covers exactly the outermost 2 units of the card.
  p.drawRect(QRectF(1, 1, kCardWidth - 2, kCardHeight - 2));
  p.setPen(QPen(palette::kGold, 1.5));
  p.drawRect(QRectF(5, 5, kCardWidth - 10, kCardHeight - 10));
  return card;
}

void paintPanel(QPainter& p, const QRectF& panel, const QBrush& fill) {
  p.setPen(QPen(palette::kGold, 2.5));
  p.setBrush(fill);
  p.drawRect(panel);
  p.setPen(QPen(palette::kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel.adjusted(2, 2, -2, -2));
}

void paintCaption(QPainter& p, const QRectF& box, const QString& text, int maxPixelSize,
                  const QColor& colour) {
  int size = maxPixelSize;
  while (size > 8 && QFontMetricsF(captionFont(size)).horizontalAdvance(text) > box.width()) --size;
  p.setFont(captionFont(size));
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

void paintLozenge(QPainter& p, QPointF centre, qreal radius) {
  p.setPen(QPen(palette::kDarkGold, 1));
  p.setBrush(palette::kGold);
  p.drawPath(polygon({centre + QPointF(0, -radius), centre + QPointF(radius * 0.7, 0),
                      centre + QPointF(0, radius), centre + QPointF(-radius * 0.7, 0)}));
}

}  // namespace cardpainter
