// Reading a picture file: only a regular file is read, never waited on; a JPEG cut short is
// refused rather than shown in part; and none of it leaves a warning of Qt's decoders behind.

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "QtTestSupport.h"
#include "WarningLog.h"
#include "Watchdog.h"
#include "windows/PictureFile.h"

namespace {

enum class Content {
  Missing,
  Jpeg,
  JpegPadded,  // NUL bytes after its end marker
  JpegCutInHalf,
  JpegCutByOne,             // its last byte, half the end marker, gone
  JpegCutPadded,            // cut in half, then NUL bytes
  JpegCutAfterAnEndMarker,  // a comment holding FF D9 before the picture, cut after that
  Png,
  Empty,
  TooLarge,  // begins as a JPEG, then holes up to past the limit
  Fifo,
  Device,
  Directory,
};

// A 20 x 30 JPEG picture, its first segment (after the start marker) a comment holding the bytes
// of an end marker when asked.
QByteArray jpegBytes(bool commentWithEndMarker = false) {
  QImage image(20, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  if (commentWithEndMarker) bytes.insert(2, QByteArray("\xFF\xFE\x00\x06x\xFF\xD9x", 8));
  return bytes;
}

void writeBytes(const QString& file, const QByteArray& bytes) {
  std::ofstream(file.toStdString(), std::ios::binary).write(bytes.data(), bytes.size());
}

void make(const QString& file, Content content) {
  const QByteArray jpeg = jpegBytes();
  switch (content) {
    case Content::Missing:
      break;
    case Content::Jpeg:
      writeBytes(file, jpeg);
      break;
    case Content::JpegPadded:
      writeBytes(file, jpeg + QByteArray(16, '\0'));
      break;
    case Content::JpegCutInHalf:
      writeBytes(file, jpeg.left(jpeg.size() / 2));
      break;
    case Content::JpegCutByOne:
      writeBytes(file, jpeg.chopped(1));
      break;
    case Content::JpegCutPadded:
      writeBytes(file, jpeg.left(jpeg.size() / 2) + QByteArray(16, '\0'));
      break;
    case Content::JpegCutAfterAnEndMarker: {
      const QByteArray commented = jpegBytes(true);
      writeBytes(file, commented.left(commented.size() / 2));
      break;
    }
    case Content::Png: {
      QImage image(20, 30, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      QVERIFY(image.save(file, "PNG"));
      break;
    }
    case Content::Empty:
      writeBytes(file, {});
      break;
    case Content::TooLarge:
      writeBytes(file, jpeg);
      std::filesystem::resize_file(file.toStdString(), windows::kMostPictureFileBytes + 1);
      break;
    case Content::Fifo:
      testsupport::makeNonRegularFile(file.toStdString(), testsupport::NonRegularFile::Fifo);
      break;
    case Content::Device:
      testsupport::makeNonRegularFile(file.toStdString(), testsupport::NonRegularFile::Device);
      break;
    case Content::Directory:
      std::filesystem::create_directory(file.toStdString());
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Content)

class PictureFileTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  void readsOnlyWholeRegularFiles_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<Content>("content");
    QTest::addColumn<bool>("read");
    // What the error says, in part (any error when empty).
    QTest::addColumn<QString>("error");

    const QString cut = QStringLiteral("incomplète");
    const QString notRegular = QStringLiteral("pas un fichier ordinaire");
    QTest::newRow("JPEG") << "kvr01.jpg" << Content::Jpeg << true << QString();
    QTest::newRow("JPEG padded after its end")
        << "kvr01.jpg" << Content::JpegPadded << true << QString();
    QTest::newRow("PNG") << "face.png" << Content::Png << true << QString();
    QTest::newRow("JPEG cut in half") << "kvr01.jpg" << Content::JpegCutInHalf << false << cut;
    QTest::newRow("JPEG without its last byte")
        << "kvr01.jpg" << Content::JpegCutByOne << false << cut;
    QTest::newRow("JPEG cut, then padded") << "kvr01.jpg" << Content::JpegCutPadded << false << cut;
    QTest::newRow("JPEG cut after an end marker in a comment")
        << "kvr01.jpg" << Content::JpegCutAfterAnEndMarker << false << cut;
    QTest::newRow("missing") << "kvr01.jpg" << Content::Missing << false
                             << QStringLiteral("absent");
    QTest::newRow("empty") << "kvr01.jpg" << Content::Empty << false << QString();
    QTest::newRow("too large") << "kvr01.jpg" << Content::TooLarge << false
                               << QStringLiteral("trop grand");
    QTest::newRow("FIFO") << "kvr01.jpg" << Content::Fifo << false << notRegular;
    QTest::newRow("device") << "kvr01.jpg" << Content::Device << false << notRegular;
    QTest::newRow("directory") << "kvr01.jpg" << Content::Directory << false << notRegular;
  }

  void readsOnlyWholeRegularFiles() {
    QFETCH(QString, fileName);
    QFETCH(Content, content);
    QFETCH(bool, read);
    QFETCH(QString, error);
    const testsupport::ScratchDirectory scratch;
    make(fileName, content);
    const testsupport::WarningLog log;

    QString why;
    QImage image;
    {
      const testsupport::Watchdog watchdog(QTest::currentDataTag());
      image = windows::readPictureFile(fileName, &why);
    }
    if (read) {
      QCOMPARE(image.size(), QSize(20, 30));
      QCOMPARE(why, QString());
    } else {
      QVERIFY(image.isNull());
      QVERIFY2(!why.isEmpty() && why.contains(error), qPrintable(why));
    }
    QVERIFY2(log.warnings().isEmpty(), qPrintable(log.warnings().join(u'\n')));
  }
};

QTEST_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
