// Runs the card painter into scratch folders and checks the pictures it writes: sizes and
// formats, the medallion's palette and black corners, identical bytes from two runs, an emblem of
// its own on every card, and the menu's emblem rendered from its drawing. Then checks the design
// pictures built into the program.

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
constexpr QSize kMedallionSize(506, 503);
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

QString faceName(int card) {
  return QStringLiteral("kvr%1.jpg").arg(card, 2, 10, QChar(u'0'));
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

}  // namespace

class CardPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void writesFullSizeJpegCards();
  void medallionIsIndexedOnBlackCorners();
  void twoRunsWriteTheSameBytes();
  void everyCardShowsAnEmblemOfItsOwn();
  void writesTheFacesApartWhenAsked();
  void rejectsABadCardList_data();
  void rejectsABadCardList();
  void rendersTheMenuEmblem_data();
  void rendersTheMenuEmblem();
  void rejectsBadArguments_data();
  void rejectsBadArguments();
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

void CardPainterTest::writesFullSizeJpegCards() {
  QStringList pictures{QStringLiteral("cardback.jpg")};
  for (int card = 1; card <= 27; ++card) pictures << faceName(card);
  for (const QString& name : pictures) {
    QImageReader reader(first_.filePath(name));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
    QCOMPARE(image.size(), kCardSize);
  }
}

void CardPainterTest::medallionIsIndexedOnBlackCorners() {
  const QImage medallion(first_.filePath("medallion.png"));
  QCOMPARE(medallion.size(), kMedallionSize);
  QCOMPARE(medallion.format(), QImage::Format_Indexed8);
  QVERIFY(medallion.colorCount() <= 256);
  const int right = kMedallionSize.width() - 1;
  const int bottom = kMedallionSize.height() - 1;
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
    QCOMPARE(medallion.pixel(corner), qRgb(0, 0, 0));
  const QRect middle = QRect(QPoint(), kMedallionSize) - QMargins(100, 100, 100, 100);
  QVERIFY(greySpread(medallion, middle) > 20);
}

void CardPainterTest::twoRunsWriteTheSameBytes() {
  const QStringList names = QDir(first_.path()).entryList(QDir::Files, QDir::Name);
  QCOMPARE(names.size(), 29);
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
  QCOMPARE(QDir(faces).entryList(QDir::Files).size(), 27);
  QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
           QStringList({"cardback.jpg", "medallion.png"}));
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

void CardPainterTest::resourcesHoldTheDesignPictures() {
  QCOMPARE(QImage(":/assets/cardback.jpg").size(), kCardSize);
  QCOMPARE(QImage(":/assets/medallion.png").size(), kMedallionSize);
  QCOMPARE(QImage(":/assets/emblem.png").size(), kMenuEmblemSize);
  // Named "@2x", the high-dpi emblem reads with a pixel ratio of 2: the same size on the screen.
  const QImage highDpi(":/assets/emblem@2x.png");
  QCOMPARE(highDpi.devicePixelRatio(), 2.0);
  QCOMPARE(highDpi.deviceIndependentSize().toSize(), kMenuEmblemSize);
}

QTEST_MAIN(CardPainterTest)
#include "CardPainterTest.moc"
