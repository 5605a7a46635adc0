/*
 * Composes a card's face on the shared frame: the parchment panel, the number and name captions in
 * the blue bands above and below it, then the emblem. The emblem is a function that draws in its
 * own small box, so the painter is moved and scaled around the call; it must not be null.
 */
#include "CardFace.h"

#include <QRadialGradient>

#include "CardStyle.h"
#include "Palette.h"

namespace cardpainter {

namespace {

const QRectF kNumberBox(12, 8, 179, 38);
const QRectF kPanel(12, 46, 179, 258);
const QRectF kNameBox(12, 306, 179, 38);

// Typewriter quotes become typographic ones: "L'Homme" is written "L’Homme".
QString typeset(QString name) {
  return name.replace(u'\'', QChar(0x2019));
}

}  // namespace

QImage paintCardFace(const Card& card, Emblem emblem, int scale) {
  QImage image = framedCard(scale);
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  // The radius is 154.8 and the corners lie about 157 from the centre, so the darkest tone is
  // reached just at the corners.
  QRadialGradient parchment(kPanel.center(), kPanel.height() * 0.6);
  parchment.setColorAt(0, palette::kIvory);
  parchment.setColorAt(0.6, palette::kParchment);
  parchment.setColorAt(1, palette::kParchmentEdge);
  paintPanel(p, kPanel, parchment);

  paintCaption(p, kNumberBox, card.numberText, 28, palette::kPaleGold);
  for (const qreal dx : {-34, 34}) paintLozenge(p, kNumberBox.center() + QPointF(dx, 0), 6);
  paintCaption(p, kNameBox.adjusted(6, 0, -6, 0), typeset(card.name), 22, palette::kPaleGold);

  // The emblem box, scaled to fill most of the panel and centred in it.
  const qreal emblemScale = 1.58;
  p.save();
  p.setClipRect(kPanel.adjusted(3, 3, -3, -3));
  // Translation comes first, while units are still card pixels: the 158 x 189.6 box starts at
  // (22.5, 80.2).
  p.translate(kPanel.center() - QPointF(kEmblemWidth, kEmblemHeight) * emblemScale / 2);
  p.scale(emblemScale, emblemScale);
  emblem(p);
  p.restore();
  return image;
}

}  // namespace cardpainter
