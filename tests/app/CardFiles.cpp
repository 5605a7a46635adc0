/*
 * Makes card pictures whose width carries the card number, 100 pixels plus the card, so that a
 * test can read the card back from a loaded pixmap.
 */
#include "CardFiles.h"

#include <QImage>
#include <stdexcept>

namespace apptest {

void writeCardPictures(const std::filesystem::path& directory, int first, int last) {
  for (int card = first; card <= last; ++card) {
    QImage picture(100 + card, kPictureHeight, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(card * 13, 200, 200));
    const QString name = QStringLiteral("kvr%1.jpg").arg(card, 2, 10, QLatin1Char('0'));
    const auto path = directory / name.toStdString();
    if (!picture.save(QString::fromStdString(path.string()), "JPG")) {
      throw std::runtime_error("cannot write " + path.string());
    }
  }
}

int cardOfPicture(const QPixmap& picture) {
  return picture.width() - 100;
}

std::vector<float> everyCardOnce() {
  constexpr int kCards = 27;
  std::vector<float> values;
  for (int i = 0; i < kCards; ++i) {
    // 10 and 27 share no factor, so the remainders 0, 10, 20, 3... never repeat; the half keeps
    // each value mid-slot, clear of rounding.
    values.push_back((static_cast<float>((i * 10) % kCards) + 0.5f) / kCards);
  }
  return values;
}

}  // namespace apptest
