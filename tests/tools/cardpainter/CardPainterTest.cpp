// Runs the card painter into scratch folders and checks the pictures it writes: sizes and
// formats, the medallion's palette and black corners, identical bytes from two runs, an emblem of
// its own on every card, copies for high-density screens drawn at twice the size rather than
// enlarged, and the menu's emblem rendered from its drawing. Then checks the design pictures built
// into the program.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

constexpr QSize kCardSize(203, 352);
constexpr QSize kMedallionSize(253, 253);
constexpr QSize kMenuEmblemSize(182, 157);
// The middle of the card's panel, where the emblem is drawn.
constexpr QRect kEmblemArea(40, 90, 123, 170);

// Runs the painter with `arguments`; returns its exit code.
int runPainter(const QStringList& arguments) {
  QProcess painter;
  painter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  painter.start(QStringLiteral(CARDPAINTER_PROGRAM), arguments);
  painter.waitForFinished(-1);
  return painter.exitStatus() == QProcess::NormalExit ? painter.exitCode() : -1;
}

// The face of `card`; with `suffix` "@2x", its copy for high-density screens.
QString faceName(int card, const QString& suffix = QString()) {
  return QStringLiteral("kvr%1%2.jpg").arg(card, 2, 10, QChar(u'0')).arg(suffix);
}

// The spread of grey levels in `area`: small on a plain ground, large where something is drawn.
double greySpread(const QImage& image, const QRect& area) {
  double sum = 0;
  double squares = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      sum += grey;
      squares += grey * grey;
    }
  const double n = area.width() * area.height();
  return std::sqrt(squares / n - (sum / n) * (sum / n));
}

// The mean difference of the colour channels of two pictures over `area`, 0 to 255.
double meanDifference(const QImage& a, const QImage& b, const QRect& area) {
  double total = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
  return total / (3.0 * area.width() * area.height());
}

// What `image` holds finer than half its resolution: how far it lies from itself halved and
// doubled again. Little for a picture that was itself enlarged from half its size.
double fineDetail(const QImage& image) {
  const QImage coarse =
      image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return meanDifference(image, coarse, image.rect());
}

}  // namespace

class CardPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void writesFullSizeJpegCards_data();
  void writesFullSizeJpegCards();
  void medallionIsIndexedOnBlackCorners_data();
  void medallionIsIndexedOnBlackCorners();
  void highDensityCopiesAreDrawnNotEnlarged_data();
  void highDensityCopiesAreDrawnNotEnlarged();
  void twoRunsWriteTheSameBytes();
  void everyCardShowsAnEmblemOfItsOwn();
  void writesTheFacesApartWhenAsked();
  void rejectsABadCardList_data();
  void rejectsABadCardList();
  void rendersTheMenuEmblem_data();
  void rendersTheMenuEmblem();
  void rejectsBadArguments_data();
  void rejectsBadArguments();
  void resourcesHoldTheDesignPictures_data();
  void resourcesHoldTheDesignPictures();

 private:
  QTemporaryDir first_;
  QTemporaryDir second_;
};

void CardPainterTest::initTestCase() {
  QVERIFY(first_.isValid() && second_.isValid());
  for (const QTemporaryDir* dir : {&first_, &second_})
    QCOMPARE(runPainter({"--cards", CARDS_LIST, dir->path()}), 0);
}

void CardPainterTest::writesFullSizeJpegCards_data() {
  QTest::addColumn<QString>("suffix");
  QTest::addColumn<int>("scale");
  QTest::newRow("screen size") << QString() << 1;
  QTest::newRow("twice for high-density screens") << QStringLiteral("@2x") << 2;
}

void CardPainterTest::writesFullSizeJpegCards() {
  QFETCH(QString, suffix);
  QFETCH(int, scale);
  QStringList pictures{"cardback" + suffix + ".jpg"};
  for (int card = 1; card <= 27; ++card) pictures << faceName(card, suffix);
  for (const QString& name : pictures) {
    QImageReader reader(first_.filePath(name));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
    QCOMPARE(image.size(), kCardSize * scale);
  }
}

void CardPainterTest::medallionIsIndexedOnBlackCorners_data() {
  writesFullSizeJpegCards_data();
}

void CardPainterTest::medallionIsIndexedOnBlackCorners() {
  QFETCH(QString, suffix);
  QFETCH(int, scale);
  const QImage medallion(first_.filePath("medallion" + suffix + ".png"));
  const QSize size = kMedallionSize * scale;
  QCOMPARE(medallion.size(), size);
  QCOMPARE(medallion.format(), QImage::Format_Indexed8);
  QVERIFY(medallion.colorCount() <= 256);
  const int right = size.width() - 1;
  const int bottom = size.height() - 1;
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
    QCOMPARE(medallion.pixel(corner), qRgb(0, 0, 0));
  const QRect middle = QRect(QPoint(), size) - QMargins(size.width() / 5, size.height() / 5,
                                                        size.width() / 5, size.height() / 5);
  QVERIFY(greySpread(medallion, middle) > 20);
}

void CardPainterTest::highDensityCopiesAreDrawnNotEnlarged_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("card back") << "cardback.jpg";
  QTest::newRow("medallion") << "medallion.png";
  for (int card = 1; card <= 27; ++card)
    QTest::newRow(qPrintable(faceName(card))) << faceName(card);
}

void CardPainterTest::highDensityCopiesAreDrawnNotEnlarged() {
  QFETCH(QString, name);
  const QImage single = QImage(first_.filePath(name)).convertToFormat(QImage::Format_RGB32);
  QString copyName = name;
  copyName.insert(name.lastIndexOf(u'.'), "@2x");
  const QImage copy = QImage(first_.filePath(copyName)).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(copy.size(), single.size() * 2);
  // The same picture: halved, close to the picture itself...
  const QImage halved = copy.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double difference = meanDifference(halved, single, single.rect());
  QVERIFY2(difference < 10, qPrintable(QString::number(difference)));
  // ...with the fine detail that enlarging it cannot make: drawn at this size, a copy holds some
  // two and a half times as much as the picture enlarged.
  const QImage enlarged =
      single.scaled(copy.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QVERIFY2(
      fineDetail(copy) > 1.5 * fineDetail(enlarged),
      qPrintable(QStringLiteral("%1 against %2").arg(fineDetail(copy)).arg(fineDetail(enlarged))));
}

void CardPainterTest::twoRunsWriteTheSameBytes() {
  const QStringList names = QDir(first_.path()).entryList(QDir::Files, QDir::Name);
  QCOMPARE(names.size(), 2 * 29);
  QCOMPARE(QDir(second_.path()).entryList(QDir::Files, QDir::Name), names);
  for (const QString& name : names) {
    QFile a(first_.filePath(name));
    QFile b(second_.filePath(name));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
  }
}

void CardPainterTest::everyCardShowsAnEmblemOfItsOwn() {
  QList<QImage> cards;
  for (int card = 1; card <= 27; ++card) cards << QImage(first_.filePath(faceName(card)));
  for (int i = 0; i < cards.size(); ++i) {
    QVERIFY2(greySpread(cards[i], kEmblemArea) > 30, qPrintable(faceName(i + 1)));
    for (int j = i + 1; j < cards.size(); ++j)
      QVERIFY2(meanDifference(cards[i], cards[j], kEmblemArea) > 20,
               qPrintable(faceName(i + 1) + " and " + faceName(j + 1)));
  }
}

void CardPainterTest::writesTheFacesApartWhenAsked() {
  QTemporaryDir dir;
  const QString faces = dir.filePath("faces");
  const QString out = dir.filePath("out");
  QCOMPARE(runPainter({"--cards", CARDS_LIST, "--faces", faces, out}), 0);
  QCOMPARE(QDir(faces).entryList(QDir::Files).size(), 2 * 27);
  QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
           QStringList({"cardback.jpg", "cardback@2x.jpg", "medallion.png", "medallion@2x.png"}));
}

void CardPainterTest::rejectsABadCardList_data() {
  QTest::addColumn<QByteArray>("list");
  QTest::newRow("no tab") << QByteArray("01 L'Homme\n");
  QTest::newRow("not a number") << QByteArray("un\tL'Homme\n");
  QTest::newRow("card without an emblem") << QByteArray("28\tLa Lune\n");
}

void CardPainterTest::rejectsABadCardList() {
  QFETCH(QByteArray, list);
  QTemporaryDir dir;
  QFile file(dir.filePath("cards.txt"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(list);
  file.close();
  QCOMPARE(runPainter({"--cards", file.fileName(), dir.filePath("out")}), 1);
}

void CardPainterTest::rendersTheMenuEmblem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("scale");
  QTest::newRow("screen size") << "emblem.png" << 1;
  QTest::newRow("twice for high-dpi screens") << "emblem@2x.png" << 2;
}

void CardPainterTest::rendersTheMenuEmblem() {
  QFETCH(QString, name);
  QFETCH(int, scale);
  QTemporaryDir dir;
  QCOMPARE(runPainter({"--emblem", EMBLEM_DRAWING, dir.path()}), 0);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
           QStringList({"emblem.png", "emblem@2x.png"}));

  const QImage emblem(dir.filePath(name));
  QCOMPARE(emblem.size(), kMenuEmblemSize * scale);
  // The drawing on a transparent ground: clear corners, the star's centre drawn.
  QVERIFY(emblem.hasAlphaChannel());
  QCOMPARE(qAlpha(emblem.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(emblem.pixel(emblem.width() - 1, emblem.height() - 1)), 0);
  QCOMPARE(qAlpha(emblem.pixel(emblem.width() / 2, emblem.height() / 2)), 255);
  QVERIFY(greySpread(emblem, emblem.rect()) > 30);
}

void CardPainterTest::rejectsBadArguments_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::newRow("emblem that is no SVG") << QStringList({"--emblem", CARDS_LIST}) << 1;
  QTest::newRow("emblem and cards at once")
      << QStringList({"--emblem", EMBLEM_DRAWING, "--cards", CARDS_LIST}) << 2;
  QTest::newRow("neither emblem nor cards") << QStringList() << 2;
}

void CardPainterTest::rejectsBadArguments() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QTemporaryDir dir;
  QCOMPARE(runPainter(arguments << dir.filePath("out")), exitCode);
  QVERIFY(QDir(dir.filePath("out")).entryList(QDir::Files).isEmpty());
}

void CardPainterTest::resourcesHoldTheDesignPictures_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QSize>("size");
  QTest::newRow("card back") << "cardback" << kCardSize;
  QTest::newRow("medallion") << "medallion" << kMedallionSize;
  QTest::newRow("emblem") << "emblem" << kMenuEmblemSize;
}

void CardPainterTest::resourcesHoldTheDesignPictures() {
  QFETCH(QString, name);
  QFETCH(QSize, size);
  const QString suffix = name == "cardback" ? ".jpg" : ".png";
  const QImage single(":/assets/" + name + suffix);
  QCOMPARE(single.size(), size);
  QCOMPARE(single.devicePixelRatio(), 1.0);
  // Named "@2x", the high-density copy reads with a pixel ratio of 2: the same size on the screen.
  const QImage copy(":/assets/" + name + "@2x" + suffix);
  QCOMPARE(copy.size(), size * 2);
  QCOMPARE(copy.devicePixelRatio(), 2.0);
  QCOMPARE(copy.deviceIndependentSize().toSize(), size);
}

QTEST_MAIN(CardPainterTest)
#include "CardPainterTest.moc"
