#include "windows/SpreadPicture.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <set>

#include "engine/GameDescription.h"
#include "engine/PageSections.h"
#include "windows/AccessibleNames.h"
#include "windows/Pictures.h"

namespace windows {

namespace {

// The space between two cards and around them, for a card `cardWidth` wide.
qreal gapFor(qreal cardWidth) {
  return cardWidth / 8;
}

// How much lower than its card a complement beside it lies.
qreal dropFor(qreal cardWidth) {
  return cardHeight(cardWidth) / 10;
}

// Whether `place` is a complement that lies just right of the card it completes, as the Question
// game's lie partly over theirs on its screen: it lies a little lower, so that the pair reads as
// a card and its complement. The Cross's complements have places of their own on its screen, level
// with the cards beside them.
bool liesLower(engine::GameKind game, const engine::SpreadPlace& place) {
  const engine::SpreadPlace* completed =
      place.completes != 0 ? engine::describe(game).place(place.completes) : nullptr;
  return completed && completed->row == place.row && completed->column + 1 == place.column;
}

QString lowerFirst(std::string_view text) {
  QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (!result.isEmpty()) result[0] = result[0].toLower();
  return result;
}

}  // namespace

CardImages cardImages(engine::CardFaces& faces) {
  // Twice the screen size: sharp when enlarged on a dense screen or printed.
  return [&faces](const std::string& number) {
    return cardPicture(faces, "kvr" + number + ".jpg", 2.0);
  };
}

qreal cardHeight(qreal cardWidth) {
  return cardWidth * 352.0 / 203.0;
}

QColor tableColour(engine::GameKind game) {
  return QColor(QRgb(engine::describe(game).colour));
}

std::vector<LaidCard> laySpread(const engine::GameRecord& game, qreal cardWidth) {
  const std::vector<engine::ShownCard> table = engine::cardsOnTable(game);
  if (table.empty()) return {};
  std::vector<std::pair<const engine::SpreadPlace*, std::optional<engine::ShownCard>>> shown;
  for (const engine::SpreadPlace& place : engine::describe(game.game).places) {
    const auto card = std::ranges::find(table, place.position, &engine::ShownCard::position);
    if (card != table.end()) {
      shown.emplace_back(&place, *card);
    } else if (place.laidFaceDown) {
      shown.emplace_back(&place, std::nullopt);
    }
  }
  // The columns and rows that hold a card, and the rows that hold a lowered complement, which
  // are that much higher.
  std::set<int> columns;
  std::set<int> rows;
  std::set<int> lowRows;
  for (const auto& [place, card] : shown) {
    columns.insert(place->column);
    rows.insert(place->row);
    if (liesLower(game.game, *place)) lowRows.insert(place->row);
  }
  const qreal gap = gapFor(cardWidth);
  const qreal drop = dropFor(cardWidth);
  std::map<int, qreal> rowTops;
  qreal top = gap;
  for (int row : rows) {
    rowTops[row] = top;
    top += cardHeight(cardWidth) + (lowRows.contains(row) ? drop : 0) + gap;
  }
  std::vector<LaidCard> result;
  for (const auto& [place, card] : shown) {
    const auto column = std::distance(columns.begin(), columns.find(place->column));
    const QPointF topLeft(gap + static_cast<qreal>(column) * (cardWidth + gap),
                          rowTops[place->row] + (liesLower(game.game, *place) ? drop : 0));
    const QString role = lowerFirst(place->role);
    const QString what =
        card ? cardPictureName(CardSide::Face, QString::fromStdString(card->number).toInt(),
                               QString::fromStdString(card->name))
             : cardPictureName(CardSide::Back);
    result.push_back({place->position, QRectF(topLeft, QSizeF(cardWidth, cardHeight(cardWidth))),
                      card, what + QStringLiteral(", ") + role});
  }
  return result;
}

QSizeF tableSize(const std::vector<LaidCard>& cards, qreal cardWidth) {
  QRectF bounds;
  for (const LaidCard& laid : cards) bounds |= laid.place;
  const qreal gap = gapFor(cardWidth);
  return {bounds.right() + gap, bounds.bottom() + gap};
}

void drawLaidCard(QPainter& painter, const LaidCard& laid, const QPixmap& face) {
  const QPixmap picture = laid.card ? face : cardBack(2.0);
  if (picture.isNull()) {
    painter.fillRect(laid.place, Qt::white);
  } else {
    painter.drawPixmap(laid.place, picture, QRectF(picture.rect()));
  }
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(laid.place);
}

QImage spreadImage(const engine::GameRecord& game, const CardImages& faces, qreal cardWidth) {
  const std::vector<LaidCard> cards = laySpread(game, cardWidth);
  if (cards.empty()) return {};
  QImage image(tableSize(cards, cardWidth).toSize(), QImage::Format_RGB32);
  image.fill(tableColour(game.game));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const LaidCard& laid : cards) {
    drawLaidCard(painter, laid, laid.card ? faces(laid.card->number) : QPixmap());
  }
  return image;
}

}  // namespace windows
