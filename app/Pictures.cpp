#include "app/Pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <set>

#include "app/PictureBox.h"
#include "engine/Lancement.h"

namespace app {

namespace {

constexpr QSize kCardSize(203, 352);

// The two digits of a card file name such as "kvr05.jpg".
QString cardNumberOf(const std::string& fileName) {
  QString number;
  for (const QChar c : QString::fromStdString(fileName)) {
    if (c.isDigit()) number += c;
  }
  return number;
}

// A plain face with the card's number, for a card whose picture cannot be shown.
QPixmap placeholderFace(const std::string& fileName) {
  QPixmap face(kCardSize);
  face.fill(QColor(0xF4, 0xEE, 0xDC));
  QPainter painter(&face);
  painter.setPen(QPen(Qt::darkGray, 1));
  painter.drawRect(face.rect().adjusted(0, 0, -1, -1));
  QFont font = painter.font();
  font.setPixelSize(72);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(face.rect(), Qt::AlignCenter, cardNumberOf(fileName));
  font.setPixelSize(12);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(face.rect().adjusted(4, 0, -4, -16), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::fromStdString(fileName) + QStringLiteral("\nimage absente"));
  return face;
}

// The card picture, or a null pixmap when the file is missing or unreadable.
QPixmap readCardPicture(const engine::Lancement& lancement, const std::string& fileName) {
  const QString path = QString::fromStdString(lancement.DataFile(fileName).string());
  QImageReader reader(path);
  const QImage image = reader.read();
  if (!image.isNull()) return QPixmap::fromImage(image);

  static std::set<std::string> reported;
  if (reported.insert(fileName).second) {
    qWarning().noquote() << QStringLiteral("Image de carte introuvable ou illisible : %1 (%2)")
                                .arg(path, reader.errorString());
  }
  return {};
}

}  // namespace

QPixmap cardBack() {
  return QPixmap(QStringLiteral(":/assets/cardback.jpg"));
}

QPixmap emblem() {
  // The "@2x" picture comes with a device pixel ratio of 2: the same size on the screen.
  return QPixmap(qGuiApp->devicePixelRatio() > 1.0 ? QStringLiteral(":/assets/emblem@2x.png")
                                                   : QStringLiteral(":/assets/emblem.png"));
}

QPixmap medallion() {
  return QPixmap(QStringLiteral(":/assets/medallion.png"));
}

QPixmap cardPicture(const engine::Lancement& lancement, const std::string& fileName) {
  const QPixmap picture = readCardPicture(lancement, fileName);
  return picture.isNull() ? placeholderFace(fileName) : picture;
}

void showCard(PictureBox& box, const engine::Lancement& lancement, int slot) {
  const std::string& fileName = lancement.DeckPictures[static_cast<std::size_t>(slot)];
  box.setPicture(cardPicture(lancement, fileName));
  box.setAccessibleName(
      QStringLiteral("Lame %1 — %2")
          .arg(QString::fromStdString(lancement.DeckNumbers[static_cast<std::size_t>(slot)]),
               QString::fromStdString(fileName)));
}

void showCardBack(PictureBox& box) {
  box.setPicture(cardBack());
  box.setAccessibleName(QStringLiteral("Dos de carte"));
}

}  // namespace app
