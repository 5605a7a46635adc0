#include "windows/Pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QThreadPool>
#include <future>
#include <memory>

#include "windows/AccessibleNames.h"
#include "windows/DisplayText.h"
#include "windows/PictureBox.h"
#include "windows/PictureFile.h"

namespace windows {

namespace {

constexpr QSize kCardSize(203, 352);

// The pixel ratio of the copy made for a screen of `ratio`: 2 from 1.5 on. Below, the
// ordinary picture drawn a little larger is closer to it than the dense copy drawn smaller.
qreal copyRatio(qreal ratio) {
  return ratio >= 1.5 ? 2.0 : 1.0;
}

// "dir/kvr05.jpg" becomes "dir/kvr05@2x.jpg".
QString highDensityPath(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

const QString kEmblem = QStringLiteral(":/assets/emblem.png");
const QString kMedallion = QStringLiteral(":/assets/medallion.png");

// The picture at `path`: a picture built into the program (":/assets/...") or a file.
QImage readPicture(const QString& path, QString* error) {
  if (!path.startsWith(u':')) return readPictureFile(path, error);
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull() && error) *error = reader.errorString();
  return image;
}

// The two digits of a card file name such as "kvr05.jpg".
QString cardNumberOf(const std::string& fileName) {
  QString number;
  for (const QChar c : toQString(fileName)) {
    if (c.isDigit()) number += c;
  }
  return number;
}

// A plain face with the card's number, for a card whose picture cannot be shown; drawn in the
// card's own pixels on a picture of `ratio` device pixels to each.
QPixmap placeholderFace(const std::string& fileName, qreal ratio) {
  QPixmap face(kCardSize * ratio);
  face.setDevicePixelRatio(ratio);
  face.fill(QColor(0xF4, 0xEE, 0xDC));
  const QRect card(QPoint(), kCardSize);
  QPainter painter(&face);
  painter.setPen(QPen(Qt::darkGray, 1));
  painter.drawRect(card.adjusted(0, 0, -1, -1));
  QFont font = painter.font();
  font.setPixelSize(72);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(card, Qt::AlignCenter, cardNumberOf(fileName));
  font.setPixelSize(12);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(card.adjusted(4, 0, -4, -16), Qt::AlignHCenter | Qt::AlignBottom,
                   toQString(fileName) + QStringLiteral("\nimage absente"));
  return face;
}

// The card picture at `path`, or the placeholder face when it is missing or unreadable, which
// is told once in the run.
QPixmap cardPictureAt(engine::CardFaces& faces, const std::filesystem::path& file,
                      const std::string& fileName, qreal ratio) {
  const QString path = toQString(file.string());
  QString error;
  const QPixmap picture = pictureForRatio(path, ratio, &error);
  if (!picture.isNull()) return picture;

  faces.PictureUnreadable(file, error.toStdString());
  return placeholderFace(fileName, copyRatio(ratio));
}

// The copy of the picture at `path` for a screen of `ratio` (pictureForRatio).
QImage imageForRatio(const QString& path, qreal ratio, QString* error) {
  QImage image;
  if (copyRatio(ratio) > 1.0) image = readPicture(highDensityPath(path), nullptr);
  if (!image.isNull()) {
    image.setDevicePixelRatio(2.0);
  } else {
    image = readPicture(path, error);
    image.setDevicePixelRatio(1.0);
  }
  return image;
}

}  // namespace

QPixmap pictureForRatio(const QString& path, qreal ratio, QString* error) {
  return QPixmap::fromImage(imageForRatio(path, ratio, error));
}

PictureBox::Picture pictureReadAhead(const QString& path, qreal ratio) {
  // Read by Qt's shared worker threads, which its painting uses later anyway, and converted there
  // to the format that a pixmap keeps on an ordinary screen, so that the pixmap takes it as is.
  auto reading = std::make_shared<std::promise<QImage>>();
  auto image = std::make_shared<std::future<QImage>>(reading->get_future());
  QThreadPool::globalInstance()->start([path, ratio, reading] {
    QImage read = imageForRatio(path, ratio, nullptr);
    read.convertTo(read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
    reading->set_value(std::move(read));
  });
  return [path, ratio, image](qreal screenRatio) {
    if (image->valid() && copyRatio(screenRatio) == copyRatio(ratio)) {
      return QPixmap::fromImage(image->get());
    }
    return pictureForRatio(path, screenRatio);
  };
}

QPixmap cardBack(qreal ratio) {
  return pictureForRatio(QStringLiteral(":/assets/cardback.jpg"), ratio);
}

QPixmap emblem(qreal ratio) {
  return pictureForRatio(kEmblem, ratio);
}

QPixmap medallion(qreal ratio) {
  return pictureForRatio(kMedallion, ratio);
}

PictureBox::Picture emblemReadAhead(qreal ratio) {
  return pictureReadAhead(kEmblem, ratio);
}

PictureBox::Picture medallionReadAhead(qreal ratio) {
  return pictureReadAhead(kMedallion, ratio);
}

QPixmap cardPicture(engine::CardFaces& faces, const std::string& fileName, qreal ratio) {
  return cardPictureAt(faces, faces.PictureFile(fileName), fileName, ratio);
}

void showCard(PictureBox& box, engine::CardFaces& faces, int slot) {
  const engine::CardFace face = faces.FaceOf(slot);
  // The file is looked up once; its copy for the screen is read each time the screen changes.
  box.setPicture([&faces, file = faces.PictureFile(face.pictureName), fileName = face.pictureName](
                     qreal ratio) { return cardPictureAt(faces, file, fileName, ratio); });
  box.setAccessibleName(cardPictureName(CardSide::Face, face.number, toQString(face.name)));
}

void showCardBack(PictureBox& box) {
  box.setPicture(cardBack);
  box.setAccessibleName(cardPictureName(CardSide::Back));
}

}  // namespace windows
