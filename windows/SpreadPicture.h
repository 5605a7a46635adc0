#pragma once
// A game's spread drawn as it lay on the table when the game was left: each card at its place
// (engine/GameDescription.h) on the game's own table colour, a face-down card where a card was to
// come, nothing where no complement was asked for; a complement that lies just right of the card
// it completes a little lower than it. Columns and rows that hold no card are left out, so that
// a spread without complements is as compact as on the game's screen.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameRecord.h"

namespace engine {
class CardFaces;
}

namespace windows {

// The picture of card `number` ("01" to "27"); null when there is none.
using CardImages = std::function<QPixmap(const std::string& number)>;
// The card pictures of the run's data, in their copies for dense screens and paper.
CardImages cardImages(engine::CardFaces& faces);

struct LaidCard {
  int position = 0;
  QRectF place;
  std::optional<engine::ShownCard> card;  // none: face down
  // For screen readers: "Lame 5 : La Santé, première lame", "Lame face cachée, première lame".
  QString name;
};

// The cards of `game` laid for cards `cardWidth` wide, with the table's margin around them.
std::vector<LaidCard> laySpread(const engine::GameRecord& game, qreal cardWidth);
// The size of the table that holds `cards` laid for cards `cardWidth` wide.
QSizeF tableSize(const std::vector<LaidCard>& cards, qreal cardWidth);
// A card's height for its width, as the card pictures are.
qreal cardHeight(qreal cardWidth);
// The colour of the game's table, as its description gives it: the Cross's lilac, the Question
// game's green.
QColor tableColour(engine::GameKind game);
// Draws the card, or the card back, of `laid` into its place.
void drawLaidCard(QPainter& painter, const LaidCard& laid, const QPixmap& face);
// The whole spread as a picture; null when the game has no card.
QImage spreadImage(const engine::GameRecord& game, const CardImages& faces, qreal cardWidth);

}  // namespace windows
