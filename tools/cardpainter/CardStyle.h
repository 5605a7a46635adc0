#pragma once
// What the faces and the back of the deck share: their size, the blue frame with its gold rule,
// the framed panel inside it, and the serif captions.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace cardpainter {

inline constexpr int kCardWidth = 203;
inline constexpr int kCardHeight = 352;

// A card-sized picture drawn at `scale` (1, or 2 for high-density screens) with the frame
// already drawn; a painter on it draws in the card's own pixels, 203 x 352.
QImage framedCard(int scale);

// Fills `panel` with `fill` and edges it in gold.
void paintPanel(QPainter& p, const QRectF& panel, const QBrush& fill);

// Writes `text` centred in `box`, in the deck's serif, as large as fits up to `maxPixelSize`.
void paintCaption(QPainter& p, const QRectF& box, const QString& text, int maxPixelSize,
                  const QColor& colour);

// A small gold lozenge centred on `centre`, an ornament beside captions and on the back.
void paintLozenge(QPainter& p, QPointF centre, qreal radius);

}  // namespace cardpainter
