// The program's PNG reader: PNG pictures read as Qt reads them, the style's frames painted, and
// none of Qt's image format plugins loaded for them; other formats read as before.

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QtPlugin>

Q_IMPORT_PLUGIN(PngReader)

namespace {

// The image format plugins loaded into this process, by their file names.
QStringList loadedFormatPlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QStringList plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype at = line.indexOf("/imageformats/");
    if (at >= 0) plugins << QString::fromUtf8(line.mid(at + 14));
  }
  plugins.removeDuplicates();
  return plugins;
}

QByteArray pictureBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

}  // namespace

class PngReaderTest : public QObject {
  Q_OBJECT

 private slots:
  // First: before any other test reads a picture of another format.
  void readsPngWithoutTheFormatPlugins() {
    const QImage medallion(QStringLiteral(":/assets/medallion.png"));
    QCOMPARE(medallion.size(), QSize(253, 253));
    QCOMPARE(medallion.format(), QImage::Format_Indexed8);
    QCOMPARE(medallion.pixel(0, 0), qRgb(0, 0, 0));
    // The "@2x" picture keeps the pixel ratio its name gives it.
    const QImage emblem(QStringLiteral(":/assets/emblem@2x.png"));
    QCOMPARE(emblem.size(), QSize(364, 314));
    QCOMPARE(emblem.devicePixelRatio(), 2.0);
    QCOMPARE(qAlpha(emblem.pixel(0, 0)), 0);
    // The style draws a group box's frame from a PNG picture of its own.
    QGroupBox box(QStringLiteral("Votre Choix"));
    box.resize(109, 148);
    QVERIFY(!box.grab().isNull());
    // The message boxes' icons are PNG pictures too.
    QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).isNull());

    QCOMPARE(loadedFormatPlugins(), QStringList());
  }

  void otherFilesReadAsBefore_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QTest::newRow("PNG") << "face.png" << pictureBytes(picture, "png") << true;
    QTest::newRow("JPEG") << "face.jpg" << pictureBytes(picture, "jpeg") << true;
    QTest::newRow("PNG named as a JPEG") << "face.jpg" << pictureBytes(picture, "png") << true;
    QTest::newRow("JPEG named as a PNG") << "face.png" << pictureBytes(picture, "jpeg") << true;
    QTest::newRow("empty PNG") << "face.png" << QByteArray() << false;
    QTest::newRow("cut PNG") << "face.png" << pictureBytes(picture, "png").left(40) << false;
  }
  void otherFilesReadAsBefore() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    QFile file(dir.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QImage image = QImageReader(file.fileName()).read();
    QCOMPARE(!image.isNull(), readable);
    if (readable) QCOMPARE(image.size(), QSize(8, 6));
  }
};

QTEST_MAIN(PngReaderTest)
#include "PngReaderTest.moc"
