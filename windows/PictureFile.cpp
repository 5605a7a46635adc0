#include "windows/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <span>

#include "engine/RegularFile.h"

namespace windows {

namespace {

// Whether `data` begins as a JPEG but does not end with its end-of-image marker FF D9, as a file
// cut short does: the JPEG decoder would give the part it found, grey below, and a warning.
// NUL bytes after the marker are padding. The marker cannot occur inside the coded picture,
// where each FF byte is followed by 00 or a restart marker.
bool isCutJpeg(const QByteArray& data) {
  if (!data.startsWith("\xFF\xD8")) return false;
  qsizetype end = data.size();
  while (end > 0 && data[end - 1] == '\0') --end;
  return end < 4 || data[end - 2] != '\xFF' || data[end - 1] != '\xD9';
}

QString openFailure(engine::RegularFile::Status status) {
  return status == engine::RegularFile::Status::NotRegular
             ? QStringLiteral("ce n'est pas un fichier ordinaire")
             : QStringLiteral("fichier absent ou sans droit de lecture");
}

}  // namespace

QImage readPictureFile(const QString& path, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return QImage();
  };
  const engine::RegularFile file(QFile::encodeName(path).toStdString());
  if (!file.isOpen()) return fail(openFailure(file.status()));
  if (file.size() > static_cast<std::uint64_t>(kMostPictureFileBytes)) {
    return fail(QStringLiteral("fichier trop grand"));
  }
  QByteArray data(static_cast<qsizetype>(file.size()), Qt::Uninitialized);
  if (!file.read(0, std::span<char>(data.data(), static_cast<std::size_t>(data.size())))) {
    return fail(QStringLiteral("lecture interrompue"));
  }
  if (isCutJpeg(data)) return fail(QStringLiteral("image JPEG incomplète"));

  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
  QImage image = reader.read();
  if (image.isNull()) return fail(reader.errorString());
  return image;
}

}  // namespace windows
