/*
 * Draws a spread as one child label per card over a coloured background. setSpread() rebuilds the
 * labels and the faces from the game, in step by index, and layOut() then sizes, places and paints
 * them; a resize runs layOut() alone, from the copy kept in game_.
 */
#include "journalview/SpreadView.h"

#include <QLabel>
#include <QPainter>

namespace journalview {

namespace {

// The card width the spread is first laid out with, to learn its proportions.
constexpr qreal kUnitWidth = 100;

}  // namespace

SpreadView::SpreadView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("spread"));
  setAccessibleName(QStringLiteral("Le tirage"));
}

void SpreadView::setSpread(const engine::GameRecord& game, const windows::CardImages& faces) {
  game_ = game;
  for (QLabel* card : cards_) delete card;
  cards_.clear();
  faces_.clear();
  for (const windows::LaidCard& laid : windows::laySpread(game_, kUnitWidth)) {
    faces_.push_back(laid.card ? faces(laid.card->number) : QPixmap());
    auto* card = new QLabel(this);
    card->setObjectName(QStringLiteral("card%1").arg(laid.position));
    card->setAccessibleName(laid.name);
    card->setToolTip(laid.name);
    // A child added to a window already on screen stays hidden until it is shown.
    card->show();
    cards_.push_back(card);
  }
  layOut();
  update();
}

void SpreadView::paintEvent(QPaintEvent*) {
  if (cards_.empty()) return;
  QPainter(this).fillRect(rect(), windows::tableColour(game_.game));
}

void SpreadView::resizeEvent(QResizeEvent*) {
  layOut();
}

void SpreadView::layOut() {
  const std::vector<windows::LaidCard> unit = windows::laySpread(game_, kUnitWidth);
  if (unit.empty()) return;
  const QSizeF natural = windows::tableSize(unit, kUnitWidth);
  // The tighter side decides: a spread 500 by 300 in a view 1000 by 450 gets 1.5, not 2, so cards
  // 150 wide.
  const qreal scale = std::min(width() / natural.width(), height() / natural.height());
  const qreal cardWidth = kUnitWidth * scale;
  const std::vector<windows::LaidCard> laid = windows::laySpread(game_, cardWidth);
  const QSizeF size = windows::tableSize(laid, cardWidth);
  const QPointF offset((width() - size.width()) / 2, (height() - size.height()) / 2);
  const qreal ratio = devicePixelRatioF();
  for (std::size_t i = 0; i < laid.size() && i < cards_.size(); ++i) {
    const QRect place = laid[i].place.translated(offset).toRect();
    // Sized in device pixels for sharpness: at a ratio of 2, a place 100 by 150 takes a picture
    // 200 by 300, still painted in the label's units.
    QPixmap picture(place.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    windows::LaidCard card = laid[i];
    card.place = QRectF(QPointF(0, 0), QSizeF(place.size()) - QSizeF(1, 1));
    windows::drawLaidCard(painter, card, faces_[i]);
    painter.end();
    cards_[i]->setGeometry(place);
    cards_[i]->setPixmap(picture);
  }
}

}  // namespace journalview
