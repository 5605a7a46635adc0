/*
 * Draws pictures whose width and colour encode a card, reads the card back from a picture's width,
 * and lists fixed draws that deal all the cards.
 */
#include "CardFiles.h"

#include <QImage>
#include <stdexcept>

namespace testsupport {

namespace {

// Writes kvrNN<suffix>.jpg, plain pictures `scale` times 100 + NN by 352 pixels.
void writePictures(const std::filesystem::path& directory, int first, int last, int scale,
                   const char* suffix, QColor (*colour)(int)) {
  for (int card = first; card <= last; ++card) {
    QImage picture(QSize(100 + card, kPictureHeight) * scale, QImage::Format_RGB32);
    picture.fill(colour(card));
    const QString name =
        QStringLiteral("kvr%1%2.jpg").arg(card, 2, 10, QLatin1Char('0')).arg(suffix);
    const auto path = directory / name.toStdString();
    if (!picture.save(QString::fromStdString(path.string()), "JPG")) {
      throw std::runtime_error("cannot write " + path.string());
    }
  }
}

}  // namespace

void writeCardPictures(const std::filesystem::path& directory, int first, int last) {
  writePictures(directory, first, last, 1, "", cardColour);
}

void writeHighDensityCopies(const std::filesystem::path& directory, int first, int last) {
  writePictures(directory, first, last, 2, "@2x", copyColour);
}

QColor cardColour(int card) {
  // A hue must stay below 360: card 27 gives 351, and 28 would be out of range.
  return QColor::fromHsv(card * 13, 200, 200);
}

QColor copyColour(int card) {
  return QColor::fromHsv((card * 13 + 180) % 360, 200, 200);
}

int cardOfPicture(const QPixmap& picture) {
  // Card 5's copy is 210 pixels wide, which a device pixel ratio of 2 brings back to 105.
  return qRound(picture.deviceIndependentSize().width()) - 100;
}

std::vector<float> everyCardOnce() {
  constexpr int kCards = 27;
  std::vector<float> values;
  for (int i = 0; i < kCards; ++i) {
    // 10 and 27 share no factor, so the remainder takes each value from 0 to 26 once. The half
    // aims at the middle of a card's share, away from rounding at its edges: i = 3 gives 3.5 / 27,
    // card 4.
    values.push_back((static_cast<float>((i * 10) % kCards) + 0.5f) / kCards);
  }
  return values;
}

}  // namespace testsupport
