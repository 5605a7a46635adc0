// The parts every window is built from: twips, composed texts, picture controls, card pictures
// and the design fonts.

#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "engine/Lancement.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/Twips.h"

using windows::PictureBox;

namespace {

// A 20 x 30 red "face.png" in the working directory, and beside it, when asked, its copy for
// dense screens "face@2x.png": 40 x 60, blue.
void writeFace(bool withCopy) {
  // Two plain colours tell which of the files was loaded, and PNG keeps them exact, so the tests
  // can compare a pixel for equality.
  QImage single(20, 30, QImage::Format_RGB32);
  single.fill(Qt::red);
  QVERIFY(single.save("face.png"));
  QImage copy(40, 60, QImage::Format_RGB32);
  copy.fill(Qt::blue);
  if (withCopy) QVERIFY(copy.save("face@2x.png"));
}

}  // namespace

// Tests that need files create a ScratchDirectory first and then use bare file names, which
// resolve against the working directory. The scratch object must therefore come before the first
// file is written and stay alive while pictures are read, since some sources read the file again
// at a later call.
class WindowPartsTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  // Runs once before all the tests, so the substitutes are already in place when the font rows
  // build and resolve their fonts.
  void initTestCase() { windows::installFontSubstitutes(); }

  void twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // 15 twips make a pixel, rounded to the nearest: 22 / 15 = 1.47 gives 1, 23 / 15 = 1.53 gives
    // 2, and 7365 / 15 is exactly 491.
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under a half rounds down") << 22 << 1;
    QTest::newRow("just over a half rounds up") << 23 << 2;
    QTest::newRow("menu width") << 7365 << 491;
    QTest::newRow("frame of a card") << 3105 << 207;
  }
  void twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(windows::px(twips), pixels);
    QWidget parent;
    QWidget child(&parent);
    // Each of the four values is rounded by itself, not scaled from the rounded first one: for 23
    // twips the place is 2, 3 and the size 5 x 6, whereas multiples of 2 pixels would give 4, 6
    // and 8.
    windows::placeTwips(&child, twips, 2 * twips, 3 * twips, 4 * twips);
    QCOMPARE(child.geometry(),
             QRect(pixels, windows::px(2 * twips), windows::px(3 * twips), windows::px(4 * twips)));
  }

  void displayTextTurnsLineBreaks_data() {
    QTest::addColumn<QByteArray>("reading");
    QTest::addColumn<QString>("shown");
    // Each CR LF becomes one line feed, also at the very end, and the space before the break
    // stays.
    QTest::newRow("CR LF between and after lines") << QByteArray("a \r\nb\r\n") << "a \nb\n";
    QTest::newRow("empty line kept") << QByteArray("\r\n\r\nc") << "\n\nc";
    QTest::newRow("accents from UTF-8") << QByteArray("Sens général") << "Sens général";
  }
  void displayTextTurnsLineBreaks() {
    QFETCH(QByteArray, reading);
    QFETCH(QString, shown);
    QCOMPARE(windows::displayText(reading.toStdString()), shown);
  }

  void pictureBoxSizes_data() {
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QSize>("controlSize");
    // The border takes one pixel on each side, so a 50 x 60 picture needs a control of 52 x 62. A
    // stretched picture leaves the control at the 200 x 100 set beforehand.
    QTest::newRow("natural size, no border") << false << false << QSize(50, 60);
    QTest::newRow("natural size, single line") << false << true << QSize(52, 62);
    QTest::newRow("stretched keeps its place") << true << false << QSize(200, 100);
  }
  void pictureBoxSizes() {
    QFETCH(bool, stretch);
    QFETCH(bool, border);
    QFETCH(QSize, controlSize);
    PictureBox box(stretch ? PictureBox::Fit::Stretch : PictureBox::Fit::NaturalSize,
                   border ? PictureBox::Border::SingleLine : PictureBox::Border::None);
    box.resize(200, 100);
    QPixmap picture(50, 60);
    picture.fill(Qt::red);
    // A picture is given as a function of the screen's pixel ratio, so the box can ask for the
    // copy it needs. This one answers the same picture for every ratio.
    box.setPicture([picture](qreal) { return picture; });
    QCOMPARE(box.size(), controlSize);
    // The box hands back the picture at its own size even when it is drawn stretched or inside a
    // border.
    QCOMPARE(box.picture().size(), QSize(50, 60));
    QVERIFY(box.hasPicture());
    // What is drawn: the picture over the whole control, or at its size inside the border.
    const QImage drawn = box.grab().toImage();
    // With a border, (0, 0) belongs to the line and (1, 1) is the first pixel of the picture.
    const QPoint inside = border ? QPoint(1, 1) : QPoint(0, 0);
    QCOMPARE(drawn.pixelColor(inside), QColor(Qt::red));
    if (border) QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::black));
    // The last pixel of the 200 x 100 control lies far outside a 50 x 60 picture, so it is red
    // only if the picture was really scaled.
    if (stretch) QCOMPARE(drawn.pixelColor(199, 99), QColor(Qt::red));
  }

  void pictureBoxClicks_data() {
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("released inside") << QPoint(10, 10) << 1;
    // x = 60 is beyond the right edge of the 50 x 50 box. Both rows press at the same point
    // inside, so the place of the release alone decides whether there is a click.
    QTest::newRow("released outside") << QPoint(60, 10) << 0;
  }
  void pictureBoxClicks() {
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    PictureBox box(PictureBox::Fit::Stretch, PictureBox::Border::None);
    box.resize(50, 50);
    QSignalSpy clicked(&box, &PictureBox::clicked);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, release);
    QCOMPARE(clicked.count(), clicks);
  }

  // Each design picture in its copy for the screen's density, covering its design size there.
  void designPictures_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("copyRatio");
    // Function pointers let the loop below load each picture at each ratio while it builds the
    // rows; the sizes are in design pixels.
    const struct {
      const char* name;
      QPixmap (*picture)(qreal);
      QSize size;
    } pictures[] = {{"card back", windows::cardBack, {203, 352}},
                    {"medallion", windows::medallion, {253, 253}},
                    {"emblem", windows::emblem, {182, 157}}};
    for (const auto& [name, picture, size] : pictures) {
      for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        // Two copies serve all the ratios: 1.0 and 1.25 take the single one, 1.5 and above the
        // double one. At 3.0 the double copy is still the densest, so 2.0 is expected there.
        QTest::addRow("%s at %.2f", name, ratio)
            << picture(ratio) << size << (ratio >= 1.5 ? 2.0 : 1.0);
      }
    }
  }
  void designPictures() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, copyRatio);
    QCOMPARE(picture.devicePixelRatio(), copyRatio);
    // QPixmap::size() counts the pixels of the copy: the card back at 1.5 comes as 406 x 704 with
    // ratio 2, which the next check turns back into 203 x 352.
    QCOMPARE(picture.size(), size * copyRatio);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
  }

  void emblemOnATransparentGround() {
    // Drawn on a transparent ground, through which the menu's black shows.
    for (const qreal ratio : {1.0, 2.0}) {
      const QImage emblem = windows::emblem(ratio).toImage();
      QVERIFY(emblem.hasAlphaChannel());
      // Alpha 0 in the corner proves the ground itself transparent; an alpha channel alone could
      // still be opaque throughout.
      QCOMPARE(qAlpha(emblem.pixel(0, 0)), 0);
    }
  }

  // The copy for a denser screen is the "@2x" picture beside the named one, when there is one.
  void pictureForRatio_data() {
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("copyRatio");
    // copyRatio belongs to the file chosen, not to the screen: a game at 150 % gets the blue copy
    // marked 2.0, and one at 125 % the red picture marked 1.0.
    QTest::newRow("ordinary screen") << true << 1.0 << QColor(Qt::red) << 1.0;
    QTest::newRow("dense screen") << true << 2.0 << QColor(Qt::blue) << 2.0;
    QTest::newRow("a game at 125 %") << true << 1.25 << QColor(Qt::red) << 1.0;
    QTest::newRow("a game at 150 %") << true << 1.5 << QColor(Qt::blue) << 2.0;
    // Without the "@2x" file the single picture serves the dense screen. Its ratio stays 1.0, so
    // it still covers 20 x 30 instead of shrinking to half.
    QTest::newRow("dense screen, no copy") << false << 2.0 << QColor(Qt::red) << 1.0;
  }
  void pictureForRatio() {
    QFETCH(bool, withCopy);
    QFETCH(qreal, ratio);
    QFETCH(QColor, colour);
    QFETCH(qreal, copyRatio);
    testsupport::ScratchDirectory scratch;
    writeFace(withCopy);

    const QPixmap picture = windows::pictureForRatio(QStringLiteral("face.png"), ratio);
    QCOMPARE(picture.devicePixelRatio(), copyRatio);
    // Both files cover the same place: 20 x 30 at ratio 1, and 40 x 60 at ratio 2.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(20, 30));
    QCOMPARE(picture.toImage().pixelColor(0, 0), colour);
    // A name without a file gives a null picture, which the caller can test for.
    QVERIFY(windows::pictureForRatio(QStringLiteral("none.png"), ratio).isNull());
  }

  // A picture read ahead is handed over for the density it was read for; for another density,
  // and at every later call, the source reads the picture again.
  void pictureReadAhead_data() {
    QTest::addColumn<qreal>("readFor");
    QTest::addColumn<qreal>("askedFor");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("copyRatio");
    QTest::newRow("same screen") << 1.0 << 1.0 << QColor(Qt::red) << 1.0;
    // 2.0 and 1.5 both call for the "@2x" copy, so the result is the same whichever of the two
    // ratios it was read for.
    QTest::newRow("same copy, other ratio") << 2.0 << 1.5 << QColor(Qt::blue) << 2.0;
    QTest::newRow("denser screen") << 1.0 << 2.0 << QColor(Qt::blue) << 2.0;
    QTest::newRow("ordinary screen") << 2.0 << 1.0 << QColor(Qt::red) << 1.0;
  }
  void pictureReadAhead() {
    QFETCH(qreal, readFor);
    QFETCH(qreal, askedFor);
    QFETCH(QColor, colour);
    QFETCH(qreal, copyRatio);
    testsupport::ScratchDirectory scratch;
    writeFace(true);

    const windows::PictureBox::Picture source =
        windows::pictureReadAhead(QStringLiteral("face.png"), readFor);
    // The first call may use the picture read ahead, the second has to read the file again; the
    // caller must not see a difference between them.
    for (int call = 1; call <= 2; ++call) {
      const QPixmap picture = source(askedFor);
      QCOMPARE(picture.devicePixelRatio(), copyRatio);
      QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(20, 30));
      QCOMPARE(picture.toImage().pixelColor(0, 0), colour);
    }
    QVERIFY(windows::pictureReadAhead(QStringLiteral("none.png"), readFor)(askedFor).isNull());
  }

  void designPicturesReadAheadAsReadAtOnce() {
    for (const qreal ratio : {1.0, 2.0}) {
      // Compares the images pixel by pixel, so reading ahead may change when a picture is loaded
      // but not what is shown.
      QCOMPARE(windows::medallionReadAhead(ratio)(ratio).toImage(),
               windows::medallion(ratio).toImage());
      QCOMPARE(windows::emblemReadAhead(ratio)(ratio).toImage(), windows::emblem(ratio).toImage());
    }
  }

  void cardPictureReadsTheFile() {
    testsupport::ScratchDirectory scratch;
    // Card 3 is the only picture in the folder, so the number recognised below can come from no
    // other file.
    testsupport::writeCardPictures(scratch.path(), 3, 3);
    engine::Lancement lancement(testsupport::sequence({0.5f}));
    QCOMPARE(testsupport::cardOfPicture(windows::cardPicture(lancement, "kvr03.jpg", 1)), 3);
  }

  void cardPictureFromTheSecondDataDirectory() {
    testsupport::ScratchDirectory scratch;
    std::filesystem::create_directory("share");
    testsupport::writeCardPictures(scratch.path() / "share", 4, 4);
    engine::Lancement lancement(testsupport::sequence({0.5f}));
    // The first folder, ".", holds no card picture, so the search has to go on to the second one
    // to find card 4.
    lancement.dataFolders().set({".", scratch.path() / "share"});
    QCOMPARE(testsupport::cardOfPicture(windows::cardPicture(lancement, "kvr04.jpg", 1)), 4);
  }

  // Each row names a file of its own: the problem is told once per file and run.
  void cardPicturePlaceholder_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("missing file") << "kvr21.jpg" << QByteArray() << 1.0;
    QTest::newRow("not a picture") << "kvr22.jpg" << QByteArray("not a JPEG picture") << 1.0;
    QTest::newRow("empty file") << "kvr23.jpg" << QByteArray("") << 1.0;
    QTest::newRow("missing file, dense screen") << "kvr24.jpg" << QByteArray() << 2.0;
  }
  void cardPicturePlaceholder() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(qreal, ratio);
    testsupport::ScratchDirectory scratch;
    // Tests for null, not for empty: a null content means that no file is made at all, while an
    // empty one still makes a file of no bytes.
    if (!content.isNull()) {
      std::ofstream(fileName.toStdString(), std::ios::binary) << content.toStdString();
    }
    engine::Lancement lancement(testsupport::sequence({0.5f}));
    // Set up before the first picture is asked for, so that the first telling is caught.
    const testsupport::ProblemLog problems(lancement);
    const std::vector<std::string> toldOnce{fileName.toStdString()};

    const QPixmap face = windows::cardPicture(lancement, fileName.toStdString(), ratio);
    // Drawn for the screen's density, the size of a card on the screen.
    QCOMPARE(face.devicePixelRatio(), ratio);
    // The placeholder is drawn for the exact ratio, unlike the design pictures, which come in
    // fixed copies: at 2.0 it measures 406 x 704.
    QCOMPARE(face.size(), QSize(203, 352) * ratio);
    // A plain face, not an empty picture: the middle (where the number is) is not all one colour.
    const QImage image = face.toImage();
    const QPoint corner = QPoint(5, 5) * ratio;
    QVERIFY(image.pixelColor(corner) != QColor(Qt::black));
    bool marked = false;
    // Looks along the middle row (176 of 352) across the centre of the 203 pixel wide card and
    // stops at the first pixel that differs from the ground near the corner. Points are in card
    // pixels and scaled by the ratio, so the same part is searched at each density.
    for (int x = 60; x < 140 && !marked; ++x) {
      marked = image.pixel(QPoint(x, 176) * ratio) != image.pixel(corner);
    }
    QVERIFY2(marked, "the placeholder shows the card's number");

    QCOMPARE(problems.unreadablePictures(), toldOnce);
    // The second request, at ratio 1, must still give a full card while the list of told problems
    // stays at one entry.
    QCOMPARE(windows::cardPicture(lancement, fileName.toStdString(), 1).size(), QSize(203, 352));
    QCOMPARE(problems.unreadablePictures(), toldOnce);
  }

  void showCardNamesThePicture() {
    testsupport::ScratchDirectory scratch;
    // All of the pictures 1 to 27 are there, so showing the wrong card would be recognised by its
    // number instead of ending in a placeholder.
    testsupport::writeCardPictures(scratch.path(), 1, 27);
    engine::Lancement lancement(testsupport::sequence({0.5f}));
    lancement.BuildDeck(1);
    PictureBox box(PictureBox::Fit::NaturalSize, PictureBox::Border::None);
    windows::showCard(box, lancement, 9);
    QCOMPARE(testsupport::cardOfPicture(box.picture()), 9);
    QCOMPARE(box.picture().devicePixelRatio(), 1.0);
    QCOMPARE(box.accessibleName(), QStringLiteral("Lame 9"));
    // The same box is turned face down: its accessible name has to change too, or a screen reader
    // would go on naming card 9.
    windows::showCardBack(box);
    QCOMPARE(box.accessibleName(), QStringLiteral("Lame face cachée"));
  }

  void designFontsStandIns_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("ZurichCalligraphic") << windows::zurichCalligraphic(8.25, true) << "Z003";
    QTest::newRow("Bard") << windows::bard(15.75, true) << "Junicode";
    QTest::newRow("MS Sans Serif") << windows::msSansSerif(8.25, true, true) << "Nimbus Sans";
  }
  void designFontsStandIns() {
    QFETCH(QFont, font);
    QFETCH(QString, standIn);
    const QStringList families = QFontDatabase::families();
    // Compares the beginning of the name, as Qt may add the foundry in brackets after a family
    // name.
    const bool installed = std::any_of(families.cbegin(), families.cend(),
                                       [&](const QString& f) { return f.startsWith(standIn); });
    if (!installed) QSKIP("the stand-in font is not installed");
    // QFont keeps the family that was asked for; QFontInfo tells the one the system really uses,
    // which is where a substitution shows.
    QVERIFY2(QFontInfo(font).family().startsWith(standIn), qPrintable(QFontInfo(font).family()));
  }
};

QTEST_MAIN(WindowPartsTest)
#include "WindowPartsTest.moc"
